// The start-up reference: a bare Qt Widgets window of the app's size with one
// label, shown at once. Reports through the same probe as the app.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/StartupProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    StartupProbe::installIfAsked([&window]() -> QWidget* { return window.isVisible() ? &window : nullptr; });
    window.resize(320, 568);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Tavesh")));
    window.show();
    return app.exec();
}

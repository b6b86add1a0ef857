#include "platform/ui/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace FileDialog {

bool loadQtTranslation() {
    static const bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fa"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    return loaded;
}

void openFile(QWidget* over, const QString& title, const QString& folder, const QString& filter,
              std::function<void(const QString& path)> done) {
    loadQtTranslation();
    QWidget* window = over ? over->window() : nullptr;
    // Qt's own dialog, not the desktop's: that one would speak the desktop's
    // language, left to right.
    auto* dialog = new QFileDialog(window, title, folder, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(over);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [guard, answered, done](const QString& path) {
        if (*answered) return;
        *answered = true;
        if (guard && done) done(path);
    };
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, answer);
    QObject::connect(dialog, &QDialog::rejected, dialog, [answer] { answer(QString()); });
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->show();
}

}  // namespace FileDialog

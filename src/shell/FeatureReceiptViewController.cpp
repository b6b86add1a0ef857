#include "shell/FeatureReceiptViewController.h"

#include "messaging/Globals.h"
#include <QFontMetricsF>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "util/Utility.h"

FeatureReceiptViewController::FeatureReceiptViewController(QObject* parent) : FeatureViewController(parent) {}

FeatureReceiptViewController::~FeatureReceiptViewController() = default;

void FeatureReceiptViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    setData();
    fitValues(view());
    Globals::setKeepFormOnReturn(false);
}

void FeatureReceiptViewController::fitValues(View* root) {
    static const char* const kOwnSize = "taveshOwnPixelSize";
    QList<View*> todo{root};
    while (!todo.isEmpty()) {
        View* v = todo.takeFirst();
        todo += v->subviews();
        auto* label = qobject_cast<Label*>(v);
        if (!label || label->numberOfLines() != 1) continue;
        QFont font = label->font();
        if (font.pixelSize() <= 0) continue;
        const QVariant own = label->property(kOwnSize);
        if (own.isValid()) font.setPixelSize(own.toInt());
        const int size = font.pixelSize();
        const int smallest = (size * 2 + 2) / 3;
        const double width = label->bounds().width();
        while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(label->text()) > width)
            font.setPixelSize(font.pixelSize() - 1);
        if (font.pixelSize() != label->font().pixelSize()) label->setFont(font);
        if (font.pixelSize() != size) label->setProperty(kOwnSize, size);
    }
}

void FeatureReceiptViewController::btnClicked(Button* sender) {
    if (sender && sender->tag() == backButtonTag()) back();
}

QString FeatureReceiptViewController::extractionErrorText() {
    return QStringLiteral("خطا در استخراج اطلاعات");
}

bool FeatureReceiptViewController::alertUnlessReadWhole(bool readWhole, const QString& button) {
    if (!readWhole) Utility::showAllert(QStringLiteral("پیام سیستم"), extractionErrorText(), button);
    return readWhole;
}

QString FeatureReceiptViewController::receiveStamp(const QString& date, const QString& time,
                                                   const QString& separator) {
    return Utility::dateStringAddDash(date, true) + separator + Utility::timeStringAddPoint(time, true);
}

#include "shell/FeatureReceiptViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "util/Utility.h"

FeatureReceiptViewController::FeatureReceiptViewController(QObject* parent) : FeatureViewController(parent) {}

FeatureReceiptViewController::~FeatureReceiptViewController() = default;

void FeatureReceiptViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    setData();
    Globals::setKeepFormOnReturn(false);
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

bool FeatureReceiptViewController::alertUnlessReadWhole(bool readWhole, UnreadAlert kind) {
    if (kind == UnreadAlert::System) return alertUnlessReadWhole(readWhole);
    if (!readWhole) Utility::alert(extractionErrorText());
    return readWhole;
}

QString FeatureReceiptViewController::receiveStamp(const QString& date, const QString& time,
                                                   const QString& separator) {
    return Utility::dateStringAddDash(date, true) + separator + Utility::timeStringAddPoint(time, true);
}

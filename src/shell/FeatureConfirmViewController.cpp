#include "shell/FeatureConfirmViewController.h"

#include "messaging/Globals.h"

FeatureConfirmViewController::FeatureConfirmViewController(QObject* parent) : FeatureViewController(parent) {}

FeatureConfirmViewController::~FeatureConfirmViewController() = default;

QString FeatureConfirmViewController::extractionErrorText() {
    return QStringLiteral("خطا در استخراج اطلاعات");
}

void FeatureConfirmViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    if (!Globals::pendingCommand().isEmpty()) {
        recordReadWhole_ = setData();
        Globals::setPendingCommand(QString());
    }
    Globals::setKeepFormOnReturn(false);
}

bool FeatureConfirmViewController::checkRecordReadWhole() {
    if (recordReadWhole_) return true;
    message(extractionErrorText());
    return false;
}

/*
 * Parses the held first-step reply when the screen appears and remembers whether it was read
 * whole. setData runs only while pendingCommand is non-empty, and pendingCommand is cleared after
 * it. Each held reply is therefore parsed once. checkRecordReadWhole later gates the confirming
 * send on that remembered result.
 */
#include "shell/FeatureConfirmViewController.h"

#include "messaging/Globals.h"
#include "shell/FeatureReceiptViewController.h"

FeatureConfirmViewController::FeatureConfirmViewController(QObject* parent) : FeatureViewController(parent) {}

FeatureConfirmViewController::~FeatureConfirmViewController() = default;

QString FeatureConfirmViewController::extractionErrorText() {
    // One text for confirmations and receipts alike.
    return FeatureReceiptViewController::extractionErrorText();
}

void FeatureConfirmViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    if (!Globals::pendingCommand().isEmpty()) {
        recordReadWhole_ = setData();
        // Labels are shrunk to fit only after setData has filled them.
        FeatureReceiptViewController::fitValues(view());
        Globals::setPendingCommand(QString());
    }
    Globals::setKeepFormOnReturn(false);
}

bool FeatureConfirmViewController::checkRecordReadWhole() {
    if (recordReadWhole_) return true;
    message(extractionErrorText());
    return false;
}

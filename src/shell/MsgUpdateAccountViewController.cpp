#include "shell/MsgUpdateAccountViewController.h"

#include "messaging/Globals.h"

MsgUpdateAccountViewController::MsgUpdateAccountViewController(QObject* parent)
    : BaseViewController(parent) {}

MsgUpdateAccountViewController::~MsgUpdateAccountViewController() = default;

QString MsgUpdateAccountViewController::helpText() {
    return QStringLiteral("در اين قسمت, پیامهای سیستمی را مشاهده می کنید");
}

void MsgUpdateAccountViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setStrHelpMessage(helpText());
}

void MsgUpdateAccountViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    Globals::setKeepFormOnReturn(false);
}

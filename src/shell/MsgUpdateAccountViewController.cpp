/*
 * A page with no controls of its own. It takes the notice page's help text through helpText and,
 * like the other shell pages, clears keepFormOnReturn every time it appears.
 */
#include "shell/MsgUpdateAccountViewController.h"

#include "messaging/Globals.h"
#include "shell/ShellTexts.h"

MsgUpdateAccountViewController::MsgUpdateAccountViewController(QObject* parent)
    : BaseViewController(parent) {}

MsgUpdateAccountViewController::~MsgUpdateAccountViewController() = default;

QString MsgUpdateAccountViewController::helpText() {
    return ShellTexts::messagesHelp();
}

void MsgUpdateAccountViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setStrHelpMessage(helpText());
}

void MsgUpdateAccountViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Cleared on every appearance, not only the first, since viewDidLoad runs once but this runs
    // on each return.
    Globals::setKeepFormOnReturn(false);
}

/*
 * Offers four payment-time choices as buttons and hands the chosen one back to the activation form
 * through plain getters. `codes()` fixes the order of the choices and `titles()` looks up each
 * code's shown text. A button's tag minus one indexes both lists. A choice stores the code and the
 * button's title, raises `backFromBillPaymentTime_` and leaves; the back button raises the flag
 * without changing the code.
 */
#include "features/autopay/BankpaymentBillPaymentTimeViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

BankpaymentBillPaymentTimeViewController::BankpaymentBillPaymentTimeViewController(QObject* parent)
    : FeatureViewController(parent) {}

BankpaymentBillPaymentTimeViewController::~BankpaymentBillPaymentTimeViewController() = default;

// The titles come from util's payment-time table, the one that turns a
// shown title back into its code.
QStringList BankpaymentBillPaymentTimeViewController::titles() {
    QStringList out;
    // A code with no entry in the table gives an empty title.
    for (const QString& code : codes()) out.append(Utility::getPaymentTime(code.toInt()).value_or(QString()));
    return out;
}

QStringList BankpaymentBillPaymentTimeViewController::codes() {
    // The order ties tags to codes: tag 1 sends "0", tag 2 "5", tag 3 "10", tag 4 "1".
    return {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("1")};
}

void BankpaymentBillPaymentTimeViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(AutopayTexts::bankpaymentBillPaymentTimeHelp());
    // A fresh screen starts with no chosen code.
    billPaymentTime_.clear();
    backFromBillPaymentTime_ = false;
}

void BankpaymentBillPaymentTimeViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    createButtons();
    backFromBillPaymentTime_ = false;
    // Each showing sets the global keep-form-on-return flag to false.
    Globals::setKeepFormOnReturn(false);
}

void BankpaymentBillPaymentTimeViewController::createButtons() {
    // The buttons stand on the same places at every showing; made once, they
    // are not stacked again on each return.
    if (!choices_.isEmpty()) return;
    const QStringList names = titles();
    // Four buttons, matching the four entries of `codes()` and `titles()`, so `names.at(i)` stays
    // in range.
    choices_ =
        ImageUtil::createHorizontalButtons(4, 150, 25, QStringList(4, QStringLiteral("buttonnumbers_up.png")),
                                           QStringList(4, QStringLiteral("buttonnumbers_down.png")));
    for (int i = 0; i < choices_.size(); ++i) {
        Button* b = choices_.at(i);
        b->setTag(i + 1);
        b->setTitle(names.at(i), Button::Normal);
        b->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(b);
    }
    Button* back =
        ImageUtil::createVerticalButtons(79, 170, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    // Tag 0 is back: it passes the range check below but skips the code update.
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
}

void BankpaymentBillPaymentTimeViewController::btnClicked(Button* sender) {
    if (!sender) return;
    const int tag = sender->tag();
    // Tags outside 0 to 4 are ignored and the screen stays open.
    if (tag < 0 || tag > 4) return;
    backFromBillPaymentTime_ = true;
    if (tag >= 1) {
        billPaymentTime_ = codes().at(tag - 1);
        // The description is the button's current title, set from `titles()`.
        billPaymentTimeDesc_ = sender->currentTitle();
    }
    back();
}

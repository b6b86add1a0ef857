/*
 * Shows the balance receipt. viewDidLoad draws the background, the help text, six labels and the
 * back button. setData reads the archived reply for this screen's archive ID and writes each field
 * into its label in display format. setData dereferences the labels without a check, so
 * viewDidLoad must have run first.
 */
#include "features/accounts/BalanceViewController.h"

#include "features/accounts/AccountsTexts.h"
#include "platform/ui/Label.h"
#include "replies/BalanceDAO.h"
#include "util/Utility.h"

BalanceViewController::BalanceViewController(QObject* parent) : FeatureReceiptViewController(parent) {}

BalanceViewController::~BalanceViewController() = default;

void BalanceViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    addBackground(210, 192, QStringLiteral("back_balance.png"));
    setStrHelpMessage(AccountsTexts::balanceHelp());
    createLabel();
    createReceiptBackButton(229, 1);
}

void BalanceViewController::createLabel() {
    const QColor white(Qt::white);
    // The six rows step 20 down from 94. The last label is wider (170 against 132) to fit the
    // combined date and time.
    lblAccountType_ = createFrameLabel(21, 94, 132, 20, 18, white, 1);
    lblAccountNumber_ = createFrameLabel(21, 114, 132, 18, 17, white, 0);
    lblAccountBalance_ = createFrameLabel(21, 134, 132, 20, 17, QColor(Qt::green), 0);
    lblActionDate_ = createFrameLabel(21, 154, 132, 20, 17, white, 0);
    lblReceiveTime_ = createFrameLabel(21, 174, 132, 20, 17, white, 0);
    lblDateTime_ = createFrameLabel(21, 194, 170, 20, 17, white, 0);
}

void BalanceViewController::setData() {
    // The record is kept in a member so balanceDTO() returns the last one read.
    balanceDTO_ = BalanceDAO::getBalance(archiveID());
    const BalanceDTO& r = balanceDTO_;
    // An account type with no known name leaves the label empty rather than failing.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNumber_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblAccountBalance_->setText(Utility::commaSeparaetdCurrency(r.accountBalance, true));
    lblActionDate_->setText(Utility::dateStringAddDash(r.actionDate, true));
    lblReceiveTime_->setText(Utility::timeStringAddPoint(r.receiveTime, true));
    lblDateTime_->setText(receiveStamp(r.receiveDate, r.receiveTime));
}

/*
 * Shows the Paya transfer chosen for cancellation, as read from the reply, and sends the final
 * cancel request. viewDidLoad lays out black labels on the confirm background, seven of them for
 * the IBAN. setData loads the record for inputCommand(), fills the labels and returns whether the
 * record was read whole. Send (tag 1) checks that again and builds command 78 from the same stored
 * record, so setData must run first.
 */
#include "features/transfers/PayaCancelConfirmViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/PayaCancelConfirmDAO.h"
#include "store/BankDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

PayaCancelConfirmViewController::PayaCancelConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

PayaCancelConfirmViewController::~PayaCancelConfirmViewController() = default;

void PayaCancelConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(224, 262, 15, QStringLiteral("back_del_paya_confrim.png")));
    setStrHelpMessage(TransfersTexts::payaCancelConfirmHelp());
    const QColor black(Qt::black);
    lblFrom_ = createFrameLabel(15, 70, 160, 16, 17, black, 0);
    lblAccountType_ = createFrameLabel(15, 92, 160, 16, 17, black, 1);
    lblPayerID_ = createFrameLabel(15, 114, 160, 16, 15, black, 0);
    // The IBAN labels sit in a row with a 1-point gap: one of width 34, five of 28, then one of
    // 17. So x runs 12, 47, 76, 105, 134, 163, 192, and the row ends at 209.
    int x = 12;
    for (int i = 0; i < 7; ++i) {
        const int w = i == 0 ? 34 : (i == 6 ? 17 : 28);
        lblIban_.append(createFrameLabel(x, 150, w, 16, 13, black, 1));
        x += w + 1;
    }
    lblBankName_ = createFrameLabel(15, 176, 160, 16, 15, black, 2);
    lblName_ = createFrameLabel(15, 200, 160, 16, 15, black, 2);
    lblDate_ = createFrameLabel(15, 226, 160, 16, 17, black, 0);
    lblAmount_ = createFrameLabel(15, 248, 160, 16, 17, black, 0);
    createBackSendRow(33, 275, 0, 1);
}

bool PayaCancelConfirmViewController::setData() {
    record_ = PayaCancelConfirmDAO::getPayaConfirm(inputCommand());
    const PayaCancelConfirmDTO& r = record_;
    lblFrom_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    // A missing payer id shows as an empty label.
    lblPayerID_->setText(Utility::englishToPersianDigit(r.payerID.value_or(QString())));
    // The bank name is looked up from the characters bankCodeChars takes out of the IBAN.
    lblBankName_->setText(BankDAO().getBankNameByCode(TransfersSupport::bankCodeChars(r.iBan)));
    lblName_->setText(Utility::getUnicodeConvertName(r.ownerName));
    lblDate_->setText(Utility::dateStringAddDash(r.date, true));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    TransfersSupport::showIban(lblIban_, r.iBan, true);
    // The labels are filled whether or not the record was read whole; the caller decides what a
    // partial record means.
    return r.readWhole;
}

void PayaCancelConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0) back();
    if (sender->tag() == 1) PayaCancelConfirmSend();
}

void PayaCancelConfirmViewController::PayaCancelConfirmSend() {
    // A record not read whole is never sent.
    if (!checkRecordReadWhole()) return;
    const PayaCancelConfirmDTO& r = record_;
    Request request;
    request.cmd = 78;
    // The reply's order id lost its leading zeros when read; the request carries all nine digits.
    const QString orderID = padField(FieldWidth::OrderId, r.OrderID);
    request.bytes = GenerateMessage::getPayaCancelFinal(r.accountType, r.accountNumber, userPass(), r.iBan,
                                                        r.amount, r.date, orderID);
    Progress(request);
}

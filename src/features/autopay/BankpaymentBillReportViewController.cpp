/*
 * Lets the customer ask for the report of one automatic bill payment, naming the order by tracking
 * number, by bill id, or by neither to get the latest data. Three radio buttons choose the mode,
 * and radioButtonSelectedAtIndex opens only the field that mode uses. On send, the form check
 * (isValiData) vets the fields, the unused number is replaced by zeros, both are padded and
 * request 130 goes out. A failed check leaves ValidationError set, so the next viewWillAppear
 * keeps the chosen mode.
 */
#include "features/autopay/BankpaymentBillReportViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// The panel lies 224 x 200 on the grid, centred; rows are placed from its top.
constexpr int kTop = 60;
// Left edge of both fields; the radio column starts 122 grid units to its right.
constexpr int kLeft = 18;
// The most digits of a tracking number.
constexpr int kReqNoDigits = 12;

}  // namespace

BankpaymentBillReportViewController::BankpaymentBillReportViewController(QObject* parent)
    : FeatureViewController(parent) {}

BankpaymentBillReportViewController::~BankpaymentBillReportViewController() = default;

void BankpaymentBillReportViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(224, 200, QStringLiteral("back_bankpayment_bill_report.png")));
    setStrHelpMessage(AutopayTexts::bankpaymentBillReportHelp());
    createTextField();
    createButtons();
}

void BankpaymentBillReportViewController::createTextField() {
    txtReqNo_ = createDigitField(kLeft, kTop + 40, 118, 20);
    txtBillNo_ = createDigitField(kLeft, kTop + 72, 118, 20);
    // The tracking field takes up to twelve digits and the bill field up to thirteen, the same
    // limits isValiData checks.
    setEntryRule(txtReqNo_, {EntryRule::Kind::Digits, kReqNoDigits});
    setEntryRule(txtBillNo_, {EntryRule::Kind::Digits, 13});
    const int radioX = ImageUtil::convertX(kLeft + 122);
    rbReqNo_ = new RadioButton(radioGroup(), 0);
    rbBill_ = new RadioButton(radioGroup(), 1);
    rbLastData_ = new RadioButton(radioGroup(), 2);
    const int rows[] = {kTop + 40, kTop + 72, kTop + 104};
    RadioButton* radios[] = {rbReqNo_, rbBill_, rbLastData_};
    for (int i = 0; i < 3; ++i) {
        // 22 points square, centred on its row.
        const double y = ImageUtil::convertY(rows[i]) + (ImageUtil::convertY(20) - 22) / 2.0;
        radios[i]->setFrame(QRectF(radioX, y, 22, 22));
        view()->addSubview(radios[i]);
    }
    // Registers this screen for taps in the shared group; viewWillAppear registers it again each
    // time.
    RadioButton::addObserverForGroupId(radioGroup(), this);
}

void BankpaymentBillReportViewController::createButtons() {
    // Back and send carry tags 1 and 2, the values btnClicked switches on.
    createBackSendRow(33, kTop + 150, 1, 2);
}

void BankpaymentBillReportViewController::viewWillAppear(bool animated) {
    // Other screens listen to the same group; the taps here are this screen's
    // while it shows.
    RadioButton::addObserverForGroupId(radioGroup(), this);
    FeatureViewController::viewWillAppear(animated);
    setData();
    Globals::setKeepFormOnReturn(false);
    // After a failed check the mode and field states are left as they were; otherwise the form
    // returns to tracking-number mode with only that field open.
    if (!ValidationError()) {
        rbReqNo_->setSelectionTrue();
        txtBillNo_->resignFirstResponder();
        txtBillNo_->setEnabled(false);
        txtReqNo_->setEnabled(true);
        rbBill_->clearSelection();
        rbLastData_->clearSelection();
        setValidationError(false);
    }
}

void BankpaymentBillReportViewController::setData() {
    txtReqNo_->setText(QString());
    txtBillNo_->setText(QString());
}

void BankpaymentBillReportViewController::makeNull() {
    txtReqNo_->setText(QString());
    txtBillNo_->setText(QString());
}

void BankpaymentBillReportViewController::back() {
    makeNull();
    FeatureViewController::back();
}

void BankpaymentBillReportViewController::dismissKeyboard() {
    txtReqNo_->resignFirstResponder();
    txtBillNo_->resignFirstResponder();
}

void BankpaymentBillReportViewController::radioButtonSelectedAtIndex(quint64 index, const QString& groupId) {
    Q_UNUSED(groupId);
    // Each branch also requires its button to be selected, so an index whose button is not
    // selected changes nothing.
    if (index == 0 && rbReqNo_->isSelected()) {
        txtReqNo_->setEnabled(true);
        txtBillNo_->setText(QString());
        txtBillNo_->resignFirstResponder();
        txtBillNo_->setEnabled(false);
    } else if (index == 1 && rbBill_->isSelected()) {
        txtBillNo_->setEnabled(true);
        txtReqNo_->setText(QString());
        txtReqNo_->resignFirstResponder();
        txtReqNo_->setEnabled(false);
    } else if (index == 2 && rbLastData_->isSelected()) {
        txtReqNo_->setText(QString());
        txtBillNo_->setText(QString());
        // A closed field keeps no caret.
        dismissKeyboard();
        txtReqNo_->setEnabled(false);
        txtBillNo_->setEnabled(false);
    }
}

void BankpaymentBillReportViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            getBankpaymentBillReportSend();
            break;
        default:
            break;
    }
}

QString BankpaymentBillReportViewController::isValiData() {
    QString problem;
    const QString reqNo = Utility::persianToEnglishDigit(txtReqNo_->text());
    const QString billNo = Utility::persianToEnglishDigit(txtBillNo_->text());
    // Checks run in order and only the first failure's message is kept: the chosen mode's number
    // must not read as zero, a bill id must have 6 to 13 digits, and a tracking number at most
    // twelve. For example, bill id 12345 in bill mode passes the zero check and fails on its
    // length.
    if (rbReqNo_->isSelected() && Utility::stringToLong(reqNo) == 0)
        problem = AutopayTexts::noTrackingNumber();
    else if (rbBill_->isSelected() && Utility::stringToLong(billNo) == 0)
        problem = AutopayTexts::noBillNumber();
    else if (!billNo.isEmpty() && (billNo.size() < 6 || billNo.size() > 13))
        problem = SharedTexts::billIdLength();
    // The request carries twelve digits of it: a longer number is not one the bank has.
    else if (reqNo.size() > kReqNoDigits)
        problem = AutopayTexts::noTrackingNumber();
    setValidationError(!problem.isEmpty());
    return problem;
}

void BankpaymentBillReportViewController::getBankpaymentBillReportSend() {
    if (!passesFormCheck()) return;
    QString billId = Utility::persianToEnglishDigit(txtBillNo_->text());
    QString reqNo = Utility::persianToEnglishDigit(txtReqNo_->text());
    // Only the number the mode uses is sent; the other becomes zeros, and last-data mode zeroes
    // both, 13 digits for the bill id and 12 for the tracking number.
    if (rbReqNo_->isSelected()) {
        billId = QStringLiteral("0000000000000");
    } else if (rbBill_->isSelected()) {
        reqNo = QStringLiteral("000000000000");
    } else if (rbLastData_->isSelected()) {
        billId = QStringLiteral("0000000000000");
        reqNo = QStringLiteral("000000000000");
    }
    billId = padField(FieldWidth::BillId, billId);
    reqNo = padField(FieldWidth::TrackingNumber, reqNo);
    // No account is involved, so the account type is 0 and the account is ten zeros.
    Progress(Request{130,
                     {},
                     GenerateMessage::getBankpaymentBillReportRequest(0, QStringLiteral("0000000000"),
                                                                      userPass(), billId, reqNo)});
}

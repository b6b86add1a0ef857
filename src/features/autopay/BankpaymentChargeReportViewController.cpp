/*
 * Builds and sends a report request for one automatic-charge order, found by its tracking number.
 * viewDidLoad lays out a 12-digit field, two radio buttons in group kGroup with their captions,
 * and a back/send row. viewWillAppear takes the group back as observer, clears the field and,
 * unless the last check failed, selects the charge button and disables the bill one. Send closes
 * the keyboard and sends command 122 only if passesFormCheck accepts the form.
 */
#include "features/autopay/BankpaymentChargeReportViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

BankpaymentChargeReportViewController::BankpaymentChargeReportViewController(QObject* parent)
    : FeatureViewController(parent) {}

BankpaymentChargeReportViewController::~BankpaymentChargeReportViewController() = default;

QString BankpaymentChargeReportViewController::helpText() {
    return AutopayTexts::bankpaymentChargeReportHelp();
}

void BankpaymentChargeReportViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(200, 150, QStringLiteral("back_bankpayment_charge_report.png"));
    setStrHelpMessage(helpText());
    createTextField();
    createButtons();
}

void BankpaymentChargeReportViewController::createTextField() {
    txtTransNo_ = createDigitField(26, 165, 117, 22);
    setEntryRule(txtTransNo_, {EntryRule::Kind::Digits, kTrackingDigits});
    // Only the position comes from the scaled grid cell; the radio keeps its own width and height.
    auto radioAt = [this](int x, quint64 index) {
        auto* radio = new RadioButton(QString::fromLatin1(kGroup), index);
        const QRectF cell = ImageUtil::grid().scaledRect(x, 137, 22, 22);
        radio->setFrame(QRectF(cell.x(), cell.y(), radio->frame().width(), radio->frame().height()));
        view()->addSubview(radio);
        return radio;
    };
    // Index 0 is the charge report and index 1 the bill report, so the charge button sits to the
    // right at x 116.
    rbCharge_ = radioAt(116, 0);
    rbBill_ = radioAt(70, 1);
    // What each button reports on, beside it.
    createFrameLabel(140, 137, 40, 20, 15, Qt::black, 0)->setText(AutopayTexts::chargeTitle());
    createFrameLabel(90, 137, 26, 20, 15, Qt::black, 0)->setText(AutopayTexts::billTitle());
    RadioButton::addObserverForGroupId(QString::fromLatin1(kGroup), this);
}

void BankpaymentChargeReportViewController::createButtons() {
    // btnClicked treats tag 1 as back and tag 2 as send.
    createBackSendRow(33, 206, 1, 2);
}

void BankpaymentChargeReportViewController::viewWillAppear(bool animated) {
    // This form leaves the header's buttons as they were: no base steps.
    Q_UNUSED(animated);
    // The order list and the bill report use the same group: this form takes
    // it back each time it shows, so that its buttons report to it.
    RadioButton::addObserverForGroupId(QString::fromLatin1(kGroup), this);
    // The field is cleared on every appearance, even after a failed check.
    setData();
    // Resets the shared keep-form flag so it does not carry over to the next form shown.
    Globals::setKeepFormOnReturn(false);
    // After a failed check the buttons keep their state; otherwise charge is forced on and bill is
    // turned off and disabled.
    if (!ValidationError()) {
        rbCharge_->setSelectionTrue();
        rbBill_->clearSelection();
        rbBill_->setEnable(0);
    }
}

void BankpaymentChargeReportViewController::setData() {
    txtTransNo_->setText(QString());
}

void BankpaymentChargeReportViewController::radioButtonSelectedAtIndex(quint64 index,
                                                                       const QString& groupId) {
    // Only the charge report exists; the choice needs no answer.
    Q_UNUSED(index);
    Q_UNUSED(groupId);
}

void BankpaymentChargeReportViewController::dismissKeyboard() {
    if (txtTransNo_) txtTransNo_->resignFirstResponder();
}

void BankpaymentChargeReportViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 1) {
        back();
    } else if (sender->tag() == 2) {
        dismissKeyboard();
        getBankPaymentChargeReport();
    }
}

QByteArray BankpaymentChargeReportViewController::buildRequest() const {
    // Sends 1 when the charge button is selected, else 0; with bill disabled this is normally 1.
    const int requestType = rbCharge_->isSelected() ? 1 : 0;
    // Persian digits are turned into Latin ones before the number is padded to the request's
    // tracking-number width.
    const QString typed = Utility::persianToEnglishDigit(txtTransNo_->text());
    const QString number = padField(FieldWidth::TrackingNumber, typed);
    return GenerateMessage::getBankpaymentChargeReport(0, QStringLiteral("0000000000"), userPass(), number,
                                                       requestType);
}

QString BankpaymentChargeReportViewController::isValiData() {
    // An empty number asks with twelve zeros; a longer one than the request
    // carries is not asked for.
    const bool tooLong = Utility::persianToEnglishDigit(txtTransNo_->text()).size() > kTrackingDigits;
    // viewWillAppear reads this flag to decide whether to reset the radio buttons.
    setValidationError(tooLong);
    return tooLong ? AutopayTexts::noTrackingNumber() : QString();
}

void BankpaymentChargeReportViewController::getBankPaymentChargeReport() {
    // Nothing is sent when the form check fails.
    if (!passesFormCheck()) return;
    Request request;
    request.cmd = 122;
    request.bytes = buildRequest();
    Progress(request);
}

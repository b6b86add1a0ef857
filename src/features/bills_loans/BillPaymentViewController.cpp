/*
 * Implements bill payment. Static rules check Latin-digit strings apart from the screen, and the
 * screen keeps the account in a label whose tag holds its type (-1 for none). The amount shown
 * comes from the payment id, and the bill type from the bill id; both refresh on each edit and
 * when the keyboard closes. Pay runs isTrueBillInfo, then sends request 10 through getbillPayment.
 * The barcode reader fills both ids, and viewWillAppear decides whether the form is emptied, then
 * clears the flags that decided it.
 */
#include "features/bills_loans/BillPaymentViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/core/BillCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

using BillCode::kBarcodeDigits;
using BillCode::kIdDigits;

}  // namespace

BillPaymentViewController::BillPaymentViewController(QObject* parent) : FeatureViewController(parent) {}

BillPaymentViewController::~BillPaymentViewController() = default;

// ---- The rules -------------------------------------------------------------------------

qint64 BillPaymentViewController::billServiceCost(const QString& paymentId) {
    // Integer division drops the last five digits, and the rest is read as thousands. For example,
    // "12345678" gives 123 and then 123000.
    return Utility::stringToLong(Utility::persianToEnglishDigit(paymentId)) / 100000 * 1000;
}

bool BillPaymentViewController::isValidPayNo(const QString& paymentId, const QString& billId, qint64 amount) {
    // s is the amount in thousands as text: 123000 gives "123", so for "12345678" the tail is
    // "45678", five digits.
    const QString s = QString::number(amount / 1000);
    const QString tail = paymentId.mid(s.size());
    // A four-digit tail is refused outright.
    if (tail.size() == 4) return false;
    // With a five-digit tail, the payment id without its last digit must pass the check digit on
    // its own.
    if (tail.size() == 5 && !Utility::isValidBillCheckDigit(paymentId.chopped(1))) return false;
    // The padded bill id followed by the payment id must also pass as a whole.
    if (!Utility::isValidBillCheckDigit(Utility::paddedBillId(billId) + paymentId)) return false;
    // Finally the payment id must begin with the amount in thousands.
    return paymentId.startsWith(s);
}

QString BillPaymentViewController::checkBillInfo(const QString& account, const QString& billId,
                                                 const QString& paymentId, qint64 amount) {
    const QString padded = Utility::paddedBillId(billId);
    if (account.isEmpty()) return SharedTexts::noAccount();
    // The bill id must be 6 to 13 Latin digits; padded is only used after this check passes.
    if (billId.size() < 6 || billId.size() > 13 || !Utility::isLatinDigits(billId))
        return SharedTexts::billIdLength();
    if (!Utility::isValidBillCheckDigit(padded)) return BillsLoansTexts::badBillId();
    if (paymentId.isEmpty() || !Utility::isLatinDigits(paymentId)) return BillsLoansTexts::badPaymentId();
    // The request carries 13 digits of payment id: a longer one would go out cut,
    // with the amount read from all of it.
    if (paymentId.size() > kIdDigits) return BillsLoansTexts::badPaymentId();
    // The amount passed in is the one shown on screen, already derived from the same payment id.
    if (!isValidPayNo(paymentId, padded, amount)) return BillsLoansTexts::badPaymentId();
    return QString();
}

bool BillPaymentViewController::isBillBarcode(const QString& text) {
    // Shorter text is refused before left() is checked.
    return text.size() >= kBarcodeDigits && Utility::isLatinDigits(text.left(kBarcodeDigits));
}

// ---- Screen --------------------------------------------------------------------------------

void BillPaymentViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(230, 192, QStringLiteral("back_billpayment2.png"));
    setStrHelpMessage(BillsLoansTexts::billPaymentHelp());
    createVerticalButtons();
    createTextField();
    createSearchButtons();
    // Sits just right of the type label, which spans x 61 to 131.
    imgBillType_ = ImageUtil::createImageViewWithRect(135, 198, 25, 25);
    view()->addSubview(imgBillType_);
    lblBillType_ = createFrameLabel(61, 200, 70, 20, 17, QColor(Qt::black), 2);
    setBackFromBarcode(false);
}

void BillPaymentViewController::createVerticalButtons() {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        33, 229, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_pay_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_pay_down.png")});
    // Tag 1 is back and tag 2 is pay, as btnClicked expects.
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setTag(i + 1);
        row.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(row.at(i));
    }
}

void BillPaymentViewController::createTextField() {
    lblAccountNo_ = createFrameLabel(11, 100, 120, 18, 16, QColor(Qt::black), 0);
    // -1 marks "no account picked"; getbillPayment sends type 0 for any tag below 1.
    lblAccountNo_->setTag(-1);
    txtBillIdentity_ = createDigitField(11, 125, 120, 18);
    txtPaymentIdentity_ = createDigitField(11, 149, 120, 18);
    // Both ids are at most 13 digits: a longer paste is refused whole, as the
    // request carries 13 and the amount is read from the whole payment id.
    setEntryRule(txtBillIdentity_, {EntryRule::Kind::Digits, kIdDigits});
    setEntryRule(txtPaymentIdentity_, {EntryRule::Kind::Digits, kIdDigits});
    lblAmount_ = createFrameLabel(11, 173, 120, 18, 18, QColor(Qt::black), 0);
}

void BillPaymentViewController::createSearchButtons() {
    // The picker button gets tag 3 and the barcode button tag 4.
    createPickerButton(160, 100, 3);
    Button* barcode = ImageUtil::createButton(160, 125, 18, 18, QStringLiteral("button_barcode_up.png"),
                                              QStringLiteral("button_barcode_down.png"));
    barcode->setTag(4);
    barcode->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(barcode);
}

void BillPaymentViewController::emptyForm() {
    lblAccountNo_->setText(QString());
    lblAccountNo_->setTag(-1);
    txtBillIdentity_->setText(QString());
    txtPaymentIdentity_->setText(QString());
    lblAmount_->setText(QString());
    lblBillType_->setText(QString());
    imgBillType_->setImage(Image());
}

void BillPaymentViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // A fresh pick from the account picker sets the account and keeps the rest of the form; a pick
    // with an empty number changes nothing.
    if (const auto pick = takeClosedAccountPick()) {
        if (!pick->number.isEmpty()) {
            lblAccountNo_->setText(pick->number);
            lblAccountNo_->setTag(pick->accType);
        }
    } else if (!Globals::keepFormOnReturn() && !backFromBarcode() && !readerOpen_ && !ValidationError()) {
        // A failed check and the barcode reader leave the form as it was.
        emptyForm();
    }
    // The flags are cleared on every appearance, so each protects only one return.
    readerOpen_ = false;
    setBackFromBarcode(false);
    setValidationError(false);
    Globals::setKeepFormOnReturn(false);
}

void BillPaymentViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            if (isTrueBillInfo()) getbillPayment();
            break;
        case 3:
            getAccountList(10, false, QString());
            break;
        case 4:
            barcodeReader();
            break;
        default:
            break;
    }
}

void BillPaymentViewController::dismissKeyboard() {
    txtBillIdentity_->resignFirstResponder();
    txtPaymentIdentity_->resignFirstResponder();
    // Closing the keyboard refreshes the type and the amount, so Pay, which closes it first,
    // checks up-to-date values.
    setBillTypeImageLabel();
    if (!txtPaymentIdentity_->text().isEmpty()) setBillServiceCost();
}

void BillPaymentViewController::entryEdited(TextField* field) {
    FeatureViewController::entryEdited(field);
    if (field != txtBillIdentity_ && field != txtPaymentIdentity_) return;
    // Clears a stale type; setBillTypeImageLabel returns early on the same short id, so the type
    // stays cleared.
    if (Utility::paddedBillId(Utility::persianToEnglishDigit(txtBillIdentity_->text())).size() < 13) {
        lblBillType_->setText(QString());
        imgBillType_->setImage(Image());
    }
    setBillTypeImageLabel();
    if (txtPaymentIdentity_->text().isEmpty())
        lblAmount_->setText(QString());
    else
        setBillServiceCost();
}

void BillPaymentViewController::setBillTypeImageLabel() {
    const QString padded = Utility::paddedBillId(Utility::persianToEnglishDigit(txtBillIdentity_->text()));
    // A type can only be read from a full 13-digit padded id.
    if (padded.size() < 13) return;
    const int type = Utility::billType(padded);
    const QStringList nameAndPicture = Utility::getBillTypeName(type, true);
    lblBillType_->setText(nameAndPicture.value(0));
    const QString picture = nameAndPicture.value(1);
    imgBillType_->setImage(picture.isEmpty() ? Image() : Image::named(picture));
}

void BillPaymentViewController::setBillServiceCost() {
    lblAmount_->setText(
        Utility::commaSeparaetdCurrency(QString::number(billServiceCost(txtPaymentIdentity_->text())), true));
}

bool BillPaymentViewController::isTrueBillInfo() {
    // The amount is read back from its label, so an empty payment id gives an empty amount here.
    const QString amount = Utility::amountDigits(lblAmount_->text());
    const QString problem = checkBillInfo(
        lblAccountNo_->text(), Utility::persianToEnglishDigit(txtBillIdentity_->text()),
        Utility::persianToEnglishDigit(txtPaymentIdentity_->text()), Utility::stringToLong(amount));
    if (problem.isEmpty()) return true;
    // Marks the failure so the next viewWillAppear keeps the fields.
    setValidationError(true);
    message(problem);
    return false;
}

void BillPaymentViewController::getbillPayment() {
    const QString billId = Utility::persianToEnglishDigit(txtBillIdentity_->text());
    const QString account = Utility::persianToEnglishDigit(lblAccountNo_->text());
    const QString amount = Utility::amountDigits(lblAmount_->text());
    const int type = lblAccountNo_->tag() >= 1 ? lblAccountNo_->tag() : 0;
    // Only the account is padded, to the account width; both ids go out as Latin digits.
    Progress(Request{10,
                     {},
                     GenerateMessage::getBillPayment(
                         type, padField(FieldWidth::Account, account), userPass(), billId,
                         Utility::persianToEnglishDigit(txtPaymentIdentity_->text()), amount)});
}

// ---- The barcode reader ----------------------------------------------------------------

void BillPaymentViewController::barcodeReader() {
    // The account is saved before the reader opens and put back onto the label after a successful
    // read.
    accounNo_ = lblAccountNo_->text();
    accounType_ = lblAccountNo_->tag();
    auto* reader = new ZBarReaderViewController();
    reader->setReaderDelegate(this);
    reader->scanner().setSymbology(12, 0, 0);  // UPC-A off
    reader->setZoom(1.0);
    reader_ = reader;
    // Keeps the form when the screen appears again after the reader, even on cancel.
    readerOpen_ = true;
    presentModal(reader);
}

void BillPaymentViewController::imagePickerControllerDidFinishPickingMediaWithInfo(
    ZBarReaderViewController* reader, const QStringList& results) {
    bool read = false;
    // Every matching result overwrites the fields, so the last bill barcode in the list wins.
    for (const QString& text : results) {
        // Only a bill's barcode fills the form: 26 digits, the bill id then
        // the payment id; anything after the 26th is ignored.
        if (!isBillBarcode(text)) continue;
        read = true;
        // The first 13 digits are the bill id and the next 13 the payment id with its leading
        // zeros removed; for example "0000012345678" gives "12345678".
        txtBillIdentity_->setText(Utility::englishToPersianDigit(text.left(kIdDigits)));
        txtPaymentIdentity_->setText(
            Utility::englishToPersianDigit(Utility::removeLeftZero(text.mid(kIdDigits, kIdDigits))));
    }
    if (read) {
        lblAccountNo_->setText(accounNo_);
        lblAccountNo_->setTag(accounType_);
        accounNo_.clear();
        accounType_ = 0;
        // The amount and type are refreshed from the new ids, and the barcode flag keeps the form
        // on the next viewWillAppear.
        setBillServiceCost();
        setBillTypeImageLabel();
        setBackFromBarcode(true);
    }
    // The reader is closed whether or not a bill barcode was read.
    if (reader) reader->dismissViewController(true);
}

void BillPaymentViewController::imagePickerControllerDidCancel(ZBarReaderViewController* reader) {
    Q_UNUSED(reader);
    // The form stays as it was (readerOpen_ keeps it when it shows again).
}

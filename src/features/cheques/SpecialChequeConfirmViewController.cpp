/*
 * First step of a special cheque's confirmation and assignment. The user picks an account and
 * types the cheque's series, two-part serial, date and amount, plus the beneficiary's national
 * code, and a single tick box sets the permission flag. chequeConfirm converts the fields to Latin
 * digits, checks them with the static checkValidation against today's Persian date, pads them and
 * sends request 110. makeNull and viewWillAppear reset the form, and the box is ticked again on
 * every reset.
 */
#include "features/cheques/SpecialChequeConfirmViewController.h"

#include <memory>

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "uikit/TNCheckBoxData.h"
#include "uikit/TNCheckBoxGroup.h"
#include "util/Utility.h"

SpecialChequeConfirmViewController::SpecialChequeConfirmViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

SpecialChequeConfirmViewController::~SpecialChequeConfirmViewController() = default;

void SpecialChequeConfirmViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(214, 250, QStringLiteral("back_specialchequeConfirm.png"));
    setStrHelpMessage(ChequeTexts::specialChequeConfirmHelp());
    // The back and send row sits below the fields, at 208, though it is added first.
    addBackSendRow(208, 0, 1);
    lblAccount_ = addAccountRow(30, 3);
    entry_.series = addRowField(54);
    addSerialRow(78);
    entry_.date = addRowField(102);
    entry_.amount = addRowField(126);
    entry_.amount->setFont(QFont(QStringLiteral("Helvetica"), 18));
    txtNationalCode_ = addRowField(150);
    entry_.declareRules(this);
    // The national code gets its own rule, limiting entry to digits and to kNationalCodeDigits of
    // them.
    setEntryRule(txtNationalCode_, {EntryRule::Kind::Digits, kNationalCodeDigits});
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart, entry_.date, entry_.amount,
                 txtNationalCode_});

    // One box, ticked from the start; the group is given it alone.
    auto box = std::make_shared<TNImageCheckBoxData>();
    box->identifier = QStringLiteral("MARK_ALL");
    box->labelText = QString();
    box->checkedImage = Image::named(QStringLiteral("checked"));
    box->uncheckedImage = Image::named(QStringLiteral("unchecked"));
    box->checked = true;
    singleCheckGroup_ = new TNCheckBoxGroup({box}, 0);
    singleCheckGroup_->create();
    // The position goes through ImageUtil's conversion; the frame is then resized to 50 by 25,
    // keeping its top-left corner.
    singleCheckGroup_->setPosition(
        QPointF(ImageUtil::convertX(wellLeft() + 4), ImageUtil::convertY(rowTop(174))));
    singleCheckGroup_->setFrame(QRectF(singleCheckGroup_->frame().topLeft(), QSizeF(50, 25)));
    view()->addSubview(singleCheckGroup_);
    // Ticked again after being added to the view, so the form opens with permission granted.
    singleCheckGroup_->markAll(true);
}

void SpecialChequeConfirmViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    // A picked account is shown; otherwise the form is emptied.
    takeAccountPickOrEmpty(lblAccount_);
}

void SpecialChequeConfirmViewController::makeNull() {
    ChequeFormViewController::makeNull();
    // Without this, a reset form would keep the last tick state.
    singleCheckGroup_->markAll(true);
}

void SpecialChequeConfirmViewController::btnClicked(Button* sender) {
    // Send runs chequeConfirm; the other tags are handled by accountFormButton.
    accountFormButton(sender, [this] { chequeConfirm(); });
}

QString SpecialChequeConfirmViewController::checkValidation(const QString& account, const QString& chequeSeri,
                                                            const QString& chequeSerial,
                                                            const QString& serialSecPart,
                                                            const QString& chequeDate,
                                                            const QString& chequeAmount,
                                                            const QString& today,
                                                            const QString& nationalCode) {
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    // An invalid date is rejected here, before it is compared with today.
    if (chequeDate.isEmpty() || !Utility::validDate(chequeDate)) return ChequeTexts::badDate();
    if (chequeAmount.isEmpty()) return SharedTexts::badAmount();
    // Full Persian dates: 991229 (1399) is earlier than 040101 (1404).
    if (Utility::isfDateLessThanSDate(today, chequeDate)) return ChequeTexts::dateAfterToday();
    // What the request carries: a series of 6, a serial of 8, an amount of 15
    // digits and a national code of 10 at most.
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    if (chequeAmount.size() > ChequeEntry::kAmountDigits) return SharedTexts::badAmount();
    // Only the length is checked: an empty national code passes and is padded later.
    if (nationalCode.size() > kNationalCodeDigits) return ChequeTexts::badNationalCode();
    return QString();
}

void SpecialChequeConfirmViewController::chequeConfirm() {
    const QString account = Utility::persianToEnglishDigit(lblAccount_->text());
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    const QString amount = ChequeEntry::amountDigits(entry_.amount);
    const QString date = ChequeEntry::dateDigits(entry_.date);
    // Validation sees the code as typed; padding comes only after.
    const QString typedNationalCode = Utility::persianToEnglishDigit(txtNationalCode_->text());
    if (!passesFormCheck(checkValidation(account, series, serial, entry_.serialSecPart->text(), date, amount,
                                         Utility::getPersianDate(), typedNationalCode)))
        return;
    // A typed "12345" passes the check and is sent padded to 10 characters.
    const QString nationalCode = padded(typedNationalCode, kNationalCodeDigits);
    // Any ticked box gives 1, none gives 0.
    const int closedPermission = singleCheckGroup_->checkedCheckBoxes().isEmpty() ? 0 : 1;
    // The account is padded to 10 and the series to 6; the serial goes as serialDigits returns it,
    // and the mobile field is fixed at ten zeros.
    Progress({110, QString(),
              GenerateMessage::getSpecialChequeConfirmInitialize(
                  rowAccountType(lblAccount_), userPass(), padded(account, 10), padded(series, 6), serial,
                  amount, date, nationalCode, QStringLiteral("0000000000"), closedPermission)});
}

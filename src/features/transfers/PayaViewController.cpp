#include "features/transfers/PayaViewController.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "store/BankDAO.h"
#include "uikit/ImageUtil.h"
#include "util/PastedNumber.h"
#include "util/Utility.h"

namespace {

constexpr int kIbanDigits = 24;
constexpr int kAmountDigits = 9;
constexpr int kPayerDigits = 18;

}  // namespace

PayaViewController::PayaViewController(QObject* parent) : FeatureViewController(parent) {}

PayaViewController::~PayaViewController() = default;

void PayaViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 235, 15, QStringLiteral("back_paya.png")));
    setStrHelpMessage(TransfersTexts::payaHelp());
    createFields();
    createSearchButtons();
    createBackSendRow(33, 262, 0, 1);
}

void PayaViewController::createFields() {
    txtFrom_ = ImageUtil::createNumeralTextField(18, 92, 150, 18);
    txtFrom_->setUserInteractionEnabled(false);
    txtFrom_->setTag(0);
    view()->addSubview(txtFrom_);
    txtPayerID_ = createDigitField(18, 220, 150, 18);
    // The IBAN runs left to right after the "IR" printed on the background.
    int x = 26;
    for (int w : kIbanWidths) {
        const int width = w == 2 ? 16 : 27;
        txtIban_.append(createDigitField(x, 126, width, 18));
        x += width + 2;
    }
    txtDate_ = createDigitField(18, 156, 150, 18);
    txtAmount_ = createDigitField(18, 188, 150, 18);
    for (TextField* f : {txtFrom_, txtPayerID_, txtDate_, txtAmount_}) TransfersSupport::showAsWell(f);
    for (TextField* f : txtIban_) TransfersSupport::showAsWell(f);
    setEntryRule(txtPayerID_, {EntryRule::Kind::Digits, kPayerDigits});
    for (int i = 0; i < txtIban_.size(); ++i)
        setEntryRule(txtIban_.at(i), {EntryRule::Kind::Digits, kIbanWidths[i], kIbanWidths[i], -1, true});
    setDateEntry(txtDate_, txtAmount_);
    setEntryRule(txtAmount_, {EntryRule::Kind::Amount, kAmountDigits});
    // Tab follows the IBAN as it is typed, group 1 to 7, then down the form.
    setTabOrder(txtIban_ + QList<TextField*>{txtDate_, txtAmount_, txtPayerID_});
}

void PayaViewController::createSearchButtons() {
    createPickerButton(194, 92, 2);
    Button* favorite = ImageUtil::createButton(212, 126, 18, 18, QStringLiteral("favorites_up.png"),
                                               QStringLiteral("favorites_down.png"));
    favorite->setTag(3);
    favorite->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(favorite);
}

void PayaViewController::makeNull() {
    txtFrom_->setText(QString());
    txtFrom_->setTag(0);
    txtAmount_->setText(QString());
    txtPayerID_->setText(QString());
    for (TextField* f : txtIban_) f->setText(QString());
    txtDate_->setText(QString());
}

void PayaViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    TakeBackRule rule;
    rule.emptyTag = 0;
    rule.resetAccType = 0;
    rule.resetDestination = true;
    rule.keepOnValidationError = true;
    rule.keepOnFavoritesMessage = true;
    QList<TextField*> fields = {txtFrom_, txtAmount_, txtPayerID_};
    fields += txtIban_;
    fields.append(txtDate_);
    takeAccountPickOrKeep([this](int, bool) { return txtFrom_; }, fields,
                          [this] { return takeFavoritePick(); }, rule);
}

void PayaViewController::fillIban(const QString& digits) {
    const QString number = Utility::englishToPersianDigit(digits);
    int pos = 0;
    for (int i = 0; i < txtIban_.size(); ++i) {
        txtIban_.at(i)->setText(number.mid(pos, kIbanWidths[i]));
        pos += kIbanWidths[i];
    }
}

bool PayaViewController::takeFavoritePick() {
    auto* favorites = qobject_cast<FavoritesAccountViewController*>(favoritesAccountViewController());
    if (!favorites || !favorites->backFromFavoritesAccount()) return false;
    if (!favorites->number().isEmpty() && !favorites->name().isEmpty()) {
        fillIban(favorites->number());
        favorites->setName(QString());
        favorites->setNumber(QString());
    }
    favorites->setBackFromFavoritesAccount(false);
    return true;
}

void PayaViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            dismissKeyboard();
            payaSend();
            break;
        case 2: {
            const QString from = Utility::persianToEnglishDigit(txtFrom_->text());
            getAccountList(70, true, from.isEmpty() ? QString() : padField(FieldWidth::Account, from));
            break;
        }
        case 3:
            favoriteAccount(true, 3, QString());
            break;
        default:
            break;
    }
}

void PayaViewController::back() {
    makeNull();
    FeatureViewController::back();
}

void PayaViewController::dismissKeyboard() {
    for (TextField* f : txtIban_) f->resignFirstResponder();
    for (TextField* f : {txtAmount_, txtPayerID_, txtDate_}) f->resignFirstResponder();
}

bool PayaViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                       const QString& replacement) {
    if (!field) return false;
    const int ibanIndex = int(txtIban_.indexOf(field));
    if (ibanIndex >= 0) return ibanEntry(ibanIndex, range, replacement);
    const EntryResult result = applyEntry(field, range, replacement);
    return result == EntryResult::LetField || result == EntryResult::NoRule;
}

bool PayaViewController::ibanEntry(int index, TextRange range, const QString& replacement) {
    TextField* field = txtIban_.at(index);
    const bool last = index + 1 >= txtIban_.size();
    if (replacement.isEmpty()) {
        // Deleting the only digit of a group goes back to the group before.
        if (index >= 1 && field->text().size() == 1) {
            field->setText(QString());
            txtIban_.at(index - 1)->becomeFirstResponder();
            return false;
        }
        return true;
    }
    // A whole IBAN pasted into any group, as written or as its 24 digits,
    // fills the seven groups as a favourite's pick does, whatever they held;
    // then the date, as after the last group typed.
    if (range.cause == TextRange::Cause::Paste) {
        const std::optional<QString> iban =
            PastedNumber::read(replacement, PastedNumber::Form::Digits, /*ibanPrefix=*/true);
        if (iban && iban->size() == kIbanDigits) {
            fillIban(*iban);
            field->advanceFocusTo(txtDate_);
            return false;
        }
    }
    // A key typed into a full group with nothing selected starts the next one
    // (after the last group the date takes the focus and the key is dropped).
    // The repeats of a key held down stay in the group they were typed in.
    // A key over a selection replaces it in this group. Any other paste must
    // fit the group it is put in.
    if (range.cause == TextRange::Cause::Key && !range.selected && replacement.size() == 1 &&
        Utility::isDigits(replacement) && field->text().size() >= kIbanWidths[index]) {
        if (range.repeated) return false;
        if (last) {
            field->advanceFocusTo(txtDate_);
        } else {
            TextField* next = txtIban_.at(index + 1);
            next->setText(Utility::englishToPersianDigit(replacement));
            field->advanceFocusTo(next, true);
        }
        return false;
    }
    if (applyEntry(field, range, replacement) == EntryResult::Applied &&
        field->text().size() == kIbanWidths[index])
        field->advanceFocusTo(last ? txtDate_ : txtIban_.at(index + 1));
    return false;
}

QString PayaViewController::joinedIban() const {
    QString iban;
    for (TextField* f : txtIban_) iban += f->text();
    return Utility::persianToEnglishDigit(iban);
}

bool PayaViewController::isPayaDateAfterToday(const QString& date) {
    // Today itself passes: only a date strictly before today fails.
    return !Utility::isfDateLessThanSDate(date, Utility::getPersianDate());
}

bool PayaViewController::isValidPayaDateValidation(const QString& date) {
    return Utility::isfDateLessThanSDate(date, Utility::rollDaysAfterToday(186));
}

QString PayaViewController::check(const QString& from, const QString& iban, const QString& date,
                                  const QString& amount, const QString& payer) {
    if (from.isEmpty()) return TransfersTexts::badSource();
    if (iban.size() < kIbanDigits) return TransfersTexts::badDestination();
    if (date.isEmpty()) return TransfersTexts::noDate();
    if (!Utility::validDate(date)) return SharedTexts::badDate();
    if (!isPayaDateAfterToday(date)) return TransfersTexts::payaDateNotAfterToday();
    if (!isValidPayaDateValidation(date)) return TransfersTexts::payaDateTooFar();
    if (amount.isEmpty()) return SharedTexts::badAmount();
    // Beyond the checks above, every value is held to what the request
    // carries: the IBAN's 24 digits, an amount of 1 to 9 digits, a payer id
    // of at most 18.
    if (iban.size() > kIbanDigits) return TransfersTexts::badDestination();
    if (amount.size() > kAmountDigits || Utility::stringToLong(amount) <= 0) return SharedTexts::badAmount();
    if (payer.size() > kPayerDigits) return TransfersTexts::badPayerId();
    return QString();
}

QString PayaViewController::isValiData() {
    const QString result =
        check(txtFrom_->text(), joinedIban(), Utility::dateDigits(txtDate_->text()),
              Utility::amountDigits(txtAmount_->text()), Utility::persianToEnglishDigit(txtPayerID_->text()));
    setValidationError(!result.isEmpty());
    return result;
}

void PayaViewController::payaSend() {
    if (!passesFormCheck()) return;
    const QString pass = userPass();
    const QString iban = joinedIban();
    // The bank's name is asked for first when the bank table does not know it.
    Request bankRequest;
    bankRequest.cmd = 252;
    if (iban.size() >= 24 && BankDAO().getBankNameByCode(TransfersSupport::bankCodeChars(iban)).isEmpty())
        bankRequest.bytes = GenerateMessage::getBankName(Utility::getBankCodeFromiBan(iban), pass);
    const QString payer = Utility::persianToEnglishDigit(txtPayerID_->text());
    const QString payerID =
        payer.isEmpty() ? QStringLiteral("000000000000000000") : padField(FieldWidth::PayerId, payer);
    Request payaRequest;
    payaRequest.cmd = 70;
    payaRequest.bytes = GenerateMessage::getPayaTransfer(
        fieldAccountType(txtFrom_), fieldDigits(txtFrom_, 10), iban, pass,
        Utility::amountDigits(txtAmount_->text()), Utility::dateDigits(txtDate_->text()), payerID);
    if (!checkBuilt(payaRequest)) return;
    ProgressWork([this, bankRequest, payaRequest] {
        // The bank's name is not looked at here: a failed lookup says nothing
        // and leaves any waiting notice as it was; the inquiry goes in any case.
        if (!bankRequest.bytes.isEmpty()) sendOnWorker(bankRequest, SendMode::Quiet);
        sendOnWorker(payaRequest);
        closeOnMain();
    });
}

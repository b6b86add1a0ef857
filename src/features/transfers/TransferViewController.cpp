/*
 * Runs the first step of an account (26) or card (172) transfer: a source from the account picker,
 * a destination that is typed, picked or taken from favourites, an amount and a payer id. Entry
 * rules cap each field while typing, and acceptsEntry also limits the length of an account
 * destination. At the send, isValiData gathers the fields into an Input for the static check, and
 * check's first failing message stops the send. transferSend then works out the same values and
 * the destination type and builds the request for 26 or 172. The screen is reused for both
 * commands, so its rules and help are set again on every appearance.
 */
#include "features/transfers/TransferViewController.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// The longest amount and payer id accepted, both while typing and again in check.
constexpr int kAmountDigits = 12;
constexpr int kPayerDigits = 18;

const QString kPrefix = QStringLiteral("601947");

}  // namespace

TransferViewController::TransferViewController(QObject* parent) : FeatureViewController(parent) {}

TransferViewController::~TransferViewController() = default;

QString TransferViewController::helpText(int cmd) {
    // The card help gets an extra newline at its end; every other command gets the account help.
    if (cmd == 172) return TransfersTexts::cardTransferHelp() + QLatin1Char('\n');
    return TransfersTexts::accountTransferHelp();
}

void TransferViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 205, 15, QStringLiteral("back_transfer.jpg")));
    createTextFields();
    createSearchButtons();
    createBackSendRow(33, 243, 0, 1);
    setEntryRule(txtCost_, {EntryRule::Kind::Amount, kAmountDigits});
    setEntryRule(txtIdentity_, {EntryRule::Kind::Digits, kPayerDigits});
    setDestinationRule();
}

void TransferViewController::setDestinationRule() {
    // 172 takes a card of up to 19 digits; 26 up to 16 (acceptsEntry narrows it).
    if (txtTo_) setEntryRule(txtTo_, {EntryRule::Kind::Digits, CMD_ == 172 ? 19 : 16});
}

void TransferViewController::createTextFields() {
    txtFrom_ = ImageUtil::createNumeralTextField(18, 108, 150, 18);
    // The source cannot be typed into; it is filled through takeAccountPickOrKeep, and check reads
    // its tag, which makeNull resets to 0, as the source's kind.
    txtFrom_->setUserInteractionEnabled(false);
    txtFrom_->setTag(0);
    view()->addSubview(txtFrom_);
    txtTo_ = createDigitField(18, 139, 150, 18);
    txtTo_->setTag(0);
    txtCost_ = createDigitField(18, 171, 150, 18);
    txtIdentity_ = createDigitField(18, 202, 150, 18);
    for (TextField* f : {txtFrom_, txtTo_, txtCost_, txtIdentity_}) TransfersSupport::showAsWell(f);
}

void TransferViewController::createSearchButtons() {
    // Tags 2, 3 and 4 lead to the source list, the favourites and the destination list in
    // btnClicked.
    btnSearchFrom_ = createPickerButton(194, 108, 2);
    btnFavorite_ = ImageUtil::createButton(174, 139, 18, 18, QStringLiteral("favorites_up.png"),
                                           QStringLiteral("favorites_down.png"));
    btnFavorite_->setTag(3);
    btnFavorite_->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(btnFavorite_);
    btnSearchTo_ = createPickerButton(194, 139, 4);
}

void TransferViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    setStrHelpMessage(helpText(CMD_));
    // Set again on every appearance, since the panel may have changed CMD_ since viewDidLoad.
    setDestinationRule();
    TakeBackRule rule;
    rule.emptyTag = 0;
    rule.resetAccType = 0;
    rule.resetDestination = true;
    rule.keepOnValidationError = true;
    rule.keepOnFavoritesMessage = true;
    // The payer id is not emptied: it stays for the next transfer.
    takeAccountPickOrKeep([this](int, bool destination) { return destination ? txtTo_ : txtFrom_; },
                          {txtTo_, txtFrom_, txtCost_}, [this] { return takeFavoritePick(); }, rule);
}

bool TransferViewController::takeFavoritePick() {
    auto* favorites = qobject_cast<FavoritesAccountViewController*>(favoritesAccountViewController());
    // Returns false only when no favourites screen exists or it was not the one just left, so
    // takeAccountPickOrKeep handles the return instead.
    if (!favorites || !favorites->backFromFavoritesAccount()) return false;
    // Both number and name must be set; a return with nothing chosen changes no field but still
    // counts as handled.
    if (!favorites->number().isEmpty() && !favorites->name().isEmpty()) {
        txtTo_->setText(Utility::englishToPersianDigit(favorites->number()));
        // A favourite carries no account type: it goes out as a typed number would.
        txtTo_->setTag(0);
        // Cleared after use, so a later return from the same favourites screen does not put the
        // old number in again.
        favorites->setName(QString());
        favorites->setNumber(QString());
    }
    favorites->setBackFromFavoritesAccount(false);
    return true;
}

QString TransferViewController::removeAccountFor(const TextField* other) const {
    const QString text = Utility::persianToEnglishDigit(other->text());
    // An empty field gives an empty string; otherwise the field's number, in Latin digits and
    // padded to the account width, is passed to getAccountList.
    if (text.isEmpty()) return QString();
    return padField(FieldWidth::Account, text);
}

void TransferViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            dismissKeyboard();
            transferSend();
            break;
        case 2:
            // The source list gets the destination's number and the destination list gets the
            // source's.
            getAccountList(CMD_, false, removeAccountFor(txtTo_));
            break;
        case 3:
            // Favourites of kind 2 for 172, kind 1 otherwise.
            favoriteAccount(true, CMD_ == 172 ? 2 : 1, QString());
            break;
        case 4:
            getAccountList(CMD_, true, removeAccountFor(txtFrom_));
            break;
        default:
            break;
    }
}

void TransferViewController::makeNull() {
    // The tags go back to 0 as well, so neither field keeps an account type from a cleared pick.
    txtTo_->setText(QString());
    txtTo_->setTag(0);
    txtFrom_->setText(QString());
    txtFrom_->setTag(0);
    txtCost_->setText(QString());
    txtIdentity_->setText(QString());
}

void TransferViewController::back() {
    makeNull();
    FeatureViewController::back();
}

void TransferViewController::dismissKeyboard() {
    for (TextField* f : {txtFrom_, txtTo_, txtCost_, txtIdentity_}) {
        if (f) f->resignFirstResponder();
    }
}

bool TransferViewController::acceptsEntry(TextField* field, const QString& composed) const {
    // A Tavesh destination is an account of ten digits, or a card of sixteen
    // when it begins with the bank's card prefix.
    if (field == txtTo_ && CMD_ != 172) return composed.size() <= (composed.startsWith(kPrefix) ? 16 : 10);
    return true;
}

bool TransferViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                           const QString& replacement) {
    if (!field) return false;
    // Whatever is typed goes out as a typed number (the frame resets a
    // pick's type): the prefix rules decide its type at the send.
    const EntryResult result = applyEntry(field, range, replacement);
    // The change goes through only when the rule lets the field apply it or the field has no rule;
    // any other result means the rule has handled the text or refused it.
    return result == EntryResult::LetField || result == EntryResult::NoRule;
}

// The checks run in a fixed order and return the first failure's message, so a missing source is
// reported before a missing destination, and an over-limit amount before a zero amount.
QString TransferViewController::check(const Input& in) {
    const QString& from = in.from;
    const QString& to = in.to;
    const qint64 amount = Utility::stringToLong(in.cost);
    if (from.isEmpty()) return TransfersTexts::badSource();
    if (to.isEmpty()) return TransfersTexts::badDestination();
    // Compared after both were turned into Latin digits, so one number shown in Persian and in
    // Latin digits still counts as the same.
    if (from == to)
        return in.cmd == 172 ? TransfersTexts::sameCards() : TransfersTexts::sameSourceAndDestination();
    // A source with tag 0 or below, as makeNull leaves it, is refused here.
    if (in.fromTag <= 0) return TransfersTexts::badSourceKind();
    if (in.cmd == 26 && to.size() == 16 && to.startsWith(QStringLiteral("601947495")))
        return TransfersTexts::badDestinationCard();
    const auto oldCard = [](const QString& n) {
        return n.size() == 16 && n.startsWith(QStringLiteral("6019472"));
    };
    if (oldCard(from) || oldCard(to)) return TransfersTexts::oldCardRefused();
    // Any destination longer than six digits that starts with kPrefix must have 7 or 4 as its
    // seventh digit; "6019471..." fails here.
    if (to.size() > 6 && to.startsWith(kPrefix) && to.at(6) != QLatin1Char('7') &&
        to.at(6) != QLatin1Char('4'))
        return TransfersTexts::badDestinationCard();
    // Example: a destination starting 6019477 with an amount of 150000000 gets overLimit, while
    // 100000000 exactly still passes.
    if (to.size() > 6 && to.startsWith(QStringLiteral("6019477")) && amount > 100000000)
        return TransfersTexts::overLimit();
    if (to.size() > 9 && to.startsWith(QStringLiteral("601947495")) && amount > 30000000)
        return TransfersTexts::overLimit();
    // The limits above run on the parsed amount before this check, so an empty or zero amount is
    // reported here only when no limit fired first.
    if (in.cost.isEmpty() || amount <= 0) return SharedTexts::badAmount();
    if (in.fromTag == 3) return SharedTexts::badCard();
    // toTag comes from destinationType: a picked type of 3, or an unpicked number starting 6019472
    // that is longer than seven digits, ends here.
    if (in.toTag == 3) return TransfersTexts::badDestinationCard();
    // A card transfer's destination must be 13 to 19 digits long.
    if (in.cmd == 172 && (to.size() <= 12 || to.size() > 19)) return TransfersTexts::badDestinationCard();
    // Beyond the checks above, every value is held to what its request
    // carries, so the bank gets exactly the digits shown. A Tavesh card goes
    // out as its ten digits after the prefix (sixteen shown), and only the ten
    // digits beginning 601947495 go out as they are.
    if (in.cmd != 172 && to.startsWith(kPrefix)) {
        // Example for 26: "6019474123456789" (16 digits) passes, and "601947495" followed by one
        // digit (10 digits) passes; twelve digits with either start fail.
        if (to.size() != 16 && !(to.size() == 10 && to.startsWith(QStringLiteral("601947495"))))
            return TransfersTexts::badDestinationCard();
    } else if (in.cmd != 172 && to.size() > 10) {
        // Without kPrefix, an account destination may be at most ten digits.
        return TransfersTexts::badDestination();
    }
    // The entry rules' caps are checked once more at the send.
    if (in.cost.size() > kAmountDigits) return SharedTexts::badAmount();
    if (in.payer.size() > kPayerDigits) return TransfersTexts::badPayerId();
    return QString();
}

int TransferViewController::prefixTag(const QString& to, int current) {
    // Tested in this order, so 6019477 and 6019472 come before the general kPrefix rule.
    // "6019474123456789" gives 5, while a number starting 601947495, or one of seven characters or
    // fewer, keeps current.
    if (to.size() > 7 && to.startsWith(QStringLiteral("6019477"))) return 5;
    if (to.size() > 7 && to.startsWith(QStringLiteral("6019472"))) return 3;
    if (to.size() > 7 && to.startsWith(kPrefix) && !to.startsWith(QStringLiteral("601947495"))) return 5;
    return current;
}

int TransferViewController::destinationType(const QString& to) const {
    // Worked out afresh at every send and kept nowhere: a type kept from an
    // earlier attempt would outlive the number the customer typed over it.
    const int picked = fieldAccountType(txtTo_);
    // A type from the picker, any value of 1 or more, wins; otherwise the prefix rules decide,
    // with 0 when none applies.
    return picked >= 1 ? picked : prefixTag(to, 0);
}

QString TransferViewController::isValiData() {
    Input in;
    in.cmd = CMD_;
    in.from = Utility::persianToEnglishDigit(txtFrom_->text());
    in.to = Utility::persianToEnglishDigit(txtTo_->text());
    in.cost = Utility::amountDigits(txtCost_->text());
    in.fromTag = txtFrom_->tag();
    in.toTag = destinationType(in.to);
    // Trimmed, so spaces around the payer id do not count against the 18-digit cap.
    in.payer = Utility::persianToEnglishDigit(txtIdentity_->text()).trimmed();
    const QString result = check(in);
    setValidationError(!result.isEmpty());
    return result;
}

void TransferViewController::transferSend() {
    // passesCheck gets isValiData's message through formCheck, so nothing is built unless check
    // returned an empty string.
    if (!passesCheck(formCheck())) return;

    // The values are gathered again exactly as isValiData does it, so the request carries the
    // values that were checked.
    const QString amount = Utility::amountDigits(txtCost_->text());
    const QString from = Utility::persianToEnglishDigit(txtFrom_->text());
    const QString to = Utility::persianToEnglishDigit(txtTo_->text());
    const QString payer = Utility::persianToEnglishDigit(txtIdentity_->text()).trimmed();
    const int fromType = fieldAccountType(txtFrom_);
    const int toType = destinationType(to);
    Request request;
    request.cmd = CMD_;
    if (CMD_ == 172) {
        // The request's head takes the card prefix off a centralised card's number.
        request.bytes =
            GenerateMessage::getAccountTransferDexal(172, fromType, toType, userPass(), from, to, amount,
                                                     QString(), QString(), payer, QString(), QString());
    } else {
        // An account transfer sends "000" in the CVV2 slot and an empty internet password.
        request.bytes = GenerateMessage::getAccountTransfer(26, fromType, toType, userPass(), from, to,
                                                            amount, QStringLiteral("000"), QString(), payer);
    }
    Progress(request);
}

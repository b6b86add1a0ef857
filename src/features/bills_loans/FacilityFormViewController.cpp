/*
 * Implements the shared base of the loan instalment and standing payment forms. It lays out the
 * back and pay row and the favourites star, sets the field entry rules, and decides on each
 * appearance whether the fields take a picker's result, are kept or are emptied. It validates the
 * three inputs in two stages and turns field text into the Latin, padded values a request needs.
 * viewWillAppear reads and then clears the loan picker's facilityNo and backFromFacilityList and
 * the form's own one-shot flags, so each pick is applied once. A subclass runs checkValidation
 * before reading the value getters for a request, as facilityPayment does.
 */
#include "features/bills_loans/FacilityFormViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/FacilityViewController.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// The contract width of the request: checkBounds rejects anything longer, and the entry rule shows
// it as the longest value.
constexpr int kContractDigits = 18;
// The most amount digits allowed once Utility::amountDigits has removed the "," groups.
constexpr int kAmountDigits = 12;

}  // namespace

FacilityFormViewController::FacilityFormViewController(QObject* parent) : FeatureViewController(parent) {}

FacilityFormViewController::~FacilityFormViewController() = default;

FacilityViewController* FacilityFormViewController::facilityViewController() const {
    return facilityViewController_.data();
}

// The branches are tried in order, so an account pick wins over a loan pick, and either of them
// wins over emptying the fields.
void FacilityFormViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // Null until getFacilities has made a picker for this form, so the loan-pick branch needs the
    // check.
    FacilityViewController* loans = facilityViewController_.data();
    // The picker opens with Destination NO here, so resetting it at every close is the same.
    if (const auto pick = takeClosedAccountPick({.resetAccType = 0, .resetDestination = true})) {
        // A pick with an empty number leaves the label and its tag as they were.
        if (!pick->number.isEmpty()) {
            // The number goes through removeLeftZero in Latin digits and is shown in Persian
            // digits. The tag set next keeps the account type that accountType() later sends.
            lblAccount_->setText(Utility::englishToPersianDigit(
                Utility::removeLeftZero(Utility::persianToEnglishDigit(pick->number))));
            lblAccount_->setTag(pick->accType);
        }
    } else if (loans && loans->backFromFacilityList()) {
        // The number is cleared once copied, so a later return without a pick does not fill the
        // field again.
        if (!loans->facilityNo().isEmpty()) {
            txtContractNo_->setText(Utility::englishToPersianDigit(loans->facilityNo()));
            loans->setFacilityNo(QString());
        }
        loans->setBackFromFacilityList(false);
    } else if (!isFacilityNULL_ && !Globals::keepFormOnReturn() && !ValidationError()) {
        lblAccount_->setText(QString());
        lblAccount_->setTag(-1);
        txtContractNo_->setText(QString());
        txtAmount_->setText(QString());
        for (TextField* f : extraFields()) f->setText(QString());
    }
    // These three flags are cleared on every appearance, so each one protects the fields for the
    // very next appearance only.
    isFacilityNULL_ = false;
    setValidationError(false);
    Globals::setKeepFormOnReturn(false);
}

void FacilityFormViewController::createBackPayRow(int top) {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        35, top, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_pay_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_pay_down.png")});
    // A tag is the button's index in the image lists (0 back, 1 pay), and the subclass's
    // btnClicked switches on it.
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setTag(i);
        row.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(row.at(i));
    }
}

void FacilityFormViewController::createFavouritesButton(int left, int top, int tag) {
    Button* favourites = ImageUtil::createButton(left, top, 18, 18, QStringLiteral("favorites_up.png"),
                                                 QStringLiteral("favorites_down.png"));
    favourites->setTag(tag);
    favourites->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(favourites);
}

void FacilityFormViewController::setContractAndAmountRules() {
    // Neither field has a typing limit; the checks bound both before a send.
    // Both show the longest the checks let through whole.
    setEntryRule(txtContractNo_, {.kind = EntryRule::Kind::Digits, .longest = kContractDigits});
    setEntryRule(txtAmount_, {.kind = EntryRule::Kind::Amount, .longest = kAmountDigits});
}

void FacilityFormViewController::getFacilities(int kind) {
    // The flag is passed by address so open can set it when the list is empty. That stops the next
    // viewWillAppear from emptying the fields.
    FacilityViewController::open(this, facilityViewController_, kind, &isFacilityNULL_);
}

QString FacilityFormViewController::checkFields(const QString& account, const QString& contract,
                                                const QString& amount) {
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (contract.isEmpty()) return BillsLoansTexts::badContract();
    const QString amountDigits = Utility::amountDigits(amount);
    // The amount must be Latin digits, not the string "0", and above zero as a number. "000" gets
    // past the string test, so the numeric test is still needed.
    if (amountDigits.isEmpty() || amountDigits == QLatin1String("0") ||
        !Utility::isLatinDigits(amountDigits) || Utility::stringToLong(amountDigits) <= 0)
        return SharedTexts::badAmount();
    return QString();
}

QString FacilityFormViewController::checkBounds(const QString& contract, const QString& amount) {
    // A contract number goes out as 18 digits: a longer one is never cut to fit.
    const QString contractDigits = Utility::persianToEnglishDigit(contract);
    if (contractDigits.size() > kContractDigits || !Utility::isLatinDigits(contractDigits))
        return BillsLoansTexts::badContract();
    // The amount is held to the 12 digits the transfer forms take.
    if (Utility::amountDigits(amount).size() > kAmountDigits) return SharedTexts::badAmount();
    return QString();
}

QString FacilityFormViewController::checkValidation(const QString& account, const QString& contract,
                                                    const QString& amount) {
    QString problem = checkFields(account, contract, amount);
    // The bounds run only after checkFields passes, so an empty field reports its own message
    // rather than a length problem.
    if (problem.isEmpty()) problem = checkBounds(contract, amount);
    setValidationError(!problem.isEmpty());
    return problem;
}

QString FacilityFormViewController::accountDigits() const {
    // The label shows Persian digits; they are turned back into Latin digits and padded to the
    // account width of the request.
    return padField(FieldWidth::Account, Utility::persianToEnglishDigit(lblAccount_->text()));
}

int FacilityFormViewController::accountType() const {
    // The tag is -1 when no account has been picked, so any tag below 1 is sent as type 0.
    return lblAccount_->tag() >= 1 ? lblAccount_->tag() : 0;
}

QString FacilityFormViewController::contractDigits() const {
    // Padded to the loan width; checkBounds has already limited the digits to 18.
    return padField(FieldWidth::Loan, Utility::persianToEnglishDigit(txtContractNo_->text()));
}

QString FacilityFormViewController::amountDigits() const {
    // Only the "," groups are removed here; the amount is not padded.
    return Utility::amountDigits(txtAmount_->text());
}

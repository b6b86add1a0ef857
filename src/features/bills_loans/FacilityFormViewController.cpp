#include "features/bills_loans/FacilityFormViewController.h"

#include "features/bills_loans/FacilityViewController.h"
#include "messaging/Globals.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "util/Utility.h"

namespace {

QString latin(const QString& text) {
    return Utility::persianToEnglishDigit(text);
}

QString padded(const QString& digits, int width) {
    return Utility::paddingString(digits, width - int(digits.size()), QStringLiteral("0"), true);
}

bool digitsOnly(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

FacilityFormViewController::FacilityFormViewController(QObject* parent) : FeatureViewController(parent) {}

FacilityFormViewController::~FacilityFormViewController() = default;

FacilityViewController* FacilityFormViewController::facilityViewController() const {
    return facilityViewController_.data();
}

void FacilityFormViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    AccountListViewController* picker = accountListViewController();
    FacilityViewController* loans = facilityViewController_.data();
    if (picker && picker->backFromAccountList()) {
        if (!picker->accountNumber().isEmpty()) {
            lblAccount_->setText(
                Utility::englishToPersianDigit(Utility::removeLeftZero(latin(picker->accountNumber()))));
            lblAccount_->setTag(picker->accType());
            picker->setAccountNumber(QString());
            picker->setAccType(0);
            picker->setDestination(false);
        }
        picker->setBackFromAccountList(false);
    } else if (loans && loans->backFromFacilityList()) {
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
    isFacilityNULL_ = false;
    setValidationError(false);
    Globals::setKeepFormOnReturn(false);
}

bool FacilityFormViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                               const QString& replacement) {
    if (field != txtAmount_)
        return FeatureViewController::shouldChangeCharactersInRange(field, range, replacement);
    if (!replacement.isEmpty()) {
        if (!digitsOnly(latin(replacement))) return false;
        field->setText(Utility::commaSeparaetdCurrency(field->text() + replacement, true));
        return false;
    }
    // A deletion regroups what is left, once the field holds a separator.
    const QString text = field->text();
    if (text.size() < 4) return true;
    const QString rest = latin(text.chopped(1)).remove(QLatin1Char(','));
    field->setText(Utility::commaSeparaetdCurrency(rest, true));
    return false;
}

void FacilityFormViewController::getFacilities(int kind) {
    FacilityViewController::open(this, facilityViewController_, kind, &isFacilityNULL_);
}

QString FacilityFormViewController::checkFields(const QString& account, const QString& contract,
                                                const QString& amount) {
    if (account.isEmpty()) return QStringLiteral("شماره حساب وارد نشده است");
    // A contract number is 18 digits: a longer one is never cut to fit.
    const QString contractDigits = latin(contract);
    if (contractDigits.isEmpty() || contractDigits.size() > 18 || !digitsOnly(contractDigits))
        return QStringLiteral("شماره قرار داد اشتباه است");
    const QString amountDigits = latin(amount).remove(QLatin1Char(','));
    if (amountDigits.isEmpty() || amountDigits == QLatin1String("0") || !digitsOnly(amountDigits) ||
        Utility::stringToLong(amountDigits) <= 0)
        return QStringLiteral("مبلغ صحیح نمیباشد");
    return QString();
}

QString FacilityFormViewController::checkValidation(const QString& account, const QString& contract,
                                                    const QString& amount) {
    const QString problem = checkFields(account, contract, amount);
    setValidationError(!problem.isEmpty());
    return problem;
}

QString FacilityFormViewController::accountDigits() const {
    return padded(latin(lblAccount_->text()), 10);
}

int FacilityFormViewController::accountType() const {
    return lblAccount_->tag() >= 1 ? lblAccount_->tag() : 0;
}

QString FacilityFormViewController::contractDigits() const {
    return padded(latin(txtContractNo_->text()), 18);
}

QString FacilityFormViewController::amountDigits() const {
    return latin(txtAmount_->text()).remove(QLatin1Char(','));
}

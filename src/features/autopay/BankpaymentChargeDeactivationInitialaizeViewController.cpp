/*
 * Fills in the cancel variant of the charge account step: its background, help text and request
 * bytes; the base screen handles picking and sending.
 */
#include "features/autopay/BankpaymentChargeDeactivationInitialaizeViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"

BankpaymentChargeDeactivationInitialaizeViewController::
    BankpaymentChargeDeactivationInitialaizeViewController(QObject* parent)
    : BankpaymentChargeAccountStepViewController(parent) {}

BankpaymentChargeDeactivationInitialaizeViewController::
    ~BankpaymentChargeDeactivationInitialaizeViewController() = default;

QString BankpaymentChargeDeactivationInitialaizeViewController::backgroundName() const {
    return QStringLiteral("back_bankpayment_charge_deactivation.png");
}

QString BankpaymentChargeDeactivationInitialaizeViewController::helpText() const {
    return AutopayTexts::bankpaymentChargeDeactivationInitialaizeHelp();
}

QByteArray BankpaymentChargeDeactivationInitialaizeViewController::buildRequest(
    int accountType, const QString& account) const {
    // The account type comes from the base's label tag, already raised to at least 0, and the
    // account arrives in Latin digits.
    return GenerateMessage::getBankpaymentChargeDeactivationInitialaize(accountType, account, userPass());
}

/*
 * Supplies the edition-specific parts of the shared account step: its background image, its help
 * text and the request for the chosen account. All three are virtual overrides, so the shared step
 * reaches them through dispatch, and the class keeps no state of its own.
 */
#include "features/autopay/BankpaymentChargeEditionInitializeViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"

BankpaymentChargeEditionInitializeViewController::BankpaymentChargeEditionInitializeViewController(
    QObject* parent)
    : BankpaymentChargeAccountStepViewController(parent) {}

BankpaymentChargeEditionInitializeViewController::~BankpaymentChargeEditionInitializeViewController() =
    default;

QString BankpaymentChargeEditionInitializeViewController::backgroundName() const {
    return QStringLiteral("back_bankpayment_charge_edition.png");
}

QString BankpaymentChargeEditionInitializeViewController::helpText() const {
    return AutopayTexts::bankpaymentChargeEditionInitializeHelp();
}

// The account type and account arrive from the shared step as they are, and the user's credentials
// from userPass() are added to them.
QByteArray BankpaymentChargeEditionInitializeViewController::buildRequest(int accountType,
                                                                          const QString& account) const {
    return GenerateMessage::getBankpaymentChargeEditionInitialaize(accountType, account, userPass());
}

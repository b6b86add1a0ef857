#include "features/autopay/BankpaymentChargeDeactivationInitialaizeViewController.h"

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
    return QStringLiteral(
        "براي لغو شارژ منظم، با فشردن كليد به شكل خانه وارد صفحه انتخاب حساب ها شده و يكي از حساب های خود "
        "را انتخاب نمایید");
}

QByteArray BankpaymentChargeDeactivationInitialaizeViewController::buildRequest(
    int accountType, const QString& account) const {
    return GenerateMessage::getBankpaymentChargeDeactivationInitialaize(accountType, account, userPass());
}

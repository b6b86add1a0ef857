#include "features/autopay/BankpaymentChargeEditionInitializeViewController.h"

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
    return QStringLiteral(
        "براي اصلاح شارژ منظم، با فشردن كليد به شكل خانه وارد صفحه انتخاب حساب ها شده و يكي از حساب های خود "
        "را انتخاب نمایید");
}

QByteArray BankpaymentChargeEditionInitializeViewController::buildRequest(int accountType,
                                                                          const QString& account) const {
    return GenerateMessage::getBankpaymentChargeEditionInitialaize(accountType, account, userPass());
}

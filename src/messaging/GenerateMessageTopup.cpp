// The requests of mobile top-up and automatic payments.
#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "messaging/RequestLayout.h"
#include "util/Utility.h"

// ---- Mobile top-up --------------------------------------------------------------------

QString GenerateMessage::getChargeBuy(int accountType, const QString& accountNo, const QString& password,
                                      const QString& companyCode, const QString& chargeAmount) {
    // Text form. After the head come companyCode and the product code Utility::getProductCode
    // derives from it, both bare. chargeAmount follows as a variable field, its length as decimal
    // text and then its digits, so "50000" becomes "550000" and "100000" becomes "6100000".
    return getCommonPart(40, password, accountType, accountNo) + companyCode +
           Utility::getProductCode(companyCode) + RequestFrame::variableText(chargeAmount);
}

// Code 42 builds the same head, companyCode and product code as code 40, with no amount after
// them.
QString GenerateMessage::getChargeBuyInquiry(int accountType, const QString& accountNo,
                                             const QString& password, const QString& companyCode) {
    // An empty operator code has no product code either: the request is the head alone.
    return getCommonPart(42, password, accountType, accountNo) + companyCode +
           Utility::getProductCode(companyCode);
}

QByteArray GenerateMessage::getTopupChargeBuy(int accountType, const QString& accountNo,
                                              const QString& password, const QString& companyCode,
                                              const QString& profileID, const QString& chargeAmount,
                                              const QString& phoneNumber) {
    // Code 68. The product code is derived here and passed right after companyCode. phoneNumber
    // goes before chargeAmount, the reverse of the parameter order.
    return RequestLayout::compose(
        68, password, accountType, accountNo,
        {companyCode, Utility::getProductCode(companyCode), profileID, phoneNumber, chargeAmount});
}

// ---- Automatic mobile-charge payment --------------------------------------------------

QByteArray GenerateMessage::getBankpaymentChargeActivationRequest(
    int accountType, const QString& accountNo, const QString& pass, const QString& companyCode,
    const QString& simType, const QString& chargeType, const QString& mobileNo, const QString& amount,
    const QString& expireDate, const QString& maxAmount) {
    // Code 96 passes all seven values in parameter order, with companyCode first.
    return RequestLayout::compose(
        96, pass, accountType, accountNo,
        {companyCode, simType, chargeType, mobileNo, amount, expireDate, maxAmount});
}

QByteArray GenerateMessage::getBankpaymentChargeDeactivationInitialaize(int accountType,
                                                                        const QString& accountNo,
                                                                        const QString& pass) {
    // Code 98 passes no fields beyond the account data. Codes 100 and 102 follow it, and each of
    // them takes a transNo.
    return RequestLayout::compose(98, pass, accountType, accountNo);
}

QByteArray GenerateMessage::getBankpaymentChargeDeactivationConfirm(int accountType, const QString& accountNo,
                                                                    const QString& pass,
                                                                    const QString& transNo) {
    // Code 100 has transNo as its only field.
    return RequestLayout::compose(100, pass, accountType, accountNo, {transNo});
}

QByteArray GenerateMessage::getBankpaymentChargeDeactivationFinalaize(
    int accountType, const QString& accountNo, const QString& pass, const QString& transNo,
    const QString& companyCode, const QString& simType, const QString& chargeType, const QString& mobileNo,
    const QString& amount) {
    // Code 102 moves companyCode to the end of the list, after amount, though its parameter comes
    // right after transNo. The other values keep parameter order.
    return RequestLayout::compose(102, pass, accountType, accountNo,
                                  {transNo, simType, chargeType, mobileNo, amount, companyCode});
}

QByteArray GenerateMessage::getBankpaymentChargeEditionInitialaize(int accountType, const QString& accountNo,
                                                                   const QString& pass) {
    // Code 104 mirrors code 98 for editing, with account data only.
    return RequestLayout::compose(104, pass, accountType, accountNo);
}

QByteArray GenerateMessage::getBankpaymentChargeEditionConfirm(int accountType, const QString& accountNo,
                                                               const QString& pass, const QString& transNo) {
    // Code 106 mirrors code 100, with transNo only.
    return RequestLayout::compose(106, pass, accountType, accountNo, {transNo});
}

QByteArray GenerateMessage::getBankpaymentChargeEditionFinalaize(
    int accountType, const QString& accountNo, const QString& pass, const QString& transNo,
    const QString& companyCode, const QString& simType, const QString& chargeType, const QString& mobileNo,
    const QString& amount, const QString& expireDate, const QString& maxAmount) {
    // Code 108 starts with the six values of code 102 in the same order, then appends expireDate
    // and maxAmount.
    return RequestLayout::compose(
        108, pass, accountType, accountNo,
        {transNo, simType, chargeType, mobileNo, amount, companyCode, expireDate, maxAmount});
}

QByteArray GenerateMessage::getBankpaymentChargeReport(int accountType, const QString& accountNo,
                                                       const QString& pass, const QString& transactionNo,
                                                       int requestType) {
    // Code 122 puts the int requestType first, before transactionNo, the reverse of the
    // parameters.
    return RequestLayout::compose(122, pass, accountType, accountNo, {requestType, transactionNo});
}

// ---- Automatic bill payment -----------------------------------------------------------

QByteArray GenerateMessage::getBankpaymentBillActivationRequest(int accountType, const QString& accountNO,
                                                                const QString& pass, const QString& billId,
                                                                const QString& paymentTime,
                                                                const QString& expireDate,
                                                                const QString& maxAmount) {
    // Code 124 passes billId, paymentTime, expireDate and maxAmount in parameter order.
    return RequestLayout::compose(124, pass, accountType, accountNO,
                                  {billId, paymentTime, expireDate, maxAmount});
}

QByteArray GenerateMessage::getBankpaymentBillActivationRequestConfirm(
    int accountType, const QString& accountNO, const QString& pass, const QString& billId,
    const QString& billType, const QString& paymentTime, const QString& companyCode,
    const QString& expireDate, const QString& maxAmount, const QString& extraAmount) {
    // Code 128 repeats the four values of code 124, with billType after billId, companyCode after
    // paymentTime, and extraAmount last.
    return RequestLayout::compose(
        128, pass, accountType, accountNO,
        {billId, billType, paymentTime, companyCode, expireDate, maxAmount, extraAmount});
}

QByteArray GenerateMessage::getBankpaymentBillReportRequest(int accountType, const QString& accountNO,
                                                            const QString& pass, const QString& billId,
                                                            const QString& reqNo) {
    // Code 130 passes billId, then reqNo.
    return RequestLayout::compose(130, pass, accountType, accountNO, {billId, reqNo});
}

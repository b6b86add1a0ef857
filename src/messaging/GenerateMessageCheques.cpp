// The requests of cheques, bills and loans.
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

// ---- Cheques --------------------------------------------------------------------------

QByteArray GenerateMessage::getChequeConfirm(int accountType, const QString& pass, const QString& accountNo,
                                             const QString& seri, const QString& serial,
                                             const QString& okPrice, const QString& okDate) {
    // Code 12. The caller's okPrice and okDate reach compose as date then price, the reverse of
    // the parameter order. This signature takes pass before accountNo, while most builders below
    // take accountNo first; both are QString, so a call with the two swapped still compiles.
    return RequestLayout::compose(12, pass, accountType, accountNo, {seri, serial, okDate, okPrice});
}

// Code 18 sends only the cheque's seri and serial pair. Like getChequeConfirm, it takes pass
// before accountNo.
QByteArray GenerateMessage::getChequeInquiry(int accountType, const QString& pass, const QString& accountNo,
                                             const QString& seri, const QString& serial) {
    return RequestLayout::compose(18, pass, accountType, accountNo, {seri, serial});
}

// Code 88. The int supplierAccountNumberType sits in the list among QString values and comes
// before supplierAccountNumber, although the parameters give the number first. Here accountNo
// comes before pass, unlike the two builders above.
QByteArray GenerateMessage::getBouncedCheque(int accountType, const QString& accountNo, const QString& pass,
                                             const QString& supplierAccountNumber,
                                             int supplierAccountNumberType, const QString& seri,
                                             const QString& serial, const QString& okPrice) {
    return RequestLayout::compose(88, pass, accountType, accountNo,
                                  {seri, serial, supplierAccountNumberType, supplierAccountNumber, okPrice});
}

QByteArray GenerateMessage::getBouncedChequeReport(int accountType, const QString& accountNo,
                                                   const QString& pass, const QString& seri,
                                                   const QString& serial) {
    // Code 90 carries the same seri and serial pair as code 18; the two requests differ in their
    // code and in where pass sits among the parameters.
    return RequestLayout::compose(90, pass, accountType, accountNo, {seri, serial});
}

QByteArray GenerateMessage::getChequebookIssuanceRequest(int accountType, const QString& accountNo,
                                                         const QString& pass) {
    // Code 92 passes no field list, so only the code and the account data reach compose.
    return RequestLayout::compose(92, pass, accountType, accountNo);
}

QByteArray GenerateMessage::getChequebookIssuanceRequestConfirm(int accountType, const QString& accountNo,
                                                                const QString& pass,
                                                                const QString& chequebookType) {
    // Code 94 follows 92 with the single chequebookType value, passed exactly as the caller gives
    // it.
    return RequestLayout::compose(94, pass, accountType, accountNo, {chequebookType});
}

QByteArray GenerateMessage::getSpecialChequeConfirmInitialize(int accountType, const QString& pass,
                                                              const QString& accountNo, const QString& seri,
                                                              const QString& serial, const QString& okPrice,
                                                              const QString& okDate,
                                                              const QString& nationalCode,
                                                              const QString& mobile, int closedPermission) {
    // Code 110. The list puts okDate before okPrice and ends with the int closedPermission, after
    // nationalCode and mobile.
    return RequestLayout::compose(110, pass, accountType, accountNo,
                                  {seri, serial, okDate, okPrice, nationalCode, mobile, closedPermission});
}

QByteArray GenerateMessage::getSpecialChequeConfirmFinalize(int accountType, const QString& pass,
                                                            const QString& accountNo, const QString& seri,
                                                            const QString& serial, const QString& okPrice,
                                                            const QString& okDate,
                                                            const QString& nationalCode,
                                                            const QString& mobile, int closedPermission) {
    // Code 112 passes the same seven values in the same order as code 110. Only the code tells the
    // two steps apart.
    return RequestLayout::compose(112, pass, accountType, accountNo,
                                  {seri, serial, okDate, okPrice, nationalCode, mobile, closedPermission});
}

QByteArray GenerateMessage::getSpecialChequeClosedInitialize(int accountType, const QString& accountNo,
                                                             const QString& pass, const QString& seri,
                                                             const QString& serial, const QString& amount) {
    // Code 114: seri, serial and amount, in parameter order.
    return RequestLayout::compose(114, pass, accountType, accountNo, {seri, serial, amount});
}

QByteArray GenerateMessage::getSpecialChequeClosedFinalize(int accountType, const QString& accountNo,
                                                           const QString& pass, const QString& seri,
                                                           const QString& serial, const QString& amount,
                                                           const QString& commisionFee) {
    // Code 116 repeats the three fields of code 114 in the same order and appends commisionFee as
    // the last field.
    return RequestLayout::compose(116, pass, accountType, accountNo, {seri, serial, amount, commisionFee});
}

QByteArray GenerateMessage::getSpecialChequeReport(int accountType, const QString& accountNo,
                                                   const QString& pass, const QString& seri,
                                                   const QString& serial) {
    // Code 118 takes only the seri and serial pair, like the bounced-cheque report, code 90.
    return RequestLayout::compose(118, pass, accountType, accountNo, {seri, serial});
}

QByteArray GenerateMessage::getSpecialChequeEditInitialize(int accountType, const QString& accountNo,
                                                           const QString& pass, const QString& seri,
                                                           const QString& serial) {
    // Code 132 opens the edit with only seri and serial. The new chequeDate and amount are sent
    // only in the next step, code 134.
    return RequestLayout::compose(132, pass, accountType, accountNo, {seri, serial});
}

QByteArray GenerateMessage::getSpecialChequeEditFinalize(int accountType, const QString& accountNo,
                                                         const QString& pass, const QString& seri,
                                                         const QString& serial, const QString& chequeDate,
                                                         const QString& amount) {
    // Code 134 puts chequeDate before amount, the same order as its parameters.
    return RequestLayout::compose(134, pass, accountType, accountNo, {seri, serial, chequeDate, amount});
}

QByteArray GenerateMessage::getSpecialChequeDeleteInitialize(int accountType, const QString& accountNo,
                                                             const QString& pass, const QString& seri,
                                                             const QString& serial) {
    // Code 136 mirrors the edit start, code 132, with seri and serial only.
    return RequestLayout::compose(136, pass, accountType, accountNo, {seri, serial});
}

QByteArray GenerateMessage::getSpecialChequeDeleteFinalize(int accountType, const QString& accountNo,
                                                           const QString& pass, const QString& seri,
                                                           const QString& serial, const QString& chequeDate,
                                                           const QString& amount) {
    // Code 138 passes the same four values in the same order as code 134; only the code differs.
    // Initialize and finalize codes in this file rise in steps of two: 110/112, 114/116, 132/134,
    // 136/138.
    return RequestLayout::compose(138, pass, accountType, accountNo, {seri, serial, chequeDate, amount});
}

// ---- Bills ----------------------------------------------------------------------------

QByteArray GenerateMessage::getBillPayment(int accountType, const QString& accountNO, const QString& pass,
                                           const QString& billIdentity, const QString& paymentIdentity,
                                           const QString& amount) {
    // Code 10 passes billIdentity, paymentIdentity and amount in parameter order. The account
    // parameter is spelled accountNO here and in the automatic bill builders.
    return RequestLayout::compose(10, pass, accountType, accountNO, {billIdentity, paymentIdentity, amount});
}

// ---- Loans ----------------------------------------------------------------------------

QString GenerateMessage::getUserFacilities(const QString& pin, const CustomerInfosDTO& /*customerInfos*/) {
    // Unlike the builders above, this returns text from getCommonPart, not bytes from compose. No
    // caller account data is used: the account type is fixed at 255 and the account at a constant
    // ten-character text, and customerInfos is ignored, so only code 52 and the pin vary between
    // calls.
    return getCommonPart(52, pin, 255, u"1111111111"_s);
}

QByteArray GenerateMessage::getFacilitiesPayment(int accountType, const QString& accountNo,
                                                 const QString& password, const QString& facilityIdentifier,
                                                 const QString& price) {
    // Code 44 takes a facility identifier and a price. The password parameter fills the same slot
    // that pass fills in the other builders.
    return RequestLayout::compose(44, password, accountType, accountNo, {facilityIdentifier, price});
}

QByteArray GenerateMessage::getFacilitiesPaymentFinalaize(int accountType, const QString& accountNo,
                                                          const QString& password,
                                                          const QString& facilityIdentifier,
                                                          const QString& price, const QString& cntRctOrgUntCd,
                                                          const QString& facilityTypeCd,
                                                          const QString& intCustId) {
    // Code 46 repeats the identifier and price of code 44, then appends cntRctOrgUntCd,
    // facilityTypeCd and intCustId in parameter order.
    return RequestLayout::compose(46, password, accountType, accountNo,
                                  {facilityIdentifier, price, cntRctOrgUntCd, facilityTypeCd, intCustId});
}

QByteArray GenerateMessage::getRegularPayment(int accountType, const QString& accountNo,
                                              const QString& password, const QString& facilityIdentifier,
                                              const QString& price, const QString& fDate,
                                              const QString& sDate) {
    // Code 54 passes fDate before sDate, as in the parameters.
    return RequestLayout::compose(54, password, accountType, accountNo,
                                  {facilityIdentifier, price, fDate, sDate});
}

QByteArray GenerateMessage::getRegularFacilitiesPaymentFinalaize(int accountType, const QString& accountNo,
                                                                 const QString& password,
                                                                 const QString& facilityIdentifier,
                                                                 const QString& price, const QString& fDate,
                                                                 const QString& sDate) {
    // Code 56 passes the same four values in the same order as code 54; only the code differs.
    return RequestLayout::compose(56, password, accountType, accountNo,
                                  {facilityIdentifier, price, fDate, sDate});
}

QString GenerateMessage::getRegularFacilitiesDelete(const QString& facilityIdentifier,
                                                    const QString& password) {
    // This is text form again: code 58 with the fixed account type 9 and a constant account text.
    // facilityIdentifier is then appended bare, with no length before it as variableText would
    // add. This builder takes facilityIdentifier before password and never asks for an account.
    return getCommonPart(58, password, 9, u"3333333333"_s) + facilityIdentifier;
}

// Builds the whole text without getCommonPart, so a change to that shared head does not reach this
// request.
QString GenerateMessage::getRegularFacilitiesDeleteConfirm(const QString& facilityIdentifier,
                                                           const QString& regularNo, int accountType,
                                                           const QString& account, const QString& password) {
    // This request writes its own head: the account is padded to 10 and a
    // type-5 account keeps its card prefix.
    const QString paddedAccount = Utility::paddingString(account, 10 - int(account.size()), u"0"_s, true);
    // The pieces are joined with no separators or length fields except the password length.
    // Example: password "1234", type 3, account "98765" padded to "0000098765", facility "77" and
    // regularNo "5" give "604123430000098765775". A password of ten or more characters writes a
    // two-digit length, and a type of 10 or more writes two digits.
    return QString::number(60) + QString::number(password.size()) + password + QString::number(accountType) +
           paddedAccount + facilityIdentifier + regularNo;
}

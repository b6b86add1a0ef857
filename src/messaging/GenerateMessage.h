/*
 * Declares the builders that turn values a screen collected into bank requests, one static method
 * per operation, grouped by service. The account and card builders that return QString go through
 * getCommonPart and append text. The counted-form account, card and transfer builders pass the
 * PIN, account type and account to RequestLayout along with an ordered list of further fields;
 * getBankName instead writes its bytes straight through RequestFrame. Multi-step operations are
 * separate builders with their own codes, such as Paya transfer 70 and its confirmation 72.
 * Nothing ties these steps together, so later steps take transaction, order or request numbers
 * that the caller must supply. Most parameters are QString, so two swapped arguments still
 * compile, and the order differs from one builder to the next.
 */
#pragma once
#include <QByteArray>
#include <QString>

#include "util/CustomerInfosDTO.h"

// Every banking request, composed from the values a screen collected.
//
// A request opens with the common head (operation code, PIN length, PIN,
// account type, account) and continues with the operation's fields. Builders
// returning QString give the string form (a text of decimal digits, codes below
// 100); builders returning QByteArray give the counted form, whose byte 0 is the
// count of the request bytes that follow and is not sent (see RequestFrame).
//
// The builders check nothing the forms should check: they take the values as
// given and write a non-digit character as the byte 0. They refuse (an empty
// buffer, and a log line naming the code and the field) a value shorter than a
// field that must go out at full width, a value longer than its fixed field
// (but for the fields that send back what the bank wrote, which are cut), and a
// request too long for its count byte: the bank would read any of them as other
// numbers.
//
// Class methods only, no state: safe on any thread.
class GenerateMessage {
public:
    // The common head: code, PIN length, PIN, account type, account. For account
    // type 5 a card's "601947" at the front of an account longer than ten digits
    // is dropped, once; a ten-digit account goes whole.
    static QString getCommonPart(int code, const QString& pin, int accountType, const QString& account);

    // ---- Accounts -----------------------------------------------------------------
    static QString getUserAccounts(const QString& pin, const CustomerInfosDTO& customerInfos);       // 0
    // The number after each declaration in this group is the operation code its definition writes;
    // here 2, in the string-form head only.
    static QString getAccountBalance(const QString& account, const QString& userPass, int accType);  // 2
    // The one account query in counted form; its parameters follow the same account, PIN, type
    // order as getAccountBalance.
    static QByteArray getAccountLastTransaction(const QString& account, const QString& pass,
                                                int accountSourceType);                    // 48
    // Same parameters and head as getAccountBalance, under code 34.
    static QString getIBAN(const QString& account, const QString& userPass, int accType);  // 34
    // Takes no account: the PIN goes into the head and the new password follows it in
    // RequestFrame::variableText's form.
    static QString getChangePassword(const QString& pin, const QString& newPassword);      // 14

    // ---- Cards ----------------------------------------------------------------------
    static QString getDisableTaveshCard(const QString& card, const QString& password,
                                        int accountSourceType);  // 16
    // The four secondary-account builders share the card, type, account, password lead, so the
    // same four values can be passed to list, connectivity, confirm and separation alike.
    static QByteArray getSecondaryAccountList(const QString& card, int accountType,
                                              const QString& accountNumber,
                                              const QString& password);  // 62
    // accNumCom is the only value added over getSecondaryAccountList.
    static QByteArray getSecondaryAccountConnectivity(const QString& card, int accountType,
                                                      const QString& accountNumber, const QString& password,
                                                      const QString& accNumCom);  // 64
    // Adds commisionFee to the connectivity values; it goes out between the card and accNumCom.
    static QByteArray getSecondaryAccountConnectivityConfirm(const QString& card, int accountType,
                                                             const QString& accountNumber,
                                                             const QString& password,
                                                             const QString& commisionFee,
                                                             const QString& accNumCom);  // 66
    // Takes exactly the parameters of getSecondaryAccountList; only the code, 120, differs.
    static QByteArray getSecondaryAccountSeparation(const QString& card, int accountType,
                                                    const QString& accountNumber,
                                                    const QString& password);  // 120

    // ---- Transfers ------------------------------------------------------------------
    // Tavesh transfer: `code` is 26 (inquiry), or 28 / 8 (confirmation).
    static QByteArray getAccountTransfer(int code, int accountSourceType, int accountDestinationType,
                                         const QString& password, const QString& srcAccount,
                                         const QString& desAccount, const QString& price, const QString& cvv2,
                                         const QString& internetPass, const QString& payerID);
    // Dexal card to card: `code` is 172 (inquiry) or 174 (confirmation); the
    // destination type is not sent.
    static QByteArray getAccountTransferDexal(int code, int accountSourceType, int accountDestinationType,
                                              const QString& password, const QString& srcAccount,
                                              const QString& desAccount, const QString& price,
                                              const QString& cvv2, const QString& internetPass,
                                              const QString& payerID, const QString& dexalCHKDGTNumber,
                                              const QString& dexalCHKDGTTime);
    // Bank-name inquiry (252): no head, only the PIN and the bank code.
    static QByteArray getBankName(const QString& bankCode, const QString& pass);
    // password is listed after iban but goes into the head; iban, amount, payaDate and payerID
    // follow the head in that order.
    static QByteArray getPayaTransfer(int sourceType, const QString& sourceAccountNum, const QString& iban,
                                      const QString& password, const QString& amount, const QString& payaDate,
                                      const QString& payerID);  // 70
    // `name` is already in the wire character code.
    static QByteArray getPayaConfirm(int sourceType, const QString& sourceAccountNum, const QString& iban,
                                     const QString& password, const QString& amount, const QString& payaDate,
                                     const QString& payerID, const QString& name);  // 72
    // Cancellation starts with the head alone; the later steps 76 and 78 add the transaction
    // number, order ID, IBAN, amount and date.
    static QByteArray getPayaCancel(int sourceType, const QString& sourceAccountNum,
                                    const QString& password);  // 74
    // transactionNo and orderID go out in that order after the head.
    static QByteArray getPayaCancelConfirm(int sourceType, const QString& sourceAccountNum,
                                           const QString& password, const QString& transactionNo,
                                           const QString& orderID);  // 76
    // orderID here takes the place that payerID has in getPayaTransfer.
    static QByteArray getPayaCancelFinal(int sourceType, const QString& sourceAccountNum,
                                         const QString& password, const QString& iban, const QString& amount,
                                         const QString& date,
                                         const QString& orderID);  // 78
    // amount, ePass, otp and mobileNumber go out after the head in parameter order.
    static QByteArray getCardlessWithdrawRequest(int sourceType, const QString& sourceAccountNum,
                                                 const QString& password, const QString& amount,
                                                 const QString& ePass, const QString& otp,
                                                 const QString& mobileNumber);  // 80
    // Takes the same values as getCardlessWithdrawRequest plus pin, which the request puts ahead
    // of amount although pin is listed after it.
    static QByteArray getCardlessWithdrawConfirmRequest(int sourceType, const QString& sourceAccountNum,
                                                        const QString& password, const QString& amount,
                                                        const QString& pin, const QString& epass,
                                                        const QString& otp,
                                                        const QString& mobileNumber);  // 82
    // Takes no source account or type; the head carries type 0 and ten zeros.
    static QByteArray getCardlessWithdrawCancelRequest(const QString& requestNo,
                                                       const QString& password);  // 84
    // The four optional date and time texts go out in the order activation
    // date, activation time, expiry date, expiry time.
    static QByteArray getCardlessWithdrawCancelConfirm(int sourceType, const QString& sourceAccountNum,
                                                       const QString& password, const QString& requestNo,
                                                       const QString& amount, const QString& activationTime,
                                                       const QString& activationDate,
                                                       const QString& expireTime, const QString& expireDate,
                                                       const QString& logId, const QString& serviceId,
                                                       const QString& mobileNo);  // 86

    // ---- Cheques --------------------------------------------------------------------
    static QByteArray getChequeConfirm(int accountType, const QString& pass, const QString& accountNo,
                                       const QString& seri, const QString& serial, const QString& okPrice,
                                       const QString& okDate);  // 12
    // Keeps getChequeConfirm's type, PIN, account lead and drops the amount and date.
    static QByteArray getChequeInquiry(int accountType, const QString& pass, const QString& accountNo,
                                       const QString& seri, const QString& serial);  // 18
    // From here on most cheque builders take the account before the PIN, the reverse of
    // getChequeConfirm and getChequeInquiry. The supplier's account type comes after the
    // supplier's number, unlike the leading type-then-account pair.
    static QByteArray getBouncedCheque(int accountType, const QString& accountNo, const QString& pass,
                                       const QString& supplierAccountNumber, int supplierAccountNumberType,
                                       const QString& seri, const QString& serial,
                                       const QString& okPrice);  // 88
    // Same parameters as getSpecialChequeReport (118): type, account, PIN, series and serial.
    static QByteArray getBouncedChequeReport(int accountType, const QString& accountNo, const QString& pass,
                                             const QString& seri, const QString& serial);  // 90
    // Only the head values; the confirm step (94) adds chequebookType.
    static QByteArray getChequebookIssuanceRequest(int accountType, const QString& accountNo,
                                                   const QString& pass);  // 92
    // chequebookType is the only value beyond the head values.
    static QByteArray getChequebookIssuanceRequestConfirm(int accountType, const QString& accountNo,
                                                          const QString& pass,
                                                          const QString& chequebookType);  // 94
    // The PIN comes before the account, as in getChequeConfirm. closedPermission is an int, the
    // only non-string value after the type.
    static QByteArray getSpecialChequeConfirmInitialize(int accountType, const QString& pass,
                                                        const QString& accountNo, const QString& seri,
                                                        const QString& serial, const QString& okPrice,
                                                        const QString& okDate, const QString& nationalCode,
                                                        const QString& mobile, int closedPermission);  // 110
    // Parameter list identical to getSpecialChequeConfirmInitialize (110), so the same values can
    // be passed to both.
    static QByteArray getSpecialChequeConfirmFinalize(int accountType, const QString& pass,
                                                      const QString& accountNo, const QString& seri,
                                                      const QString& serial, const QString& okPrice,
                                                      const QString& okDate, const QString& nationalCode,
                                                      const QString& mobile, int closedPermission);  // 112
    // Account before PIN; the finalize step (116) takes the same values plus commisionFee.
    static QByteArray getSpecialChequeClosedInitialize(int accountType, const QString& accountNo,
                                                       const QString& pass, const QString& seri,
                                                       const QString& serial, const QString& amount);  // 114
    // commisionFee is the only value added over code 114.
    static QByteArray getSpecialChequeClosedFinalize(int accountType, const QString& accountNo,
                                                     const QString& pass, const QString& seri,
                                                     const QString& serial, const QString& amount,
                                                     const QString& commisionFee);  // 116
    // Same five keys as getBouncedChequeReport.
    static QByteArray getSpecialChequeReport(int accountType, const QString& accountNo, const QString& pass,
                                             const QString& seri, const QString& serial);  // 118
    // Edit and delete share these five keys. Their finalize steps (134, 138) both add chequeDate
    // and then amount.
    static QByteArray getSpecialChequeEditInitialize(int accountType, const QString& accountNo,
                                                     const QString& pass, const QString& seri,
                                                     const QString& serial);  // 132
    // chequeDate comes before amount, the reverse of no other step but worth keeping when adding
    // fields.
    static QByteArray getSpecialChequeEditFinalize(int accountType, const QString& accountNo,
                                                   const QString& pass, const QString& seri,
                                                   const QString& serial, const QString& chequeDate,
                                                   const QString& amount);  // 134
    // Same parameters as getSpecialChequeEditInitialize; only the code, 136, differs.
    static QByteArray getSpecialChequeDeleteInitialize(int accountType, const QString& accountNo,
                                                       const QString& pass, const QString& seri,
                                                       const QString& serial);  // 136
    // Same parameters as getSpecialChequeEditFinalize; only the code, 138, differs.
    static QByteArray getSpecialChequeDeleteFinalize(int accountType, const QString& accountNo,
                                                     const QString& pass, const QString& seri,
                                                     const QString& serial, const QString& chequeDate,
                                                     const QString& amount);  // 138

    // ---- Bills and loans --------------------------------------------------------------
    static QByteArray getBillPayment(int accountType, const QString& accountNO, const QString& pass,
                                     const QString& billIdentity, const QString& paymentIdentity,
                                     const QString& amount);                                      // 10
    // Returns QString and has the same parameters as getUserAccounts, under code 52.
    static QString getUserFacilities(const QString& pin, const CustomerInfosDTO& customerInfos);  // 52
    // Account before password; the finalize step (46) takes these four values plus three further
    // texts.
    static QByteArray getFacilitiesPayment(int accountType, const QString& accountNo, const QString& password,
                                           const QString& facilityIdentifier, const QString& price);  // 44
    // cntRctOrgUntCd, facilityTypeCd and intCustId come after the price, in that order.
    static QByteArray getFacilitiesPaymentFinalaize(int accountType, const QString& accountNo,
                                                    const QString& password,
                                                    const QString& facilityIdentifier, const QString& price,
                                                    const QString& cntRctOrgUntCd,
                                                    const QString& facilityTypeCd,
                                                    const QString& intCustId);  // 46
    // Regular payment (54) and its finalize step (56) take identical parameters, with fDate before
    // sDate in both.
    static QByteArray getRegularPayment(int accountType, const QString& accountNo, const QString& password,
                                        const QString& facilityIdentifier, const QString& price,
                                        const QString& fDate, const QString& sDate);  // 54
    // Parameter list identical to getRegularPayment.
    static QByteArray getRegularFacilitiesPaymentFinalaize(int accountType, const QString& accountNo,
                                                           const QString& password,
                                                           const QString& facilityIdentifier,
                                                           const QString& price, const QString& fDate,
                                                           const QString& sDate);  // 56
    // Takes no account or type, only the facility identifier and the PIN, and returns QString.
    static QString getRegularFacilitiesDelete(const QString& facilityIdentifier,
                                              const QString& password);  // 58
    // Writes its own head: the account padded to 10, and no card-prefix removal.
    static QString getRegularFacilitiesDeleteConfirm(const QString& facilityIdentifier,
                                                     const QString& regularNo, int accountType,
                                                     const QString& account,
                                                     const QString& password);  // 60

    // ---- Mobile top-up ----------------------------------------------------------------
    static QString getChargeBuy(int accountType, const QString& accountNo, const QString& password,
                                const QString& companyCode, const QString& chargeAmount);  // 40
    // Takes the same values as getChargeBuy, without chargeAmount.
    static QString getChargeBuyInquiry(int accountType, const QString& accountNo, const QString& password,
                                       const QString& companyCode);  // 42
    // Returns QByteArray, unlike codes 40 and 42; adds profileID before chargeAmount, with the
    // phone number last.
    static QByteArray getTopupChargeBuy(int accountType, const QString& accountNo, const QString& password,
                                        const QString& companyCode, const QString& profileID,
                                        const QString& chargeAmount, const QString& phoneNumber);  // 68

    // ---- Automatic mobile-charge payment ----------------------------------------------
    static QByteArray getBankpaymentChargeActivationRequest(int accountType, const QString& accountNo,
                                                            const QString& pass, const QString& companyCode,
                                                            const QString& simType, const QString& chargeType,
                                                            const QString& mobileNo, const QString& amount,
                                                            const QString& expireDate,
                                                            const QString& maxAmount);  // 96
    // Deactivation spans codes 98, 100 and 102. The first takes only the head values, the second
    // adds transNo, and the third adds the charge details after transNo.
    static QByteArray getBankpaymentChargeDeactivationInitialaize(int accountType, const QString& accountNo,
                                                                  const QString& pass);  // 98
    // transNo is the only value beyond the head.
    static QByteArray getBankpaymentChargeDeactivationConfirm(int accountType, const QString& accountNo,
                                                              const QString& pass,
                                                              const QString& transNo);  // 100
    // The charge details follow transNo in the same order as in activation (96): company, SIM
    // type, charge type, mobile, amount.
    static QByteArray getBankpaymentChargeDeactivationFinalaize(int accountType, const QString& accountNo,
                                                                const QString& pass, const QString& transNo,
                                                                const QString& companyCode,
                                                                const QString& simType,
                                                                const QString& chargeType,
                                                                const QString& mobileNo,
                                                                const QString& amount);  // 102
    // Editing follows the same three-code pattern as deactivation, at 104, 106 and 108.
    static QByteArray getBankpaymentChargeEditionInitialaize(int accountType, const QString& accountNo,
                                                             const QString& pass);  // 104
    // transNo is the only value beyond the head.
    static QByteArray getBankpaymentChargeEditionConfirm(int accountType, const QString& accountNo,
                                                         const QString& pass, const QString& transNo);  // 106
    // Like deactivation's finalize step, plus expireDate and maxAmount after the amount, in the
    // same order as activation (96).
    static QByteArray getBankpaymentChargeEditionFinalaize(int accountType, const QString& accountNo,
                                                           const QString& pass, const QString& transNo,
                                                           const QString& companyCode, const QString& simType,
                                                           const QString& chargeType, const QString& mobileNo,
                                                           const QString& amount, const QString& expireDate,
                                                           const QString& maxAmount);  // 108
    // requestType is the one int after the account type.
    static QByteArray getBankpaymentChargeReport(int accountType, const QString& accountNo,
                                                 const QString& pass, const QString& transactionNo,
                                                 int requestType);  // 122

    // ---- Automatic bill payment -------------------------------------------------------
    static QByteArray getBankpaymentBillActivationRequest(int accountType, const QString& accountNO,
                                                          const QString& pass, const QString& billId,
                                                          const QString& paymentTime,
                                                          const QString& expireDate,
                                                          const QString& maxAmount);  // 124
    // The confirm step (128) has a parameter order of its own. billType comes after billId,
    // companyCode sits between paymentTime and expireDate, and extraAmount comes last. Code 124
    // has none of billType, companyCode or extraAmount.
    static QByteArray getBankpaymentBillActivationRequestConfirm(
        int accountType, const QString& accountNO, const QString& pass, const QString& billId,
        const QString& billType, const QString& paymentTime, const QString& companyCode,
        const QString& expireDate, const QString& maxAmount, const QString& extraAmount);  // 128
    // reqNo follows billId.
    static QByteArray getBankpaymentBillReportRequest(int accountType, const QString& accountNO,
                                                      const QString& pass, const QString& billId,
                                                      const QString& reqNo);  // 130
};

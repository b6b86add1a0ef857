// The common head, and the requests of accounts, cards and transfers.
#include "messaging/GenerateMessage.h"

#include "messaging/RequestFrame.h"
#include "messaging/RequestLayout.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// The bank's own card prefix, which a type-5 (centralised) card does not send.
// Only a prefix at the front of a number longer than ten digits is one: a
// ten-digit number is already the card's own digits, even when they happen to
// begin with the same six, and the same six further on belong to the number.
constexpr auto kCardPrefix = u"601947";

// Example: "6019471234567890" (sixteen digits) comes back as "1234567890", while "6019471234" (ten
// digits) and "1234560194712345" come back unchanged. Only one copy of the prefix is removed,
// because mid(6) cuts the first six characters once. That 6 is the prefix's length and must change
// if kCardPrefix does.
QString withoutCardPrefix(const QString& number) {
    return number.size() > 10 && number.startsWith(kCardPrefix) ? number.mid(6) : number;
}

}  // namespace

// Builds the string-form head by plain concatenation, with no separators or padding, so every
// width comes from the values themselves. Example: code 2, PIN "1234", type 5 and account
// "6019471234567890" give "2" "4" "1234" "5" "1234567890", that is "24123451234567890". The code
// and the PIN length are written in decimal with as many digits as they need, so code 34 takes two
// characters and code 0 takes one.
QString GenerateMessage::getCommonPart(int code, const QString& pin, int accountType,
                                       const QString& account) {
    // Only type 5 is stripped; for any other type the account goes out as given, prefix included,
    // whatever its length.
    const QString headAccount = accountType == 5 ? withoutCardPrefix(account) : account;
    return QString::number(code) + QString::number(pin.size()) + pin + QString::number(accountType) +
           headAccount;
}

// ---- Accounts -------------------------------------------------------------------------

QString GenerateMessage::getUserAccounts(const QString& pin, const CustomerInfosDTO& /*customerInfos*/) {
    // customerInfos is not read. The head carries type 0 and the one-character account "0", so PIN
    // "1234" yields "04123400".
    return getCommonPart(0, pin, 0, u"0"_s);
}

QString GenerateMessage::getAccountBalance(const QString& account, const QString& userPass, int accType) {
    // Operation 2 is the bare head with nothing after it. The parameters come in account, PIN,
    // type order, not in getCommonPart's order.
    return getCommonPart(2, userPass, accType, account);
}

QByteArray GenerateMessage::getAccountLastTransaction(const QString& account, const QString& pass,
                                                      int accountSourceType) {
    // Unlike the string-form balance request, this one goes through RequestLayout::compose in the
    // counted form, with operation 48 and no fields after the head.
    return RequestLayout::compose(48, pass, accountSourceType, account);
}

QString GenerateMessage::getIBAN(const QString& account, const QString& userPass, int accType) {
    // Same head as getAccountBalance; only the operation code, 34, differs.
    return getCommonPart(34, userPass, accType, account);
}

QString GenerateMessage::getChangePassword(const QString& pin, const QString& newPassword) {
    // The head carries type 0 and ten zeros as the account, where getUserAccounts uses a single
    // "0". The new password follows in RequestFrame::variableText's form, and the result is still
    // a QString.
    return getCommonPart(14, pin, 0, u"0000000000"_s) + RequestFrame::variableText(newPassword);
}

// ---- Cards ----------------------------------------------------------------------------

QString GenerateMessage::getDisableTaveshCard(const QString& card, const QString& password,
                                              int accountSourceType) {
    // The card travels as the head's account, so with accountSourceType 5 getCommonPart drops the
    // bank prefix from it.
    return getCommonPart(16, password, accountSourceType, card);
}

QByteArray GenerateMessage::getSecondaryAccountList(const QString& card, int accountType,
                                                    const QString& accountNumber, const QString& password) {
    // The head carries accountNumber, not the card. The card goes as the one field after the head,
    // even though it is the first parameter.
    return RequestLayout::compose(62, password, accountType, accountNumber, {card});
}

QByteArray GenerateMessage::getSecondaryAccountConnectivity(const QString& card, int accountType,
                                                            const QString& accountNumber,
                                                            const QString& password,
                                                            const QString& accNumCom) {
    // Fields after the head: the card, then accNumCom.
    return RequestLayout::compose(64, password, accountType, accountNumber, {card, accNumCom});
}

QByteArray GenerateMessage::getSecondaryAccountConnectivityConfirm(const QString& card, int accountType,
                                                                   const QString& accountNumber,
                                                                   const QString& password,
                                                                   const QString& commisionFee,
                                                                   const QString& accNumCom) {
    // Fields after the head, in parameter order: the card, the commission fee, then accNumCom.
    return RequestLayout::compose(66, password, accountType, accountNumber, {card, commisionFee, accNumCom});
}

QByteArray GenerateMessage::getSecondaryAccountSeparation(const QString& card, int accountType,
                                                          const QString& accountNumber,
                                                          const QString& password) {
    // Same head and field as getSecondaryAccountList; only the code, 120, differs.
    return RequestLayout::compose(120, password, accountType, accountNumber, {card});
}

// ---- Transfers ------------------------------------------------------------------------

QByteArray GenerateMessage::getAccountTransfer(int code, int accountSourceType, int accountDestinationType,
                                               const QString& password, const QString& srcAccount,
                                               const QString& desAccount, const QString& price,
                                               const QString& cvv2, const QString& internetPass,
                                               const QString& payerID) {
    // The destination is padded by 10 minus its length as passed, so a type-5
    // card loses its prefix and keeps the ten digits after it. Anything that
    // still falls short of ten digits, or runs past them, is refused by the layout.
    const QString stripped = accountDestinationType == 5 ? withoutCardPrefix(desAccount) : desAccount;
    // The stripped text passes through Utility::persianToEnglishDigit before padding. Example: a
    // non-card "12345678" gets a pad count of 10 - 8 = 2 with "0" as the fill. A sixteen-digit
    // type-5 card is stripped to ten digits but still gets a count of 10 - 16 = -6.
    const QString destination = Utility::paddingString(Utility::persianToEnglishDigit(stripped),
                                                       10 - int(desAccount.size()), u"0"_s, true);
    // Codes 28 and 8 select their own layouts. Any other code, 26 or not, takes layout 26, yet
    // build still writes the code passed in, so code 30 would go out as 30 in layout 26's shape.
    const RequestLayout* layout = RequestLayout::forCode(code == 28 || code == 8 ? code : 26);
    // The same six-value list, destination type first, goes to whichever layout was picked.
    return layout->build(
        code, password, accountSourceType, srcAccount,
        {accountDestinationType, destination, price, cvv2, internetPass, payerID});
}

QByteArray GenerateMessage::getAccountTransferDexal(int code, int accountSourceType,
                                                    int /*accountDestinationType*/, const QString& password,
                                                    const QString& srcAccount, const QString& desAccount,
                                                    const QString& price, const QString& cvv2,
                                                    const QString& internetPass, const QString& payerID,
                                                    const QString& dexalCHKDGTNumber,
                                                    const QString& dexalCHKDGTTime) {
    // Only 174 gets the seven-field layout. Any other code is built with layout 172 under the code
    // passed in and sends only desAccount, price and payerID, so cvv2, internetPass and both
    // check-digit values are dropped. Unlike in getAccountTransfer, the destination is neither
    // stripped of the card prefix nor padded.
    if (code == 174)
        return RequestLayout::forCode(174)->build(
            code, password, accountSourceType, srcAccount,
            {desAccount, price, cvv2, internetPass, dexalCHKDGTNumber, dexalCHKDGTTime, payerID});
    return RequestLayout::forCode(172)->build(code, password, accountSourceType, srcAccount,
                                              {desAccount, price, payerID});
}

QByteArray GenerateMessage::getBankName(const QString& bankCode, const QString& pass) {
    // Built by hand on RequestFrame rather than through RequestLayout. Every append must come
    // after startCounted and before finishCounted, whose result is returned.
    QByteArray out = RequestFrame::startCounted(252, QString());
    // The PIN length goes as one byte whose value is pass.size(), not as decimal text as in
    // getCommonPart; the PIN digits follow it.
    RequestFrame::appendByte(out, int(pass.size()));
    RequestFrame::appendDigits(out, pass);
    // The bank code has no length of its own and is the last field appended.
    RequestFrame::appendDigits(out, bankCode);
    return RequestFrame::finishCounted(out);
}

QByteArray GenerateMessage::getPayaTransfer(int sourceType, const QString& sourceAccountNum,
                                            const QString& iban, const QString& password,
                                            const QString& amount, const QString& payaDate,
                                            const QString& payerID) {
    // Fields after the head: IBAN, amount, Paya date, payer ID.
    return RequestLayout::compose(70, password, sourceType, sourceAccountNum,
                                  {iban, amount, payaDate, payerID});
}

QByteArray GenerateMessage::getPayaConfirm(int sourceType, const QString& sourceAccountNum,
                                           const QString& iban, const QString& password,
                                           const QString& amount, const QString& payaDate,
                                           const QString& payerID, const QString& name) {
    // On the wire, name follows the IBAN and comes ahead of the amount, although it is the last
    // parameter.
    return RequestLayout::compose(72, password, sourceType, sourceAccountNum,
                                  {iban, name, amount, payaDate, payerID});
}

QByteArray GenerateMessage::getPayaCancel(int sourceType, const QString& sourceAccountNum,
                                          const QString& password) {
    // Head only, with no fields after it.
    return RequestLayout::compose(74, password, sourceType, sourceAccountNum);
}

QByteArray GenerateMessage::getPayaCancelConfirm(int sourceType, const QString& sourceAccountNum,
                                                 const QString& password, const QString& transactionNo,
                                                 const QString& orderID) {
    // Fields after the head: the transaction number, then the order ID.
    return RequestLayout::compose(76, password, sourceType, sourceAccountNum, {transactionNo, orderID});
}

QByteArray GenerateMessage::getPayaCancelFinal(int sourceType, const QString& sourceAccountNum,
                                               const QString& password, const QString& iban,
                                               const QString& amount, const QString& date,
                                               const QString& orderID) {
    // Same order as the Paya transfer (70), with orderID in the place of payerID: IBAN, amount,
    // date, order ID.
    return RequestLayout::compose(78, password, sourceType, sourceAccountNum, {iban, amount, date, orderID});
}

QByteArray GenerateMessage::getCardlessWithdrawRequest(int sourceType, const QString& sourceAccountNum,
                                                       const QString& password, const QString& amount,
                                                       const QString& ePass, const QString& otp,
                                                       const QString& mobileNumber) {
    // Fields after the head, in parameter order: amount, ePass, OTP, mobile number.
    return RequestLayout::compose(80, password, sourceType, sourceAccountNum,
                                  {amount, ePass, otp, mobileNumber});
}

QByteArray GenerateMessage::getCardlessWithdrawConfirmRequest(int sourceType, const QString& sourceAccountNum,
                                                              const QString& password, const QString& amount,
                                                              const QString& pin, const QString& epass,
                                                              const QString& otp,
                                                              const QString& mobileNumber) {
    // On the wire pin comes before amount, the reverse of their parameter order.
    return RequestLayout::compose(82, password, sourceType, sourceAccountNum,
                                  {pin, amount, epass, otp, mobileNumber});
}

QByteArray GenerateMessage::getCardlessWithdrawCancelRequest(const QString& requestNo,
                                                             const QString& password) {
    // No source account is taken: the head carries type 0 and ten zeros, as in getChangePassword,
    // and the request number is the only field.
    return RequestLayout::compose(84, password, 0, u"0000000000"_s, {requestNo});
}

QByteArray GenerateMessage::getCardlessWithdrawCancelConfirm(
    int sourceType, const QString& sourceAccountNum, const QString& password, const QString& requestNo,
    const QString& amount, const QString& activationTime, const QString& activationDate,
    const QString& expireTime, const QString& expireDate, const QString& logId, const QString& serviceId,
    const QString& mobileNo) {
    // The request number and amount come first, then the four date and time texts, then the log
    // ID, service ID and mobile number.
    return RequestLayout::compose(86, password, sourceType, sourceAccountNum,
                                  {requestNo, amount, activationDate, activationTime, expireDate, expireTime,
                                   logId, serviceId, mobileNo});
}

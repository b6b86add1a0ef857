// The demo bank answers with what the customer sent, where a real bank
// would: each case builds a request with the client's own builder, sends it
// to the bank on loopback and reads the answer with the client's own reply
// reader, as the receipt or confirmation screen would.
#include <functional>

#include "MessagingTestSupport.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "replies/BankPaymentActivationReceiptDAO.h"
#include "replies/BankpaymentBillActivationFinalizeDAO.h"
#include "replies/BankpaymentBillActivationReceiptDAO.h"
#include "replies/BankpaymentBillReportReceiptDAO.h"
#include "replies/BankpaymentChargeEditionReceiptDAO.h"
#include "replies/FacilityConfirmDAO.h"
#include "replies/FacilityPaymentRecieptDAO.h"
#include "replies/GetIBANRecieptDAO.h"
#include "replies/PayaCancelConfirmDAO.h"
#include "replies/PayaCancelReceiptDAO.h"
#include "replies/PayaConfirmDAO.h"
#include "replies/PayaReceiptDAO.h"
#include "replies/TransferConfirmDAO.h"
#include "replies/TransferReceiptDAO.h"
#include "util/Utility.h"

namespace {

// PIN passed to every request builder in this file; the receipts read no PIN back, so it only has
// to be what the bank accepts for the registered user.
const QString kPin = QStringLiteral("1234");
// Destination IBAN for the Paya inquiry and receipt: 24 digits with no "IR" prefix, in the form
// the Paya builders take.
const QString kIban = QStringLiteral("120170000000012345678901");

// A request as the screens send it: the string form or the counted bytes.
struct Sent {
    // Filled when the builder returns the string form (the IBAN request); it is then sent as Req's
    // first argument and `bytes` stays empty.
    QString text;
    // Filled when the builder returns counted bytes (every other case here); it is then sent as
    // Req's third argument and `text` stays empty.
    QByteArray bytes;
};

// One row of the table the test walks: a name for the failure trace, the operation code given to
// Req, how to build the request, and how to read the answer.
struct EchoCase {
    const char* name;
    // Operation code passed to GPRS().Req together with the request; it matches the op each
    // builder is given.
    int op;
    std::function<Sent()> request;
    // Reads the answer (the held reply text, or the archived reply) and
    // checks what the customer sent came back.
    std::function<void(const QString& held, const CommonResponseDTO& archived)> check;
};

// An IBAN's 24 digits after "IR" are valid when the whole, "IR" moved to the
// end as 18 27, leaves 1 divided by 97.
bool ibanValid(const QString& digits) {
    // Remainder so far, reduced mod 97 after every digit, so it stays below 97 and never
    // overflows: 96 followed by the digit 9 gives 969, and 969 % 97 = 96.
    int rest = 0;
    // Moves the two leading check digits behind the "1827" that stands for IR, so the country part
    // and check digits come last, as the mod-97 check needs.
    for (QChar c : digits.mid(2) + QStringLiteral("1827") + digits.left(2))
        rest = (rest * 10 + c.digitValue()) % 97;
    // Length is checked only after the loop, so a string of the wrong length still runs through
    // the loop but is always refused.
    return digits.size() == 24 && rest == 1;
}

}  // namespace

// Plain alias of GatewayTest; its bank_ is the loopback bank whose received() list is checked
// after each request.
class DemoBankEchoTest : public GatewayTest {};

// Every case runs against one registered user, in order, inside this single test; SCOPED_TRACE
// names the failing case.
TEST_F(DemoBankEchoTest, RepliesCarryWhatTheCustomerSent) {
    registerTestUser();
    // Builds a Tavesh transfer from a source account to the fixed destination 0200300400 for 1205;
    // only op, type, source and payer id vary between cases.
    const auto transfer = [](int op, int type, const char* source, const char* payer) {
        // Transfer builders return counted bytes, so the string form is left empty.
        return Sent{QString(),
                    GenerateMessage::getAccountTransfer(op, type, 1, kPin, QString::fromLatin1(source),
                                                        QStringLiteral("0200300400"), QStringLiteral("1205"),
                                                        QStringLiteral("123"), QStringLiteral("5678"),
                                                        QString::fromLatin1(payer))};
    };
    // Confirmations are read from the held reply text rather than the archive, since a first-step
    // reply is not archived.
    const auto confirmOf = [](const QString& held) { return TransferConfirmDAO::getTransferConfirm(held); };
    const QList<EchoCase> cases = {
        {"Tavesh inquiry with a payer id", 26, [&] { return transfer(26, 1, "0100200300", "12345"); },
         [&](const QString& held, const CommonResponseDTO&) {
             const auto r = confirmOf(held);
             EXPECT_TRUE(r.readWhole);
             // The payer id sent in Latin digits comes back in Persian digits in the confirmation,
             // but in Latin digits in the receipt.
             EXPECT_EQ(r.payerID, QStringLiteral("۱۲۳۴۵"));
             EXPECT_EQ(r.transferType, 0);
             EXPECT_EQ(r.amount, QStringLiteral("1205"));
             // The confirmation yields the destination without its leading zero: 0200300400 was
             // sent, 200300400 is expected.
             EXPECT_EQ(r.destinationAccountNumber, QStringLiteral("200300400"));
         }},
        {"Tavesh inquiry without a payer id: the source picks the transfer type", 26,
         [&] { return transfer(26, 2, "0200300400", ""); },
         [&](const QString& held, const CommonResponseDTO&) {
             const auto r = confirmOf(held);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.payerID, QString());
             // An empty payer id reads back as a null QString, and this source is expected to give
             // transfer type 1 where the first case expects 0.
             EXPECT_EQ(r.transferType, 1);
         }},
        {"Tavesh inquiry answered with 7", 26, [&] { return transfer(26, 4, "0400500600", "67890"); },
         [&](const QString& held, const CommonResponseDTO&) {
             const auto r = confirmOf(held);
             // With type 4 from 0400500600, the confirmation carries command 7 and is still read
             // whole.
             EXPECT_EQ(r.command, 7);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.payerID, QStringLiteral("۶۷۸۹۰"));
         }},
        {"Tavesh receipt (28)", 28, [&] { return transfer(28, 1, "0100200300", "12345"); },
         [&](const QString&, const CommonResponseDTO& reply) {
             const auto r = TransferReceiptDAO::getTransferReciept(reply);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.payerID, QStringLiteral("12345"));
             EXPECT_EQ(r.amount, QStringLiteral("1205"));
         }},
        {"Tavesh receipt (8)", 8, [&] { return transfer(8, 4, "0400500600", "67890"); },
         [&](const QString&, const CommonResponseDTO& reply) {
             // Op 8 is read by the same receipt reader as op 28.
             EXPECT_EQ(TransferReceiptDAO::getTransferReciept(reply).payerID, QStringLiteral("67890"));
         }},
        {"Tavesh receipt without a payer id", 28, [&] { return transfer(28, 1, "0100200300", ""); },
         [&](const QString&, const CommonResponseDTO& reply) {
             EXPECT_EQ(TransferReceiptDAO::getTransferReciept(reply).payerID, QString());
         }},
        {"Dexal inquiry with a payer id", 172,
         [] {
             // At inquiry the Dexal builder gets empty strings for the fields that only the
             // receipt request fills.
             return Sent{QString(), GenerateMessage::getAccountTransferDexal(
                                        172, 5, 0, kPin, QStringLiteral("6019471234567890"),
                                        QStringLiteral("6037991234567890"), QStringLiteral("70000"),
                                        QString(), QString(), QStringLiteral("12345"), QString(), QString())};
         },
         [&](const QString& held, const CommonResponseDTO&) {
             const auto r = confirmOf(held);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.payerID, QStringLiteral("۱۲۳۴۵"));
             EXPECT_EQ(r.amount, QStringLiteral("70000"));
         }},
        {"Dexal receipt with a payer id", 174,
         [] {
             return Sent{
                 QString(),
                 GenerateMessage::getAccountTransferDexal(
                     174, 5, 0, kPin, QStringLiteral("6019471234567890"), QStringLiteral("6037991234567890"),
                     QStringLiteral("70000"), QStringLiteral("123"), QStringLiteral("5678"),
                     QStringLiteral("12345"), QStringLiteral("123456"), QStringLiteral("101530"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = TransferReceiptDAO::getTransferReciept(reply);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.payerID, QStringLiteral("12345"));
         }},
        {"IBAN of the account asked for", 34,
         [] {
             // getIBAN returns the string form, so this is the one case that fills `text`.
             return Sent{GenerateMessage::getIBAN(QStringLiteral("0001234567"), kPin, 0), QByteArray()};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = GetIBANRecieptDAO::getIBANReciept(reply);
             // Converting Persian digits and dropping "IR" leaves the 24 digits ibanValid expects;
             // the account asked for must appear inside them.
             const QString digits = Utility::persianToEnglishDigit(r.ibanNumber).remove(QStringLiteral("IR"));
             EXPECT_TRUE(digits.contains(QStringLiteral("0001234567"))) << digits.toStdString();
             EXPECT_TRUE(ibanValid(digits)) << digits.toStdString();
         }},
        {"Paya inquiry from any source keeps the payer id", 70,
         [] {
             return Sent{QString(),
                         GenerateMessage::getPayaTransfer(2, QStringLiteral("0200300400"), kIban, kPin,
                                                          QStringLiteral("3000000"), QStringLiteral("050101"),
                                                          QStringLiteral("000000000000000123"))};
         },
         [](const QString& held, const CommonResponseDTO&) {
             const auto r = PayaConfirmDAO::getPayaConfirm(held);
             EXPECT_TRUE(r.readWhole);
             // payerID is optional here; "(none)" lets a missing id fail with readable text
             // instead of comparing against an empty value.
             EXPECT_EQ(r.payerID.value_or(QStringLiteral("(none)")), QStringLiteral("123"));
         }},
        {"Paya receipt: the owner's name confirmed and the payer id", 72,
         [] {
             return Sent{QString(),
                         GenerateMessage::getPayaConfirm(
                             2, QStringLiteral("0200300400"), kIban, kPin, QStringLiteral("3000000"),
                             QStringLiteral("050101"), QStringLiteral("000000000000000123"),
                             Utility::getUnicodeSendNameFormat(QStringLiteral("ALI")))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             // The receipt carries the owner's name, sent through getUnicodeSendNameFormat, and it
             // must read back as plain "ALI".
             const auto r = PayaReceiptDAO::getPayaReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.ownerName, QStringLiteral("ALI"));
             EXPECT_EQ(r.payerID.value_or(QStringLiteral("(none)")), QStringLiteral("123"));
         }},
        {"Paya cancellation: the order asked for", 76,
         [] {
             return Sent{QString(), GenerateMessage::getPayaCancelConfirm(
                                        1, QStringLiteral("0100200300"), kPin,
                                        QStringLiteral("0001234567890123405"), QStringLiteral("000000555"))};
         },
         [](const QString& held, const CommonResponseDTO&) {
             const auto r = PayaCancelConfirmDAO::getPayaConfirm(held);
             EXPECT_TRUE(r.readWhole);
             // Only the last three digits are compared, because the order id "000000555" is sent
             // padded and the reply's digits may be Persian.
             EXPECT_EQ(Utility::persianToEnglishDigit(r.OrderID).right(3), QStringLiteral("555"));
         }},
        {"Paya cancellation receipt: the transfer cancelled", 78,
         [] {
             return Sent{QString(), GenerateMessage::getPayaCancelFinal(
                                        1, QStringLiteral("0100200300"), kPin,
                                        QStringLiteral("990170000000098765432101"), QStringLiteral("4500000"),
                                        QStringLiteral("050101"), QStringLiteral("000000555"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = PayaCancelReceiptDAO::getPayaCancelReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             // The cancelled IBAN may come back with extra characters and Persian digits, so after
             // conversion it is only checked to be contained.
             EXPECT_TRUE(
                 Utility::persianToEnglishDigit(r.iBan).contains(QStringLiteral("990170000000098765432101")))
                 << r.iBan.toStdString();
             EXPECT_EQ(r.amount, QStringLiteral("4500000"));
         }},
        {"loan instalment: the parts add up to the amount paid", 46,
         [] {
             return Sent{QString(),
                         GenerateMessage::getFacilitiesPaymentFinalaize(
                             1, QStringLiteral("0100200300"), kPin, QStringLiteral("000000000000012345"),
                             QStringLiteral("1205"), QStringLiteral("000123"), QStringLiteral("000045"),
                             QStringLiteral("000789"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = FacilityPaymentRecieptDAO::getChargeConfirmReciept(reply);
             EXPECT_TRUE(r.readWhole);
             EXPECT_EQ(r.facilityAmount, QStringLiteral("1205"));
             // The amount paid, 1205, is expected back split into 241 and 964; 241 + 964 = 1205.
             EXPECT_EQ(r.gainAmount, QStringLiteral("241"));
             EXPECT_EQ(r.realAmount, QStringLiteral("964"));
         }},
        {"loan instalment inquiry: the amount asked", 44,
         [] {
             return Sent{QString(), GenerateMessage::getFacilitiesPayment(
                                        1, QStringLiteral("0100200300"), kPin,
                                        QStringLiteral("000000000000012345"), QStringLiteral("1205"))};
         },
         [](const QString& held, const CommonResponseDTO&) {
             const auto r = FacilityConfirmDAO::getFacilityConfirm(held);
             // The inquiry amount may come back with Persian digits and thousands separators, so
             // both are stripped before comparing to what was sent.
             EXPECT_EQ(Utility::persianToEnglishDigit(r.amount).remove(QLatin1Char(',')),
                       QStringLiteral("1205"));
         }},
        {"automatic charge with a maximum", 96,
         [] {
             return Sent{QString(),
                         GenerateMessage::getBankpaymentChargeActivationRequest(
                             1, QStringLiteral("0100200300"), kPin, QStringLiteral("935"),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("9351234567"),
                             QStringLiteral("50000"), QStringLiteral("050631"), QStringLiteral("200000"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             // A maximum of "200000" must come back as a present optional value.
             EXPECT_EQ(r.maxChargeAmount, std::optional<QString>(QStringLiteral("200000")));
             EXPECT_EQ(r.chargeAmount, QStringLiteral("50000"));
         }},
        {"automatic charge without a maximum", 96,
         [] {
             return Sent{QString(),
                         GenerateMessage::getBankpaymentChargeActivationRequest(
                             2, QStringLiteral("0200300400"), kPin, QStringLiteral("935"),
                             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("9351234567"),
                             QStringLiteral("0"), QStringLiteral("000000"), QStringLiteral("0"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             // With the maximum sent as "0" and the date as zeros, the receipt must report no
             // maximum (nullopt) rather than "0".
             EXPECT_EQ(r.maxChargeAmount, std::nullopt);
         }},
        {"automatic charge edited", 108,
         [] {
             return Sent{QString(), GenerateMessage::getBankpaymentChargeEditionFinalaize(
                                        2, QStringLiteral("0200300400"), kPin, QStringLiteral("000000000031"),
                                        QStringLiteral("935"), QStringLiteral("1"), QStringLiteral("0"),
                                        QStringLiteral("9351234567"), QStringLiteral("0"),
                                        QStringLiteral("050631"), QStringLiteral("300000"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             // value_or(QString()) turns a missing maximum into an empty string, which fails
             // against "300000".
             EXPECT_EQ(r.maxAmount.value_or(QString()), QStringLiteral("300000"));
         }},
        {"automatic bill payment inquiry", 124,
         [] {
             return Sent{QString(),
                         GenerateMessage::getBankpaymentBillActivationRequest(
                             1, QStringLiteral("0100200300"), kPin, QStringLiteral("0000012345628"),
                             QStringLiteral("5"), QStringLiteral("050631"), QStringLiteral("0"))};
         },
         [](const QString& held, const CommonResponseDTO&) {
             const auto r = BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(held);
             EXPECT_TRUE(r.readWhole);
             // The last argument "0" must come back as no maximum.
             EXPECT_EQ(r.maxAmount, std::nullopt);
         }},
        {"automatic bill payment report by tracking number", 130,
         [] {
             return Sent{QString(), GenerateMessage::getBankpaymentBillReportRequest(
                                        0, QStringLiteral("0000000000"), kPin,
                                        QStringLiteral("0000000000000"), QStringLiteral("000000777777"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(reply);
             EXPECT_TRUE(r.readWhole);
             // Reported by tracking number with an all-zero bill id, the reply echoes the tracking
             // number and supplies the bill id.
             EXPECT_EQ(r.reqNo, QStringLiteral("000000777777"));
             EXPECT_EQ(r.billId, QStringLiteral("0000012345628"));
         }},
        {"automatic bill payment report by bill", 130,
         [] {
             return Sent{QString(), GenerateMessage::getBankpaymentBillReportRequest(
                                        0, QStringLiteral("0000000000"), kPin,
                                        QStringLiteral("0000087654322"), QStringLiteral("000000000000"))};
         },
         [](const QString&, const CommonResponseDTO& reply) {
             const auto r = BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(reply);
             // Reported by bill id with an all-zero tracking number, the reply echoes the bill id
             // and supplies a tracking number.
             EXPECT_EQ(r.billId, QStringLiteral("0000087654322"));
             EXPECT_EQ(r.reqNo, QStringLiteral("000012345678"));
         }},
    };
    for (const EchoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case, since the held-or-archived decision after the request reads
        // Globals::pendingCommand, which a previous case may have left set.
        Globals::reset();
        // Taken before sending, so an archived reply can be checked to add exactly one row.
        const int archived = archiveCount();
        const Sent sent = c.request();
        // A case must fill at least one form of the request, or Req would be asked to send
        // nothing.
        ASSERT_FALSE(sent.text.isEmpty() && sent.bytes.isEmpty());
        ASSERT_TRUE(GPRS().Req(sent.text, c.op, sent.bytes));
        // bank_->received() lists what the loopback bank took in; the last entry is this case's
        // request, and its layout must have matched what the bank expects for that op.
        const auto seen = bank_->received();
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_TRUE(seen.last().layoutMatched);
        // A first-step reply is held for its confirmation; any other is archived.
        const bool held = !Globals::pendingCommand().isEmpty();
        if (!held) {
            ASSERT_EQ(archiveCount(), archived + 1);
        }
        // Each check gets one real input: held cases get the pending text and a default reply,
        // archived cases get an empty string and the newest archived reply.
        c.check(held ? Globals::pendingCommand() : QString(), held ? CommonResponseDTO() : newestReply());
    }
}

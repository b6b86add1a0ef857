// Tavesh and Dexal transfer replies.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/TransferConfirmDAO.h"
#include "replies/TransferReceiptDAO.h"

using namespace replytest;

namespace {
// "محمد رضواني" in the wire code of names, padded to the field with blanks.
const QString kOwner = U(u"\u0645\u062D\u0645\u062F \u0631\u0636\u0648\u0627\u0646\u064A");
const char kOwner25[] = "R8RA=CHT1SV00000000000000";
}  // namespace

// Confirmations are parsed from the raw text rather than through archived, so command, account
// types and numbers all sit on the wire. "70250000" is seven characters, 0250000, which read as
// 250000. The date and time arrive as one ten-character field.
TEST(TransferReplies, Confirm7) {
    using R = TransferConfirmDTO;
    run<R>({"confirmation 7",
            {TXT("", checkDigit, ""), TXT("", cvv2, ""), TXT("", ePass, ""), NUM("70", command, "7"),
             NUM("1", sourceAccountType, "1"), TXT("0000012345", sourceAccountNumber, "12345"),
             NUM("1", destinationAccountType, "1"), TXT("0000067890", destinationAccountNumber, "67890"),
             TXT(kOwner25, destinationAccountName, kOwner), TXT("70250000", amount, "250000"),
             TXT("00500", comissionFee, "500"), TXT("0305121230", reciveDateTime, "0305121230"),
             // The transfer type is the first digit of the payer identifier.
             NUM("1", transferType, "1"),
             fullOnly(TXT("00000000000012345", payerID, persian("100000000000012345")))},
            [](const QString& t) { return TransferConfirmDAO::getTransferConfirm(t); }});
}

// Code 27, sent as "1B", has no date and time on the wire, so reciveDateTime stays empty. The
// all-zero fee "00000" reads as empty, and "3900" is three characters yielding 900. The
// destination type 4 is read as it stands.
TEST(TransferReplies, Confirm27) {
    using R = TransferConfirmDTO;
    run<R>(
        {"confirmation 27",
         {TXT("", reciveDateTime, ""), NUM("1B", command, "27"), NUM("2", sourceAccountType, "2"),
          TXT("0000012345", sourceAccountNumber, "12345"), NUM("4", destinationAccountType, "4"),
          TXT("0000067890", destinationAccountNumber, "67890"), TXT(kOwner25, destinationAccountName, kOwner),
          TXT("3900", amount, "900"), TXT("00000", comissionFee, ""), NUM("0", transferType, "0"),
          fullOnly(TXT("000=0000000054321", payerID, persian("54321")))},
         [](const QString& t) { return TransferConfirmDAO::getTransferConfirm(t); }});
}

// "AD" is code 173, which has the Dexal layout. The source becomes a card number: 601947 followed
// by "0012345678" without its leading zeros. The destination type is not on the wire and reads as
// 0. The fee is computed, not read.
TEST(TransferReplies, DexalConfirm173) {
    using R = TransferConfirmDTO;
    // The 2.5 in the fee formula matches the amount 25000000 counted in tens of millions, just as
    // 1.5 matches 15000000 in LayoutByCode.
    run<R>({"Dexal confirmation 173",
            {NUM("AD", command, "173"), NUM("3", sourceAccountType, "3"),
             TXT("0012345678", sourceAccountNumber, "60194712345678"), NUM("", destinationAccountType, "0"),
             TXT("0006104337123456789", destinationAccountNumber, "6104337123456789"),
             TXT(kOwner25, destinationAccountName, kOwner), TXT("825000000", amount, "25000000"),
             // 3000 + 2000 x round(2.5), halves away from zero.
             TXT("", comissionFee, "9000"), TXT("123456", checkDigit, "123456"),
             TXT("101010", checkDigitTime, "101010"), NUM("0", transferType, "0"),
             fullOnly(TXT("00000000000000000", payerID, ""))},
            [](const QString& t) { return TransferConfirmDAO::getTransferConfirm(t); }});
}

// Receipt 9 comes through archived, so command, source type, source number, date and time are
// expected from the header. The destination number keeps its leading zeros here, unlike in the
// confirmation.
TEST(TransferReplies, Receipt9) {
    using R = TransferReceiptDTO;
    run<R>({"receipt 9",
            {NUM("", command, "9"), NUM("", sourceAccountType, "1"), TXT("", sourceAccountNumber, "12345"),
             TXT("", reciveDate, "040315"), TXT("", reciveTime, "0942"),
             NUM("2", destinationAccountType, "2"), TXT("0000067890", destinationAccountNumber, "0000067890"),
             TXT(kOwner25, destinationAccountName, kOwner), TXT("70250000", amount, "250000"),
             TXT("00500", comissionFee, "500"), TXT("000000=12345", transactionNumber, "12345"),
             TXT("030512", actionDate, "030512"), TXT("1230", actionTime, "1230"),
             fullOnly(TXT("000000000000054321", payerID, "54321"))},
            [](const QString& p) {
                return TransferReceiptDAO::getTransferReciept(archived(9, 1, "0000012345", p));
            }});
}

// The source card 60194712345678 is built from the header's "0012345678" and type 3. The
// destination keeps all nineteen characters with their zeros. The fee of 250 matches the own-card
// fee in LayoutByCode.
TEST(TransferReplies, DexalReceipt175) {
    using R = TransferReceiptDTO;
    run<R>({"Dexal receipt 175",
            {NUM("", command, "175"), NUM("", sourceAccountType, "3"),
             TXT("", sourceAccountNumber, "60194712345678"), NUM("", destinationAccountType, "0"),
             TXT("0006019470123456789", destinationAccountNumber, "0006019470123456789"),
             TXT(kOwner25, destinationAccountName, kOwner), TXT("590000", amount, "90000"),
             // The destination is one of the bank's own cards.
             TXT("", comissionFee, "250"), TXT("000012345678", transactionNumber, "12345678"),
             TXT("030512", actionDate, "030512"), TXT("1230", actionTime, "1230"),
             fullOnly(TXT("", payerID, ""))},
            [](const QString& p) {
                return TransferReceiptDAO::getTransferReciept(archived(175, 3, "0012345678", p));
            }});
}

// The optional payer identifier: read when 18 characters remain, else "".
TEST(TransferReplies, PayerIdentifier) {
    // Receipt payload up to the optional identifier: destination type, destination number, name,
    // amount 900, fee 500, transaction number, date and time.
    const QString head9 = QStringLiteral(
        "2"
        "0000067890"
        "R8RA=CHT1SV00000000000000"
        "3900"
        "00500"
        "000000012345"
        "030512"
        "1230");
    // A code-7 confirmation without its transfer type; the first character of the tail supplies
    // it.
    const QString head7 = QStringLiteral(
        "70"
        "1"
        "0000012345"
        "1"
        "0000067890"
        "R8RA=CHT1SV00000000000000"
        "3900"
        "00500"
        "0305121230");
    struct Row {
        const char* title;
        QString tail;
        QString receipt;  // payerID of reply 9
        QString confirm;  // payerID of reply 7
    };
    // A 17-character tail is one short, so the receipt leaves the identifier empty, and eighteen
    // zeros also read as empty. Four zeros after 18 characters do not stop the read. In the
    // confirmation the first tail character is both the transfer type and the first digit of the
    // identifier, so the 18-character tail gives persian("12345") once the leading zeros go.
    const Row rows[] = {
        {"none", "", "", ""},
        {"17 characters", "00000000000012345", "", ""},
        {"18 characters", "000000000000012345", "12345", persian("12345")},
        {"eighteen zeros", "000000000000000000", "", ""},
        {"18 and the zero fill",
         "000000000000012345"
         "0000",
         "12345", persian("12345")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto receipt =
            TransferReceiptDAO::getTransferReciept(archived(9, 1, "0000012345", head9 + row.tail));
        EXPECT_TRUE(receipt.readWhole);
        EXPECT_EQ(receipt.payerID, row.receipt);
        const auto confirm = TransferConfirmDAO::getTransferConfirm(head7 + row.tail);
        EXPECT_EQ(confirm.payerID, row.confirm);
        EXPECT_EQ(confirm.readWhole,
                  !row.tail.isEmpty());  // the transfer type stands where the identifier begins
    }
}

// Codes other than 173 / 175 have the account layout; the Dexal fee follows
// the destination card without its leading zeros.
TEST(TransferReplies, LayoutByCode) {
    // Dexal fields after command, source type and source: destination, name, amount 15000000,
    // check digit, check digit time, and transfer type 0.
    const QString dexal = QStringLiteral(
        "0006019470000000001"
        "R8RA=CHT1SV00000000000000"
        "815000000"
        "111111"
        "222222"
        "0");
    // "AD" is 173 and "3" the source type. The source "0000000001" becomes 6019471: the prefix,
    // then the digits without their leading zeros. The destination starts with 601947, which gives
    // the own-card fee of 250.
    const auto own = TransferConfirmDAO::getTransferConfirm("AD30000000001" + dexal);
    EXPECT_TRUE(own.readWhole);
    EXPECT_EQ(own.destinationAccountNumber, QStringLiteral("6019470000000001"));
    EXPECT_EQ(own.comissionFee, QStringLiteral("250"));
    EXPECT_EQ(own.sourceAccountNumber, QStringLiteral("6019471"));

    // replace(3, 6, "610433") overwrites the six characters after the three leading zeros, so the
    // destination becomes 6104330000000001. The fee then follows the amount: 3000 + 2000 x
    // round(1.5) = 7000.
    const auto other =
        TransferConfirmDAO::getTransferConfirm("AD30000000001" + QString(dexal).replace(3, 6, "610433"));
    EXPECT_EQ(other.comissionFee, QStringLiteral("7000"));  // 3000 + 2000 x round(1.5)

    // "1A" (26) is no transfer code; it is read with the account layout.
    const QString account = QStringLiteral(
        "1"
        "0000067890"
        "R8RA=CHT1SV00000000000000"
        "3900"
        "00500"
        "0");
    // Command 26, source type 1 and source 0000012345 are followed by the account layout, so
    // "3900" yields the amount 900 and the source reads as 12345.
    const auto odd = TransferConfirmDAO::getTransferConfirm("1A10000012345" + account);
    EXPECT_TRUE(odd.readWhole);
    EXPECT_EQ(odd.command, 26);
    EXPECT_EQ(odd.amount, QStringLiteral("900"));
    EXPECT_EQ(odd.sourceAccountNumber, QStringLiteral("12345"));
}

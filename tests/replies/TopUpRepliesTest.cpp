// Mobile top-up replies.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/ChargeBuyRecieptDAO.h"
#include "replies/ChargeBuyTopUpRecieptDAO.h"
#include "replies/ChargeInquiryRecieptDAO.h"

using namespace replytest;

// Each entry pairs the text placed on the wire with the reply field it fills and the value
// expected there. Entries with empty wire text are expected from the archived header instead, so
// accountType 1 and accountNumber "12345" must come from archived(41, 1, "0000012345", ...).
TEST(TopUpReplies, ChargeBuy41) {
    using R = ChargeBuyRecieptDTO;
    // Several fields lead with their length. "520000" is "5" followed by the five digits 20000.
    // "0A1234567890" is ten characters after "0A", and "10" announces the sixteen-digit charge
    // code. Fixed-width fields lose their leading zeros, so "000123456" reads as 123456 and
    // "000021888888" as 21888888.
    run<R>(
        {"charge PIN 41",
         {NUM("", accountType, "1"), TXT("", accountNumber, "12345"), TXT("", reciveDate, "040315"),
          TXT("", reciveTime, "0942"), TXT("935", mobileOpratorCode, "935"), TXT("520000", amount, "20000"),
          TXT("0A1234567890", serialNumber, "1234567890"),
          TXT("101234567812345678", chargeCode, "1234567812345678"),
          TXT("000123456", detectionNumber, "123456"), TXT("000021888888", assistancePhoneNumber, "21888888"),
          TXT("030520", actionDate, "030520"), TXT("1015", actionTime, "1015")},
         [](const QString& p) {
             return ChargeBuyRecieptDAO::getChargeBuyReciept(archived(41, 1, "0000012345", p));
         }});
}

TEST(TopUpReplies, ChargeInquiry43) {
    using R = ChargeInquiryRecieptDTO;
    // Two purchases follow the count. In each ITEM the index gives its place in the lists: 0 for
    // the first purchase and 1 for the second. Lengths lead here as well, so "03777" yields 777
    // and "0588888" yields 88888.
    run<R>(
        {"charge inquiry 43",
         {TXT("", reciveDate, "040315"), TXT("", reciveTime, "0942"), SKIP("2"),
          group(ITEM("030520", ActionDate, 0, "030520"), 1),
          group(ITEM("0A1234567890", SerialNumber, 0, "1234567890"), 1),
          group(ITEM("049999", PinNumber, 0, "9999"), 1), group(ITEM("1", MobileOpratorCode, 0, "1"), 1),
          group(ITEM("030521", ActionDate, 1, "030521"), 2), group(ITEM("03777", SerialNumber, 1, "777"), 2),
          group(ITEM("0588888", PinNumber, 1, "88888"), 2), group(ITEM("2", MobileOpratorCode, 1, "2"), 2),
          fullOnly(NUM("", chargeInquiryRecieptLenght, "2"))},
         [](const QString& p) {
             // Code 43 is archived with account type 0 and account "0", so no header field is
             // checked in this case.
             return ChargeInquiryRecieptDAO::getChargeInquiryReciept(archived(43, 0, "0", p));
         },
         QStringLiteral("00000000"),
         [](const R& r) {
             // The screen walks this many elements of every list.
             EXPECT_EQ(r.ActionDate.size(), r.chargeInquiryRecieptLenght);
             EXPECT_EQ(r.SerialNumber.size(), r.chargeInquiryRecieptLenght);
             EXPECT_EQ(r.PinNumber.size(), r.chargeInquiryRecieptLenght);
             EXPECT_EQ(r.MobileOpratorCode.size(), r.chargeInquiryRecieptLenght);
         },
         true});
}

// One purchase record is 25 characters: six of date, twelve of serial, six of PIN and one operator
// digit. A count of 2 followed by one record and zero fill keeps 1 and marks the read partial. A
// count of 3 whose third record is cut to ten characters keeps 2. A count of "F" yields none. An
// empty payload or a count of 0 still counts as read whole.
TEST(TopUpReplies, ChargeInquiryCounts) {
    const QString purchase = QStringLiteral(
        "030520"
        "0A1234567890"
        "049999"
        "1");
    struct Row {
        const char* title;
        QString payload;
        int count;
        bool whole;
    };
    const Row rows[] = {
        {"empty payload", "", 0, true},
        {"count 0", "0", 0, true},
        {"count 2, one whole and the zero fill", "2" + purchase + "00000000", 1, false},
        {"count 3, a cut third", "3" + purchase + purchase + purchase.left(10), 2, false},
        {"count F, none", "F", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto r = ChargeInquiryRecieptDAO::getChargeInquiryReciept(archived(43, 0, "0", row.payload));
        EXPECT_EQ(r.chargeInquiryRecieptLenght, row.count);
        EXPECT_EQ(r.PinNumber.size(), row.count);
        EXPECT_EQ(r.readWhole, row.whole);
    }
}

TEST(TopUpReplies, TopUp69) {
    using R = ChargeBuyTopUpRecieptDTO;
    run<R>({"direct top-up 69",
            {NUM("", accountType, "1"), TXT("", accountNumber, "12345"), TXT("", reciveDate, "040315"),
             TXT("935", mobileOpratorCode, "935"), TXT("09121234567", mobilelNumber, "09121234567"),
             TXT("0000000000012345", detectionNumber, "12345"), TXT("20", profileID, "20"),
             TXT("030520", actionDate, "030520"), TXT("1015", actionTime, "1015")},
            [](const QString& p) {
                return ChargeBuyTopUpRecieptDAO::getChargeBuyReciept(archived(69, 1, "0000012345", p));
            }});
    const auto zeros = ChargeBuyTopUpRecieptDAO::getChargeBuyReciept(archived(69, 1, "0000012345",
                                                                              "935"
                                                                              "09121234567"
                                                                              "0000000000000000"
                                                                              "20"
                                                                              "030520"
                                                                              "1015"));
    // Sixteen zeros of detection number come back as an empty string, and the reply is still read
    // whole.
    EXPECT_EQ(zeros.detectionNumber, QStringLiteral(""));
    EXPECT_TRUE(zeros.readWhole);
}

// Special-cheque replies: confirm and assign, amount reservation, report, edit, delete.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/SpecialChequeClosedConfirmDAO.h"
#include "replies/SpecialChequeClosedReceiptDAO.h"
#include "replies/SpecialChequeConfirmConfirmDAO.h"
#include "replies/SpecialChequeConfirmReceiptDAO.h"
#include "replies/SpecialChequeDeleteConfirmDAO.h"
#include "replies/SpecialChequeDeleteReceiptDAO.h"
#include "replies/SpecialChequeEditConfirmDAO.h"
#include "replies/SpecialChequeEditReceiptDAO.h"
#include "replies/SpecialChequeReportReceiptDAO.h"

using namespace replytest;

namespace {
// kName22 is 22 characters with four leading zeros. Receipts 113 and 119 show it without them,
// while the confirmations keep it whole.
const char kName22[] = "0000R8RA=CHT1SV0000000";
const char kName40[] = "R8RA=CHT1SV00000000000000000000000000000";
}  // namespace

// The held confirmation keeps every field as received: the second step sends them back.
TEST(SpecialChequeReplies, ConfirmAssign111) {
    using R = SpecialChequeConfirmConfirmDTO;
    // Head "6F" is hexadecimal 111, and closedPermission "A" is a hexadecimal digit giving 10.
    // Even here the counted amount "70500000" loses its length digit 7, leaving "0500000".
    run<R>(
        {"confirm and assign 111",
         {NUM("6F", command, "111"), NUM("1", accountType, "1"), TXT("0000012345", accountNo, "0000012345"),
          TXT("000123", seri, "000123"), TXT("00045678", serial, "00045678"),
          TXT("030520", chequeDate, "030520"), TXT("70500000", amount, "0500000"),
          TXT("0012345678", nationalCode, "0012345678"), TXT("9121234567", mobile, "9121234567"),
          NUM("A", closedPermission, "10"), TXT(kName22, name, kName22)},
         [](const QString& t) { return SpecialChequeConfirmConfirmDAO::getSpecialChequeConfirmReceipt(t); }});
}

TEST(SpecialChequeReplies, ConfirmAssignReceipt113) {
    using R = SpecialChequeConfirmReceiptDTO;
    // Unlike 111, this receipt drops leading zeros from most fields: seri "000123" gives "123",
    // the date "030520" gives "30520" and the mobile "0912123456" gives "912123456".
    run<R>({"confirm and assign receipt 113",
            {NUM("", command, "113"), NUM("", accountType, "1"), TXT("", accountNo, "12345"),
             TXT("", receiveDate, "040315"), TXT("", receiveTime, "0942"), TXT("000123", seri, "123"),
             TXT("00045678", serial, "45678"), TXT("030520", chequeDate, "30520"),
             TXT("70500000", amount, "500000"), TXT("0012345678", nationalCode, "12345678"),
             TXT("0912123456", mobile, "912123456"), NUM("0", closedPermission, "0"),
             TXT(kName22, name, "R8RA=CHT1SV0000000"), TXT("000000123456", transactionNo, "123456")},
            [](const QString& p) {
                // The payload is wrapped as an archived 113 reply, so command, account type,
                // account and receive date and time come from the record and are set at every cut.
                return SpecialChequeConfirmReceiptDAO::getSpecialChequeConfirmReceipt(
                    archived(113, 1, "0000012345", p));
            }});
}

TEST(SpecialChequeReplies, ReserveConfirm115) {
    using R = SpecialChequeClosedConfirmDTO;
    // Head "73" is hexadecimal 115. The amount "6500000" is length 6 then "500000", while the fee
    // "005000" and the transfer number keep their zeros.
    run<R>({"amount reservation 115",
            {NUM("73", command, "115"), NUM("2", accountType, "2"),
             TXT("0000012345", accountNumber, "0000012345"), TXT("000123", seri, "000123"),
             TXT("00045678", serial, "00045678"), TXT("030520", chequeDate, "030520"),
             TXT("6500000", amount, "500000"), TXT("0012345678", nationalCode, "0012345678"),
             TXT(kName22, bnfName, kName22), TXT("CHT1SV0000000000000000", expName, "CHT1SV0000000000000000"),
             TXT("005000", comissionFee, "005000"), TXT("000000123456", transferNo, "000000123456")},
            [](const QString& t) { return SpecialChequeClosedConfirmDAO::getpecialChequeClosedConfirm(t); }});
}

TEST(SpecialChequeReplies, ReserveReceipt117) {
    using R = SpecialChequeClosedReceiptDTO;
    // The same fee wire "005000" shows here as "5000". Only the receive time, not the date, is
    // checked from the archived record.
    run<R>({"amount reservation receipt 117",
            {NUM("", command, "117"), TXT("", accountNo, "12345"), TXT("", receiveTime, "0942"),
             TXT("000123", seri, "123"), TXT("00045678", serial, "45678"), TXT("6500000", amount, "500000"),
             TXT("005000", commissionFee, "5000")},
            [](const QString& p) {
                return SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(
                    archived(117, 1, "0000012345", p));
            }});
}

TEST(SpecialChequeReplies, Report119) {
    using R = SpecialChequeReportReceiptDTO;
    // The report checks the archived receive date but not the time. The name loses its four
    // leading zeros and keeps its trailing ones.
    run<R>({"special cheque report 119",
            {NUM("", command, "119"), TXT("", accountNo, "12345"), TXT("", receiveDate, "040315"),
             TXT("000123", seri, "123"), TXT("00045678", serial, "45678"), TXT("030520", chequeDate, "30520"),
             TXT("6500000", amount, "500000"), TXT("0012345678", nationalCode, "12345678"),
             TXT(kName22, name, "R8RA=CHT1SV0000000"), TXT("000000123456", transactionNo, "123456")},
            [](const QString& p) {
                return SpecialChequeReportReceiptDAO::getSpecialChequeReportReceipt(
                    archived(119, 1, "0000012345", p));
            }});
}

TEST(SpecialChequeReplies, EditConfirm133) {
    using R = SpecialChequeEditConfirmDTO;
    // Head "85" is hexadecimal 133. Seri here is the four characters "0123", against six in
    // replies 111 to 119.
    run<R>({"edit 133",
            {NUM("85", command, "133"), NUM("1", accountType, "1"),
             TXT("0000012345", accountNumber, "0000012345"), TXT("0123", seri, "0123"),
             TXT("00045678", serial, "00045678"), TXT("030520", chequeDate, "030520"),
             TXT("3900", amount, "900")},
            [](const QString& t) { return SpecialChequeEditConfirmDAO::getSpecialChequeEditConfirm(t); }});
}

TEST(SpecialChequeReplies, EditReceipt135KeepsTheDate) {
    using R = SpecialChequeEditReceiptDTO;
    // The date "010203" is kept with its leading zero, while the 139 receipt shows the same wire
    // as "10203".
    run<R>(
        {"edit receipt 135",
         {NUM("", command, "135"), TXT("", accountNo, "12345"), TXT("0123", seri, "123"),
          TXT("00045678", serial, "45678"), TXT("010203", chequeDate, "010203"), TXT("3900", amount, "900")},
         [](const QString& p) {
             return SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(
                 archived(135, 1, "0000012345", p));
         }});
}

// An amount length of 0 gives "" and the national code follows at payload position 19.
TEST(SpecialChequeReplies, DeleteConfirm137) {
    using R = SpecialChequeDeleteConfirmDTO;
    // Head "89" is hexadecimal 137. The 40-character kName40 is kept exactly as sent.
    run<R>(
        {"delete 137",
         {NUM("89", command, "137"), NUM("1", accountType, "1"),
          TXT("0000012345", accountNumber, "0000012345"), TXT("0123", seri, "0123"),
          TXT("00045678", serial, "00045678"), TXT("030520", chequeDate, "030520"), TXT("0", amount, ""),
          TXT("0012345678", nationalCode, "0012345678"), TXT(kName40, name, kName40)},
         [](const QString& t) { return SpecialChequeDeleteConfirmDAO::getSpecialChequeDeleteConfirm(t); }});
}

TEST(SpecialChequeReplies, DeleteReceipt139) {
    using R = SpecialChequeDeleteReceiptDTO;
    // Seri "0000" is all zeros and so shows as empty, and the date loses its leading zero.
    run<R>(
        {"delete receipt 139",
         {NUM("", command, "139"), TXT("", accountNo, "12345"), TXT("0000", seri, ""),
          TXT("00045678", serial, "45678"), TXT("010203", chequeDate, "10203"), TXT("3900", amount, "900")},
         [](const QString& p) {
             return SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(
                 archived(139, 1, "0000012345", p));
         }});
}

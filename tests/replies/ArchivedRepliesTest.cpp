// Receipt parsers reading their reply by archive id, through a real archive.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/BalanceDAO.h"
#include "replies/ChequeBookConfirmDAO.h"
#include "replies/LastTransDAO.h"
#include "replies/TransferReceiptDAO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/TempDataDir.h"

using namespace replytest;

namespace {
class ArchivedReplies : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        UserInfoDTO::setmobileNo(QStringLiteral("9123456789"));
    }
    void TearDown() override { resetAppState(); }

    int store(int code, const QString& account, const QString& payload) {
        EXPECT_TRUE(DataBaseEngine::archiveInsert(archived(code, 1, account, payload)));
        return DataBaseEngine::getArchiveMaxID();
    }

    TempDataDir dir_;
};
}  // namespace

TEST_F(ArchivedReplies, ReceiptsByArchiveId) {
    // The balance is a length digit 7 followed by 1500000, then a date, a time and three trailing
    // zeros.
    const int balance = store(3, "0000012345",
                              "71500000"
                              "030512"
                              "1230"
                              "000");
    const int last = store(49, "0000067890",
                           "3900"
                           "03010108000"
                           "45000"
                           "0000");
    const int transfer = store(9, "0000012345",
                               "2"
                               "0000067890"
                               "R8RA=CHT1SV00000000000000"
                               "3900"
                               "00500"
                               "000000=12345"
                               "030512"
                               "1230"
                               "00");

    // The account number loses its leading zeros ("0000012345" gives "12345"), and the receive
    // date expected is 040315 rather than the 030512 carried in the payload.
    const BalanceDTO b = BalanceDAO::getBalance(balance);
    EXPECT_TRUE(b.readWhole);
    EXPECT_EQ(b.accountNumber, QStringLiteral("12345"));
    EXPECT_EQ(b.accountBalance, QStringLiteral("1500000"));
    EXPECT_EQ(b.receiveDate, QStringLiteral("040315"));

    const LastTransDTO l = LastTransDAO::getLastTenTranse(last);
    EXPECT_TRUE(l.readWhole);
    EXPECT_EQ(l.lastTransCount, 1);
    // "45000" is a length digit 4 followed by 5000, the single balance in the list.
    EXPECT_EQ(l.transferBalance, QStringList{QStringLiteral("5000")});

    const TransferReceiptDTO t = TransferReceiptDAO::getTransferReciept(transfer);
    EXPECT_TRUE(t.readWhole);
    EXPECT_EQ(t.command, 9);
    // The transaction number comes out as 12345 from the "000000=12345" segment, and the payer id
    // is empty rather than null.
    EXPECT_EQ(t.transactionNumber, QStringLiteral("12345"));
    EXPECT_EQ(t.payerID, QStringLiteral(""));
}

// An id with no row gives an empty reply: the record keeps its initial values.
TEST_F(ArchivedReplies, MissingRow) {
    const BalanceDTO b = BalanceDAO::getBalance(4242);
    EXPECT_FALSE(b.readWhole);
    // isNull tells a balance that was never assigned apart from one set to an empty string.
    EXPECT_TRUE(b.accountBalance.isNull());
    EXPECT_EQ(b.accountType, 0);
    const LastTransDTO l = LastTransDAO::getLastTenTranse(4242);
    EXPECT_FALSE(l.readWhole);
    EXPECT_EQ(l.lastTransCount, 0);
}

TEST_F(ArchivedReplies, ChequeBookTypeNameOfAnUnknownCode) {
    // An unknown code gives an empty description.
    EXPECT_EQ(ChequeBookConfirmDAO::getChequeBookDescByCode(99), QStringLiteral(""));
}

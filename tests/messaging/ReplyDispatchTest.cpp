// Reply intake and dispatch by reply code: what is archived (and with which
// head), what is held, and what each code does to the side tables.
#include "MessagingTestSupport.h"
#include "messaging/CommandDAO.h"
#include "messaging/CommonResponseDAO.h"
#include "messaging/ReceiveMessage.h"
#include "util/Utility.h"

namespace {

using Outcome = CommandDAO::Outcome;

// Builds a string of n copies of c; it is used to fill the wire bank name out to 50 characters.
QString rep(QChar c, int n) {
    return QString(n, c);
}

// 50 wire characters: "2SO=RQ4" and blanks.
const QString kWireBankName = QStringLiteral("2SO=RQ4") + rep(u'=', 43);
// The name that getBankNameByCode is expected to return for code "12" once kWireBankName has
// arrived.
const QString kBankName = QString::fromUtf16(u"\u0628\u0646\u06A9 \u0645\u0644\u062A");

// One reply that must be archived, together with the head fields expected in its archive row.
struct ArchivedCase {
    // The label SCOPED_TRACE shows when a check inside the loop fails.
    const char* name;
    // The raw reply. Its first two characters carry the reply code in hex.
    QString reply;
    // The expected commandType. "30" gives 3, "10" gives 1 and "F0" gives 15, while "31" gives 49
    // and "2B" gives 43.
    int code;
    int accountType;
    QString accountNumber;
    // Whatever follows the head, as stored in the row.
    QString nextSegment;
};

}  // namespace

// Each row goes through a fresh ReceiveMessage and is read back from the newest archive row.
TEST_F(MessagingTest, ArchivedRepliesKeepTheirHeadAndPayload) {
    // The rows differ in where the head sits. The balance and C9 rows read the type at position 2
    // and the account from 3 to 12, while type 49 reads its type at 3 and its account from 4 to
    // 13.
    const QList<ArchivedCase> cases = {
        {"balance, code below 16 written as digit and 0",
         u"30"
         "1"
         "0100200300"
         "9125000000"
         "0301150930"
         "000"_qs,
         3, 1, u"0100200300"_qs, u"91250000000301150930000"_qs},
        {"last transactions 49: type at 3, account 4-13",
         u"31"
         "0"
         "4"
         "0400500600"
         "10"
         "00"_qs,
         49, 4, u"0400500600"_qs, u"1000"_qs},
        {"43: payload right after the code",
         u"2B"
         "1234567"
         "0"_qs,
         43, 0, u"0"_qs, u"12345670"_qs},
        {"account list 1: type 1, no account, no payload",
         u"10"
         "2"
         "10100200300"
         "40400500600"
         "000"_qs,
         1, 1, QString(), QString()},
        {"an odd code no row names: default head",
         u"C9"
         "2"
         "0200300400"
         "abc"_qs,
         201, 2, u"0200300400"_qs, u"abc"_qs},
        {"an IBAN reply 35",
         u"23"
         "1"
         "0100200300"
         "123456789012345678901234"_qs,
         35, 1, u"0100200300"_qs, u"123456789012345678901234"_qs},
    };
    for (const ArchivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken per row, because earlier rows in this loop have already been
        // archived.
        const int before = archiveCount();
        // Timestamps taken before and after the call bracket it. The row's date (first six
        // characters) and time (next four) must match one of them, even if the clock moves on
        // between the two.
        const QString t0 = Utility::getPersianDateTime();
        // Starts as Failed, so Archived can only come from receiveCommand writing through the
        // pointer.
        CommandDAO::Outcome outcome = Outcome::Failed;
        EXPECT_TRUE(ReceiveMessage().receiveCommand(c.reply, &outcome));
        const QString t1 = Utility::getPersianDateTime();
        EXPECT_EQ(outcome, Outcome::Archived);
        ASSERT_EQ(archiveCount(), before + 1);
        // The highest archive id is the row just written.
        const CommonResponseDTO row = CommonResponseDAO::getCommonResponse(DataBaseEngine::getArchiveMaxID());
        EXPECT_EQ(row.commandType, c.code);
        EXPECT_EQ(row.accountType, c.accountType);
        EXPECT_EQ(row.accountNumber, c.accountNumber);
        EXPECT_EQ(row.nextSegment, c.nextSegment);
        EXPECT_TRUE(row.receiveDate == t0.left(6) || row.receiveDate == t1.left(6));
        EXPECT_TRUE(row.receiveTime == t0.mid(6, 4) || row.receiveTime == t1.mid(6, 4));
        // An archived reply leaves nothing held; -1 stands for no held type.
        EXPECT_EQ(Globals::pendingCommandType(), -1);
    }
}

TEST_F(MessagingTest, FirstStepRepliesAreHeldWhole) {
    const struct {
        const char* name;
        QString reply;
        int code;
    } cases[] = {
        {"7 written 70",
         u"70"
         "1"
         "0100200300"
         "payload"_qs,
         7},
        {"7 written 07",
         u"07"
         "1"
         "0100200300"
         "payload"_qs,
         7},
        {"27",
         u"1B"
         "1"
         "0100200300"
         "x"_qs,
         27},
        {"65",
         u"41"
         "1"
         "0100200300"
         "12345678900005000200300400"_qs,
         65},
        {"173",
         u"AD"
         "5"
         "1234567890"
         "y"_qs,
         173},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each row, so the held reply checked below belongs to this row.
        Globals::reset();
        CommandDAO::Outcome outcome = Outcome::Failed;
        EXPECT_TRUE(ReceiveMessage().receiveCommand(c.reply, &outcome));
        EXPECT_EQ(outcome, Outcome::Held);
        // The held text is the whole reply, head included.
        EXPECT_EQ(Globals::pendingCommand(), c.reply);
        EXPECT_EQ(Globals::pendingCommandType(), c.code);
        EXPECT_EQ(archiveCount(), 0);
    }
    // Every one of the 22 held codes, and no other odd code below 256.
    const QList<int> held = {7,  27, 45,  55,  59,  65,  71,  75,  77,  81,  85,
                             93, 99, 101, 105, 107, 111, 115, 125, 133, 137, 173};
    // The loop steps by two from 1 to 255, so only odd codes are compared against the list.
    for (int code = 1; code < 256; code += 2)
        EXPECT_EQ(CommandDAO::isHeldCode(code), held.contains(code)) << code;
}

TEST_F(MessagingTest, RejectedRepliesLeaveNoTrace) {
    const struct {
        const char* name;
        QString reply;
    } cases[] = {
        {"error reply",
         u"0000000000"
         "1234"_qs},
        {"empty", QString()},
        {"one character", u"3"_qs},
        {"balance cut inside its account",
         u"30"
         "1"
         "01002"_qs},
        {"49 without its last account digit",
         u"31"
         "0"
         "4"
         "040050060"_qs},
        {"bank name shorter than its 50 characters",
         u"FD"
         "0"
         "012"
         "2SO"_qs},
        {"121 without the account it removes",
         u"79"
         "3"
         "0012345678"
         "0123"_qs},
        {"15 shorter than its length digit",
         u"F0"
         "0"
         "0000000000"
         "5"
         "543"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to Archived, so the check below proves that receiveCommand writes Failed.
        CommandDAO::Outcome outcome = Outcome::Archived;
        EXPECT_FALSE(ReceiveMessage().receiveCommand(c.reply, &outcome));
        EXPECT_EQ(outcome, Outcome::Failed);
        EXPECT_EQ(archiveCount(), 0);
        // Nothing is held after a rejection: the type is -1 and the text is empty.
        EXPECT_EQ(Globals::pendingCommandType(), -1);
        EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    }
    // Ten '0' characters count as an error reply, but nine do not, so the length matters.
    EXPECT_TRUE(ReceiveMessage::isErrorMessage(u"0000000000"_qs));
    EXPECT_FALSE(ReceiveMessage::isErrorMessage(u"000000000"_qs));
}

TEST_F(MessagingTest, AccountListReplacesTheLocalAccounts) {
    // A type-2 account that the reply must drop.
    ASSERT_TRUE(DataBaseEngine::replaceAccounts({{2, u"0999999999"_qs}}));
    // Code 1, count 3 at position 2, then entries of eleven characters each: a type digit followed
    // by a ten-digit account.
    ASSERT_TRUE(
        ReceiveMessage().receiveCommand(u"10"
                                        "3"
                                        "10100200300"
                                        "20200300400"
                                        "40400500600"
                                        "0"_qs));
    // Each entry goes to the list of its type digit: 1 here, then 2 and 4. The seeded 0999999999
    // is gone from the type-2 list.
    EXPECT_EQ(AccountListDTO::getAccountZub(), QStringList{u"0100200300"_qs});
    EXPECT_EQ(AccountListDTO::getAccountGharz(), QStringList{u"0200300400"_qs});
    EXPECT_EQ(AccountListDTO::getAccountKotah(), QStringList{u"0400500600"_qs});

    // A list shorter than its count changes nothing: the old list stays.
    EXPECT_FALSE(
        ReceiveMessage().receiveCommand(u"10"
                                        "3"
                                        "10111111111"
                                        "20222222222"_qs));
    // Only the first, complete list was archived.
    EXPECT_EQ(archiveCount(), 1);
    ASSERT_TRUE(DataBaseEngine::accountRead() == false);  // accounts are there
    // The lists still hold the first reply's accounts, not those of the short reply.
    EXPECT_EQ(AccountListDTO::getAccountZub(), QStringList{u"0100200300"_qs});
    EXPECT_EQ(AccountListDTO::getAccountGharz(), QStringList{u"0200300400"_qs});
}

TEST_F(MessagingTest, LoanListReplacesTheBanksLoans) {
    // A type-2 loan that the reply replaces.
    ASSERT_TRUE(DataBaseEngine::setFacilitiy(u"555"_qs, 2));
    ASSERT_TRUE(DataBaseEngine::setFacilitiy(u"42"_qs, 1));  // a favourite loan stays
    // Count at position 3, loans of 18 characters every 19 from position 5.
    const QString reply =
        u"35"
        "0"
        "2"
        "0"
        "000000123456789012"
        "0"
        "000000000000000777"
        "00"_qs;
    // Starts as Failed so that Archived must be written by the call.
    CommandDAO::Outcome outcome = Outcome::Failed;
    ASSERT_TRUE(ReceiveMessage().receiveCommand(reply, &outcome));
    EXPECT_EQ(outcome, Outcome::Archived);
    // Leading zeros are dropped from each 18-character loan, so ...789012 becomes 123456789012 and
    // ...777 becomes 777. The seeded 555 is gone.
    EXPECT_EQ(DataBaseEngine::getFavoritesFacilities(2), (QStringList{u"123456789012"_qs, u"777"_qs}));
    // Only the type-2 list is replaced; the type-1 entry stays.
    EXPECT_EQ(DataBaseEngine::getFavoritesFacilities(1), QStringList{u"42"_qs});
    const CommonResponseDTO row = newestReply();
    EXPECT_EQ(row.commandType, 53);
    // The row's account type is 53, the code itself, not the 0 at position 2.
    EXPECT_EQ(row.accountType, 53);

    // Short: the old list stays.
    EXPECT_FALSE(
        ReceiveMessage().receiveCommand(u"35"
                                        "0"
                                        "3"
                                        "0"
                                        "000000000000000001"
                                        "0"
                                        "00000000000000"_qs));
    // A count of 3 with fewer than three loans leaves the first reply's list in place.
    EXPECT_EQ(DataBaseEngine::getFavoritesFacilities(2), (QStringList{u"123456789012"_qs, u"777"_qs}));
    // The rejected reply adds no archive row.
    EXPECT_EQ(archiveCount(), 1);
}

TEST_F(MessagingTest, SecondaryAccountsOfACard) {
    const QString card = u"0012345678"_qs;
    // The card's old list, which the 63 reply replaces.
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert(card, u"999"_qs));
    // A second card whose list must not change.
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert(u"0087654321"_qs, u"111"_qs));  // another card

    // 63: type as a hex digit at 2, the card at 3-12, count at 13, accounts of 10 from 14.
    ASSERT_TRUE(
        ReceiveMessage().receiveCommand(u"3F"
                                        "3"
                                        "0012345678"
                                        "2"
                                        "0000012345"
                                        "0200300400"
                                        "00"_qs));
    // Each ten-character account loses its leading zeros, so 0000012345 becomes 12345. The seeded
    // 999 is gone.
    EXPECT_EQ(DataBaseEngine::secondaryAccountFetch(card), (QStringList{u"12345"_qs, u"200300400"_qs}));
    // Only the card named in the reply is touched.
    EXPECT_EQ(DataBaseEngine::secondaryAccountFetch(u"0087654321"_qs), QStringList{u"111"_qs});
    CommonResponseDTO row = newestReply();
    EXPECT_EQ(row.commandType, 63);
    EXPECT_EQ(row.accountType, 3);
    EXPECT_EQ(row.accountNumber, card);
    // The next segment is everything after the card: the count, the accounts and the trailing
    // characters.
    EXPECT_EQ(row.nextSegment,
              u"2"
              "0000012345"
              "0200300400"
              "00"_qs);

    // Short: the card's list stays as it was.
    EXPECT_FALSE(
        ReceiveMessage().receiveCommand(u"3F"
                                        "3"
                                        "0012345678"
                                        "3"
                                        "0000000001"_qs));
    // A count of 3 with a single account is rejected, and the card's list stays as it was.
    EXPECT_EQ(DataBaseEngine::secondaryAccountFetch(card), (QStringList{u"12345"_qs, u"200300400"_qs}));

    // 121: the account at payload positions 1-10 is separated from the card.
    ASSERT_TRUE(
        ReceiveMessage().receiveCommand(u"79"
                                        "3"
                                        "0012345678"
                                        "0"
                                        "0000012345"
                                        "0000"_qs));
    // The reply's 0000012345 removes the stored 12345, so the match ignores leading zeros.
    EXPECT_EQ(DataBaseEngine::secondaryAccountFetch(card), QStringList{u"200300400"_qs});
    row = newestReply();
    EXPECT_EQ(row.commandType, 121);
    // Two rows exist, from the 63 and 121 replies; the short 63 reply added none.
    EXPECT_EQ(archiveCount(), 2);
}

TEST_F(MessagingTest, BankNameIsStoredNotArchived) {
    CommandDAO::Outcome outcome = Outcome::Failed;
    ASSERT_TRUE(
        ReceiveMessage().receiveCommand(u"FD"
                                        "0"
                                        "012"_qs +
                                            kWireBankName + u"000"_qs,
                                        &outcome));
    // Code 253 ("FD") is stored in the bank table and reported as BankStored, not archived.
    EXPECT_EQ(outcome, Outcome::BankStored);
    // The code "012" in the reply is looked up later as "12".
    EXPECT_EQ(DataBaseEngine::getBankNameByCode(u"12"_qs), kBankName);
    EXPECT_EQ(archiveCount(), 0);

    // A blank name, or a code the table knows, is handled: nothing changes,
    // nothing is archived, and the intake answers yes.
    const struct {
        const char* name;
        QString reply;
    } ignored[] = {
        {"blank name", u"FD0013"_qs + QString(50, u'=') + u"000"_qs},
        {"known code, other name", u"FD0012"_qs + u"2SO"_qs + QString(47, u'=') + u"000"_qs},
        {"known code, same name", u"FD0012"_qs + kWireBankName + u"000"_qs},
    };
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.name);
        outcome = Outcome::Failed;
        EXPECT_TRUE(ReceiveMessage().receiveCommand(c.reply, &outcome));
        EXPECT_EQ(outcome, Outcome::BankKept);
        EXPECT_EQ(DataBaseEngine::getBankNameByCode(u"12"_qs), kBankName);
        // Code 13 still has no name, so the blank name was not stored.
        EXPECT_EQ(DataBaseEngine::getBankNameByCode(u"13"_qs), u""_qs);
        EXPECT_EQ(archiveCount(), 0);
    }
}

TEST_F(MessagingTest, PasswordChangeReplyStoresTheNewPassword) {
    UserInfoDTO::setUserPass(u"1234"_qs);
    UserInfoDTO::setDesKey(u"abcd1234efgh5678"_qs);
    UserInfoDTO::setVerifyStatus(u"VERIFY"_qs);
    UserInfoDTO::setUserLock(u"false"_qs);
    // Saves the credentials, so the reply's change can be checked against the database as well as
    // memory.
    ASSERT_TRUE(DataBaseEngine::setUserInfoSec());

    // L = 5 at position 13, then the five characters.
    ASSERT_TRUE(
        ReceiveMessage().receiveCommand(u"F0"
                                        "0"
                                        "0000000000"
                                        "5"
                                        "54321"
                                        "00"_qs));
    // The new password is in memory right after the reply.
    EXPECT_EQ(UserInfoDTO::getUserPass(), std::optional<QString>(u"54321"_qs));
    // Clearing the in-memory value before reloading shows that the new password came from the
    // database.
    UserInfoDTO::setUserPass(std::nullopt);
    ASSERT_TRUE(DataBaseEngine::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserPass(), std::optional<QString>(u"54321"_qs));
    // The reply is also archived with code 15.
    EXPECT_EQ(newestReply().commandType, 15);
}

TEST_F(MessagingTest, GlobalsTakeTheHeldReplyOnce) {
    Globals::setPendingReply(u"70abc"_qs, 7);
    // Hands back the held reply and empties the holder, as the checks below show.
    const Globals::PendingReply taken = Globals::takePendingReply();
    EXPECT_EQ(taken.command, u"70abc"_qs);
    EXPECT_EQ(taken.type, 7);
    // Nothing remains held: the text is empty and the type is -1.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    EXPECT_EQ(Globals::pendingCommandType(), -1);
}

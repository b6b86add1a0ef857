/*
 * Checks how the user record is kept in table _0, where each row pairs a numeric key in aT with a
 * value in bA. UserInfoDTO holds the record in memory for the whole process, UserInfoDAO writes it
 * out and reads it back, and Manipulation turns each secret value into its stored form. The
 * expected forms are rebuilt separately with CryptoGraphy from a three-digit length prefix and the
 * value, under a key made from a phrase that comes from the mobile number. RawDb then reads the
 * file directly, so the tests see rows exactly as kept: replaced rather than added, partial or
 * foreign, or left alone by a failed write.
 */
#include "StoreTestSupport.h"
#include "store/Manipulation.h"
#include "store/UserInfoDAO.h"
#include "support/TestUser.h"
#include "util/CryptoGraphy.h"

namespace {

const QString kMobile = QStringLiteral("9123456789");
// 2*912, 4*345, 8*678 and the digits 3-8 of the mobile number, cut to 16.
const QString kPhrase = QStringLiteral("1824138054243456");

// The stored form of a value, made with the cipher directly from the
// length-prefixed plain text written out by hand.
QString storedForm(const QByteArray& plainText, const QString& phrase = kPhrase) {
    // Passing another phrase gives a form that stays unreadable while kMobile is held, as the
    // foreign verification code in UserRecordPartialRowsAndUnreadableValues shows.
    return CryptoGraphy::encrypt(plainText, CryptoGraphy::GetDESedeKey(phrase));
}

// The user these tests register (the record in memory, stored by each test).
const TestUser kUser{.mobile = kMobile, .exchangeKey = QStringLiteral("abcdefgh12345678")};

}  // namespace

// Traces two phrases: for 9123456789, the parts 1824, 1380, 5424 and 345678 join to 18 characters,
// which are cut to 16; for 9100000002, the clutter comes up short and is filled out to 16 instead.
TEST(Manipulation, PhraseFromTheMobileNumber) {
    struct Case {
        const char* mobile;
        const char* clutter;
        const char* phrase;
    };
    const Case cases[] = {
        {"9123456789", "182413805424345678", "1824138054243456"},
        // 1820, 0, 0 and "000000" make 12 characters: four copies of the first digit in front.
        {"9100000002", "9999182000000000", "9999182000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Manipulation::clutterMobileNo(c.mobile), c.clutter) << c.mobile;
        EXPECT_EQ(Manipulation::key(c.mobile), c.phrase) << c.mobile;
    }
}

TEST_F(StoreTest, StoredValueEncryption) {
    // Every stored form depends on the mobile number held in the DTO, so it is set before any
    // value is made.
    UserInfoDTO::setmobileNo(kMobile);
    struct Case {
        QString value;
        QByteArray plain;  // what is encrypted
    };
    // Each plain text is the value's length in three digits followed by the value, so the empty
    // value becomes 000 alone.
    const Case cases[] = {
        {"abc", "003abc"},
        {"", "000"},
        {QString(48, u'c'), "048" + QByteArray(48, 'c')},
    };
    for (const Case& c : cases) {
        const auto stored = Manipulation::manipulationIn(c.value);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, storedForm(c.plain)) << c.plain.constData();
        EXPECT_EQ(Manipulation::manipulationIn(c.value), stored);  // same value, same form
        EXPECT_EQ(Manipulation::manipulationOut(*stored), c.value);
    }
    // Stored forms are hex text: 303033616263 is byte for byte the plain text of the first case.
    EXPECT_EQ(CryptoGraphy::bytesFromHex(QStringLiteral("303033616263")), QByteArray("003abc"));

    const QString abc = *Manipulation::manipulationIn(QStringLiteral("abc"));
    // The 48-character value spans several cipher blocks, so its first 32 hex characters are whole
    // blocks that still hold only part of it.
    const QString code = *Manipulation::manipulationIn(QString(48, u'c'));
    // Damaged forms do not decrypt: not hex, not whole blocks, cut short, and
    // under another mobile number the value does not decrypt either.
    const QString unreadable[] = {QStringLiteral("zz"), QStringLiteral("abc"), abc.left(14), abc + "00",
                                  code.left(32)};
    for (const QString& form : unreadable)
        EXPECT_FALSE(Manipulation::manipulationOut(form).has_value()) << form.toStdString();
    // Another number gives another phrase and so another key, and decrypting under it yields no
    // value rather than garbled text.
    UserInfoDTO::setmobileNo(QStringLiteral("9350000000"));
    EXPECT_FALSE(Manipulation::manipulationOut(abc).has_value());
    // No usable mobile number: nothing can be encrypted.
    UserInfoDTO::setmobileNo(QStringLiteral("91234"));
    EXPECT_FALSE(Manipulation::manipulationIn(QStringLiteral("abc")).has_value());
    UserInfoDTO::setmobileNo(kMobile);
    // A value of a thousand characters, whose length does not fit the three-digit prefix, is
    // refused.
    EXPECT_FALSE(Manipulation::manipulationIn(QString(1000, u'1')).has_value());
    // A value in Arabic letters is refused as well, like the Persian digits in
    // FailedRegistrationKeepsTheOldRecord.
    EXPECT_FALSE(Manipulation::manipulationIn(QString::fromUtf8("حساب")).has_value());
}

TEST_F(StoreTest, UserRecordSaveAndLoad) {
    DatabaseSqlHelper::createDatabase();
    fillTestUser(kUser);
    ASSERT_TRUE(UserInfoDAO::replaceUserInfoSec());
    UserInfoDTO::setVerificationCode(QString(48, u'e'));
    ASSERT_TRUE(UserInfoDAO::saveVerificationCode());

    // Keys: 223 password, 224 exchange key, 226 transfer type, 227 mobile number, 228 verification
    // code, 229 status, 233 lock. The mobile number, status and lock are kept as plain text; every
    // phrase comes from the mobile number. Rowid order shows the write order, with 228 last, from
    // saveVerificationCode.
    const QList<QStringList> expected = {
        {"226", storedForm("004GPRS")},
        {"223", storedForm("0041234")},
        {"227", "9123456789"},
        {"224", storedForm("016abcdefgh12345678")},
        {"229", "VERIFY"},
        {"233", "false"},
        {"228", storedForm("048" + QByteArray(48, 'e'))},
    };
    EXPECT_EQ(raw()->rows("SELECT aT, bA FROM _0 ORDER BY rowid"), expected);

    // Clearing the DTO first makes every value checked below come from the file, not from memory.
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserPass(), "1234");
    EXPECT_EQ(UserInfoDTO::getmobileNo(), kMobile);
    EXPECT_EQ(UserInfoDTO::getRawKey(), "abcdefgh12345678");
    // The DTO's key is the cipher key made from the exchange key, in lower case, while getRawKey
    // and UserInfoDAO::getDesKey both give the exchange key itself.
    EXPECT_EQ(UserInfoDTO::getDesKey(), CryptoGraphy::GetDESedeKey("abcdefgh12345678").toLower());
    EXPECT_EQ(UserInfoDTO::getVerificationCode(), QString(48, u'e'));
    EXPECT_EQ(UserInfoDTO::getVerifyStatus(), "VERIFY");
    EXPECT_EQ(UserInfoDTO::getUserLock(), "false");
    EXPECT_EQ(UserInfoDTO::getServerTransferType(), "GPRS");
    EXPECT_EQ(UserInfoDAO::getDesKey(), "abcdefgh12345678");
}

TEST_F(StoreTest, UserRecordChanges) {
    DatabaseSqlHelper::createDatabase();
    fillTestUser(kUser);
    ASSERT_TRUE(UserInfoDAO::replaceUserInfoSec());
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    auto db = raw();

    // changeUserPass returns 1 here and changes both the stored row and the DTO's password.
    EXPECT_EQ(UserInfoDAO::changeUserPass(QStringLiteral("87654321")), 1);
    EXPECT_EQ(db->value("SELECT bA FROM _0 WHERE aT = 223"), storedForm("00887654321"));
    EXPECT_EQ(UserInfoDTO::getUserPass(), "87654321");

    // changeDesKey stores the new exchange key encrypted and sets the DTO's cipher key from it.
    ASSERT_TRUE(UserInfoDAO::changeDesKey(QStringLiteral("ZYXWVUTS87654321")));
    EXPECT_EQ(db->value("SELECT bA FROM _0 WHERE aT = 224"), storedForm("016ZYXWVUTS87654321"));
    EXPECT_EQ(UserInfoDTO::getDesKey(), CryptoGraphy::GetDESedeKey("ZYXWVUTS87654321").toLower());
    EXPECT_EQ(UserInfoDTO::getRawKey(), "abcdefgh12345678");  // until the next load
    EXPECT_EQ(UserInfoDAO::getDesKey(), "ZYXWVUTS87654321");

    ASSERT_TRUE(UserInfoDAO::setUserLock(QStringLiteral("true")));
    // The lock is stored as plain text, in one row.
    EXPECT_EQ(db->rows("SELECT bA FROM _0 WHERE aT = 233"), (QList<QStringList>{{"true"}}));
}

TEST_F(StoreTest, UserRecordDeleteKeepsCodeAndLock) {
    DatabaseSqlHelper::createDatabase();
    fillTestUser(kUser);
    UserInfoDTO::setVerificationCode(QString(48, u'1'));
    ASSERT_TRUE(UserInfoDAO::setUserInfoSec());
    ASSERT_TRUE(UserInfoDAO::saveVerificationCode());
    auto db = raw();

    // delUserInfo removes every row except the lock (233) and the verification code (228), which
    // stay in their order.
    ASSERT_TRUE(UserInfoDAO::delUserInfo());
    EXPECT_EQ(db->rows("SELECT aT FROM _0 ORDER BY rowid"), (QList<QStringList>{{"233"}, {"228"}}));
    UserInfoDTO::clear();
    EXPECT_FALSE(UserInfoDAO::getUserInfoSec());  // no mobile-number row
    // The code's row remains, but no mobile number is left to make the phrase, so it loads as
    // absent.
    EXPECT_FALSE(UserInfoDTO::getVerificationCode().has_value());
    // With the key row gone, getDesKey gives an empty string.
    EXPECT_EQ(UserInfoDAO::getDesKey(), "");

    // A later record replaces the lock row that stayed: one row per key.
    fillTestUser(kUser);
    UserInfoDTO::setUserLock(QStringLiteral("true"));
    // setUserInfoSec writes the lock too, replacing the row delUserInfo left instead of adding a
    // second one.
    ASSERT_TRUE(UserInfoDAO::setUserInfoSec());
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(db->value("SELECT COUNT(*) FROM _0 WHERE aT = 233"), "1");
    EXPECT_EQ(UserInfoDTO::getUserLock(), "true");
    // The kept verification code reads again once the same mobile number is stored.
    EXPECT_EQ(UserInfoDTO::getVerificationCode(), QString(48, u'1'));
}

TEST_F(StoreTest, UserRecordRowsAreReplacedNotAdded) {
    DatabaseSqlHelper::createDatabase();
    fillTestUser(kUser);
    UserInfoDTO::setVerificationCode(QString(48, u'1'));
    auto db = raw();
    // Five rounds of every write, yet the grouped count below must still show one row per key.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(UserInfoDAO::replaceUserInfoSec());
        ASSERT_TRUE(UserInfoDAO::saveVerificationCode());
        UserInfoDAO::setUserLock(QStringLiteral("false"));
    }
    EXPECT_EQ(db->rows("SELECT aT, COUNT(*) FROM _0 GROUP BY aT ORDER BY aT"),
              (QList<QStringList>{{"223", "1"},
                                  {"224", "1"},
                                  {"226", "1"},
                                  {"227", "1"},
                                  {"228", "1"},
                                  {"229", "1"},
                                  {"233", "1"}}));

    // Accounts keep one row per account, several under one type.
    ASSERT_TRUE(DataBaseEngine::accountInsert(1, QStringLiteral("0100200300")));
    // Account rows take the account type (1) as their key, and a second number under it adds a row
    // instead of replacing the first.
    ASSERT_TRUE(DataBaseEngine::accountInsert(1, QStringLiteral("0100200301")));
    EXPECT_EQ(db->value("SELECT COUNT(*) FROM _0 WHERE aT = 1"), "2");

    // A file an older version left with duplicates reads the row written last;
    // the next write of a key leaves that key one row.
    ASSERT_TRUE(db->exec("INSERT INTO _0 VALUES (233, 'true'); INSERT INTO _0 VALUES (229, 'OTHER');"));
    // The raw inserts added a second 233 and 229 row after the stored ones, and loading takes the
    // later row of each.
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserLock(), "true");
    EXPECT_EQ(UserInfoDTO::getVerifyStatus(), "OTHER");
    // Writing the lock leaves one 233 row, holding false, while 229, which is not written, keeps
    // both of its rows.
    ASSERT_TRUE(UserInfoDAO::setUserLock(QStringLiteral("false")));
    EXPECT_EQ(db->rows("SELECT bA FROM _0 WHERE aT = 233"), (QList<QStringList>{{"false"}}));
    EXPECT_EQ(db->value("SELECT COUNT(*) FROM _0 WHERE aT = 229"), "2");
}

TEST_F(StoreTest, UserRecordPartialRowsAndUnreadableValues) {
    DatabaseSqlHelper::createDatabase();
    auto db = raw();
    ASSERT_TRUE(
        db->exec("INSERT INTO _0 VALUES (227, '9123456789'); INSERT INTO _0 VALUES (229, 'VERIFY');"));
    // A file with only the mobile number and the status still loads, and each missing value comes
    // back absent rather than as a failure.
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getmobileNo(), kMobile);
    EXPECT_EQ(UserInfoDTO::getVerifyStatus(), "VERIFY");
    EXPECT_FALSE(UserInfoDTO::getUserPass().has_value());

    // A verification code stored under another mobile number, and a password row that is no cipher text.
    const QString foreign = storedForm("048" + QByteArray(48, 'd'), QStringLiteral("9999999999999999"));
    ASSERT_TRUE(
        db->exec("INSERT INTO _0 VALUES (228, '" + foreign + "'); INSERT INTO _0 VALUES (223, 'zz');"));
    UserInfoDTO::setVerificationCode(QString(48, u'9'));  // whatever was held before
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    // The foreign code does not decrypt, and loading clears the value held before instead of
    // keeping it.
    EXPECT_FALSE(UserInfoDTO::getVerificationCode().has_value());
    // The password row zz is not hex, so it loads as absent too.
    EXPECT_FALSE(UserInfoDTO::getUserPass().has_value());
}

TEST_F(StoreTest, FailedRegistrationKeepsTheOldRecord) {
    DatabaseSqlHelper::createDatabase();
    fillTestUser(kUser);
    ASSERT_TRUE(UserInfoDAO::replaceUserInfoSec());
    const auto before = raw()->rows("SELECT aT, bA FROM _0 ORDER BY rowid");

    // A new record that cannot be stored (a password with a character the cipher form cannot hold).
    UserInfoDTO::setUserPass(QString::fromUtf8("۱۲۳۴"));
    // The failed replace leaves every earlier row as it was: the record is written whole or not at
    // all.
    EXPECT_FALSE(UserInfoDAO::replaceUserInfoSec());
    EXPECT_EQ(raw()->rows("SELECT aT, bA FROM _0 ORDER BY rowid"), before);
}

// The DTO is class-level state shared by the process, so this test clears it at both ends.
TEST(UserInfoDTO, ClassLevelRecord) {
    UserInfoDTO::clear();
    EXPECT_FALSE(UserInfoDTO::getUserPass().has_value());
    EXPECT_FALSE(UserInfoDTO::getmobileNo().has_value());
    EXPECT_FALSE(UserInfoDTO::getDesKey().has_value());
    EXPECT_FALSE(UserInfoDTO::getVerificationCode().has_value());
    UserInfoDTO::setServerTransferType(QStringLiteral("SMS"));
    // Even after SMS is set, the transfer type reads GPRS.
    EXPECT_EQ(UserInfoDTO::getServerTransferType(), "GPRS");
    UserInfoDTO::setDesKey(QStringLiteral("ABCDEF0123"));
    // setDesKey keeps the key in lower case.
    EXPECT_EQ(UserInfoDTO::getDesKey(), "abcdef0123");
    UserInfoDTO::clear();
}

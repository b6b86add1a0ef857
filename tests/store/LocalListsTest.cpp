/*
 * Tests for the account list, the bank names and the secondary accounts of cards, checking both
 * what the DAOs answer and the raw rows read through raw(). AccountListDAO::getAccountList reads
 * the stored rows into AccountListDTO, whose getters hand out one list per account type, so each
 * check of the DTO here follows a fresh getAccountList call. Values stored encrypted are compared
 * against Manipulation::manipulationIn of the plain text. Stored secondary accounts are read under
 * the mobile number set in UserInfoDTO.
 */
#include "StoreTestSupport.h"
#include "store/AccountListDAO.h"
#include "store/BankDAO.h"
#include "store/Manipulation.h"
#include "store/SecondaryAccountDAO.h"

TEST_F(StoreTest, AccountRowsAndTheListsByType) {
    createWithMobile();
    // Types 1 and 3 are read back through getAccountZub and getAccountTavesh. The type 227 row
    // holds the mobile number and appears in none of the lists checked below.
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0000000011")));
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0000000012")));
    ASSERT_TRUE(AccountListDAO::insertAccount(3, QStringLiteral("6019472222")));
    ASSERT_TRUE(DataBaseEngine::accountInsert(227, QStringLiteral("9123456789")));

    auto db = raw();
    // Account numbers are stored encrypted, the mobile number in plain.
    EXPECT_EQ(db->value("SELECT bA FROM _0 WHERE aT = 3"), *Manipulation::manipulationIn("6019472222"));
    EXPECT_EQ(db->value("SELECT bA FROM _0 WHERE aT = 227"), "9123456789");

    AccountListDAO::getAccountList();
    EXPECT_FALSE(AccountListDTO::getTblAccountsEmpty());
    EXPECT_EQ(AccountListDTO::getAccountZub(), (QStringList{"0000000011", "0000000012"}));
    EXPECT_EQ(AccountListDTO::getAccountTavesh(), (QStringList{"6019472222"}));
    EXPECT_TRUE(AccountListDTO::getAccountGharz().isEmpty());

    // A screen filtering its copy changes nothing for the next reader.
    QStringList copy = AccountListDTO::getAccountZub();
    copy.removeFirst();
    EXPECT_EQ(AccountListDTO::getAccountZub().size(), 2);

    // Deleting all accounts leaves the user record's rows.
    ASSERT_TRUE(db->exec("INSERT INTO _0 VALUES (222, 'x'), (229, 'VERIFY')"));
    // accountDelete(0) removes the two type 1 rows and the type 3 row, while the rows of types
    // 222, 227 and 229 remain.
    ASSERT_TRUE(DataBaseEngine::accountDelete(0));
    EXPECT_EQ(db->rows("SELECT aT FROM _0 ORDER BY aT"), (QList<QStringList>{{"222"}, {"227"}, {"229"}}));
}

TEST_F(StoreTest, AccountListReplacementHandsOverEveryType) {
    createWithMobile();
    // replaceAccounts takes (type, number) pairs. Type 2 is read through getAccountGharz and type
    // 5 through getAccountAccess.
    ASSERT_TRUE(DataBaseEngine::replaceAccounts({{1, "0000000011"}, {2, "0000000021"}, {5, "7000000051"}}));
    AccountListDAO::getAccountList();
    EXPECT_EQ(AccountListDTO::getAccountGharz(), (QStringList{"0000000021"}));
    EXPECT_EQ(AccountListDTO::getAccountAccess(), (QStringList{"7000000051"}));

    // The bank no longer lists types 1 and 2: their lists come out empty, not stale.
    ASSERT_TRUE(DataBaseEngine::replaceAccounts({{4, "0000000041"}, {5, "7000000052"}}));
    AccountListDAO::getAccountList();
    EXPECT_FALSE(AccountListDTO::getTblAccountsEmpty());
    EXPECT_TRUE(AccountListDTO::getAccountZub().isEmpty());
    EXPECT_TRUE(AccountListDTO::getAccountGharz().isEmpty());
    // Type 4, new in this replacement, is read through getAccountKotah.
    EXPECT_EQ(AccountListDTO::getAccountKotah(), (QStringList{"0000000041"}));
    EXPECT_EQ(AccountListDTO::getAccountAccess(), (QStringList{"7000000052"}));

    // With nothing to store the table ends up empty and getTblAccountsEmpty turns true.
    ASSERT_TRUE(DataBaseEngine::replaceAccounts({}));
    AccountListDAO::getAccountList();
    EXPECT_TRUE(AccountListDTO::getTblAccountsEmpty());
    EXPECT_TRUE(AccountListDTO::getAccountAccess().isEmpty());

    // A replacement that cannot be stored keeps the accounts there were.
    ASSERT_TRUE(DataBaseEngine::replaceAccounts({{1, "0000000011"}}));
    // The Persian-digit number makes the whole replacement fail: the type 1 row stays, and the
    // type 2 row listed before the bad one is not stored either.
    EXPECT_FALSE(DataBaseEngine::replaceAccounts({{2, "0000000021"}, {3, QString::fromUtf8("۱۲")}}));
    AccountListDAO::getAccountList();
    EXPECT_EQ(AccountListDTO::getAccountZub(), (QStringList{"0000000011"}));
    EXPECT_TRUE(AccountListDTO::getAccountGharz().isEmpty());
}

TEST_F(StoreTest, Banks) {
    createWithMobile();
    BankDAO banks;
    const QString persian = QString::fromUtf8("بانک \"آزمایشی\" 'نو'");
    // setBankInfo answers false when the code is taken already or when the name or the code is
    // empty.
    EXPECT_TRUE(banks.setBankInfo({persian, "12"}));
    EXPECT_FALSE(banks.setBankInfo({"Other", "12"}));  // the first name stays
    EXPECT_FALSE(banks.setBankInfo({"", "13"}));
    EXPECT_FALSE(banks.setBankInfo({"NoCode", ""}));
    EXPECT_EQ(banks.getBankNameByCode("12"), persian);
    // Lookup by code ignores the leading zero, so "012" finds code 12.
    EXPECT_EQ(banks.getBankNameByCode("012"), persian);
    EXPECT_EQ(banks.getBankNameByCode("13"), "");
    EXPECT_EQ(banks.getBankNameByCode(""), "");
    // A code with SQL text in it finds nothing, just as an unknown code does.
    EXPECT_EQ(banks.getBankNameByCode("12 OR 1=1"), "");
}

// A lone surrogate has no stored form: the write is refused, never stored as
// something that reads back otherwise.
TEST_F(StoreTest, TextWithALoneSurrogateIsRefused) {
    createWithMobile();
    const QString lone = QStringLiteral("name") + QChar(0xD800);
    const QString pair = QString::fromUtf16(u"name \U0001F600");
    BankDAO banks;
    // The bank with the lone surrogate is not stored, while a proper surrogate pair (an emoji)
    // reads back unchanged.
    EXPECT_FALSE(banks.setBankInfo({lone, "21"}));
    EXPECT_EQ(banks.getBankNameByCode("21"), "");
    EXPECT_TRUE(banks.setBankInfo({pair, "22"}));
    EXPECT_EQ(banks.getBankNameByCode("22"), pair);

    // The favourites insert and accountInsert refuse such text as well, so neither table gains a
    // row.
    EXPECT_FALSE(DataBaseEngine::favoritesAccountsInsert(lone, QStringLiteral("0100200300"), 1));
    EXPECT_EQ(DataBaseEngine::getFavoritesAccountsSize(), 0);
    EXPECT_FALSE(DataBaseEngine::accountInsert(229, QStringLiteral("VERIFY") + QChar(0xDC00)));
    EXPECT_EQ(raw()->value("SELECT COUNT(*) FROM _0"), "0");
}

TEST_F(StoreTest, SecondaryAccountsOfACard) {
    createWithMobile();
    const QString card = QStringLiteral("2000000001");
    SecondaryAccountDAO dao;
    // Storing the same pair twice keeps both rows, so the card then has three.
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert(card, "111"));
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert(card, "111"));
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert(card, "222"));
    ASSERT_TRUE(DataBaseEngine::secondaryAccountInsert("2000000002", "333"));
    EXPECT_EQ(dao.getSecondaryAccountSize(card), 3);
    EXPECT_EQ(dao.secondaryAccountFetch(card), (QStringList{"111", "111", "222"}));
    // Card and account are both stored encrypted.
    EXPECT_EQ(raw()->rows("SELECT csa2, csa3 FROM _111111 ORDER BY csa1").first(),
              (QStringList{*Manipulation::manipulationIn(card), *Manipulation::manipulationIn("111")}));

    // Deleting by card and account removes both "111" rows.
    ASSERT_TRUE(DataBaseEngine::secondaryAccountDeleteByAccNoPan(card, "111"));
    EXPECT_EQ(dao.secondaryAccountFetch(card), (QStringList{"222"}));

    // The replacement touches only this card's rows: the other card keeps "333".
    ASSERT_TRUE(DataBaseEngine::replaceSecondaryAccounts(card, {"444", "555"}));
    EXPECT_EQ(dao.secondaryAccountFetch(card), (QStringList{"444", "555"}));
    EXPECT_EQ(dao.secondaryAccountFetch("2000000002"), (QStringList{"333"}));

    ASSERT_TRUE(DataBaseEngine::secondaryAccountDelete(card));
    EXPECT_EQ(dao.getSecondaryAccountSize(card), 0);

    // Under another mobile number (another key) the stored card is not found.
    UserInfoDTO::setmobileNo(QStringLiteral("9350000000"));
    EXPECT_EQ(dao.getSecondaryAccountSize("2000000002"), 0);
    EXPECT_TRUE(dao.secondaryAccountFetch("2000000002").isEmpty());
}

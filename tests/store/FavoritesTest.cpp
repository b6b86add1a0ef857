/*
 * Tests for favourite accounts and favourite loans as FavoritesAccountsDAO and
 * FavoritesFacilitiesDAO store them, checked against DataBaseEngine calls made directly. Favourite
 * accounts are kept one row per number, with a name and a kind. The getters take an optional kind
 * and answer (number, name) pairs in the order of storing. Loans share one store with the bank's
 * list: kind 1 reads the favourite loans and kind 2 reads the bank's list. The cases in
 * FavouriteLoans run in order, and each depends on what the ones before it stored.
 */
#include "StoreTestSupport.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/FavoritesFacilitiesDAO.h"

using Pairs = QList<QStringList>;

TEST_F(StoreTest, FavouriteSaveReplacesTheSameNumber) {
    createWithMobile();
    FavoritesAccountsDAO dao;
    ASSERT_TRUE(dao.setFavoriteAccount({"A", "111", 2}));
    ASSERT_TRUE(dao.setFavoriteAccount({"Other", "222", 1}));
    ASSERT_TRUE(dao.setFavoriteAccount({"B", "111", 1}));
    // One row for the number: the latest name and kind, at the end of the order.
    EXPECT_EQ(dao.getFavoritesAccounts(), (Pairs{{"222", "Other"}, {"111", "B"}}));
    EXPECT_EQ(dao.getFavoritesAccounts(1), (Pairs{{"222", "Other"}, {"111", "B"}}));
    // Kind 2 is empty now: its only row, "111", was saved again as kind 1.
    EXPECT_EQ(dao.getFavoritesAccountsSize(2), 0);
    // Without a kind every stored row counts, so "222" and "111" give two.
    EXPECT_EQ(dao.getFavoritesAccountsSize(), 2);

    // The plain insert refuses a number that is there already.
    EXPECT_FALSE(DataBaseEngine::favoritesAccountsInsert("C", "111", 3));

    // editFavoriteAccount finds the row by number and changes its name and kind, here moving "111"
    // to kind 3.
    dao.editFavoriteAccount({"Renamed", "111", 3});
    dao.editFavoriteAccount({"Nobody", "999", 3});  // not stored: nothing changes
    EXPECT_EQ(dao.getFavoritesAccounts(3), (Pairs{{"111", "Renamed"}}));
    EXPECT_EQ(dao.getFavoritesAccountsSize(), 2);

    ASSERT_TRUE(dao.deleteFavoritesAccounts("222"));
    ASSERT_TRUE(dao.deleteFavoritesAccounts());  // only a favourite numbered "0"
    EXPECT_EQ(dao.getFavoritesAccounts(), (Pairs{{"111", "Renamed"}}));
}

TEST_F(StoreTest, FavouritesHaveNoLimitInTheStore) {
    createWithMobile();
    FavoritesAccountsDAO dao;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(dao.setFavoriteAccount({"card", QString::number(6019470 + i), 2}));
    // All six stay under kind 2, so the store itself sets no cap on favourite accounts.
    EXPECT_EQ(dao.getFavoritesAccountsSize(2), 6);
}

TEST_F(StoreTest, QuotesAndPersianTextRoundTrip) {
    createWithMobile();
    FavoritesAccountsDAO dao;
    const QString names[] = {
        QString::fromUtf8("حساب \"علی\""),
        QStringLiteral("O'Brien; DROP TABLE _1111; --"),
        QString::fromUtf8("کارت 'مریم' \\ %d %@"),
    };
    const QString numbers[] = {QStringLiteral("1\"2"), QStringLiteral("3'4"), QString::fromUtf8("۵۶")};
    // Each name and number must read back unchanged: quotes, a SQL fragment, a backslash, format
    // signs and Persian digits all pass through as plain text.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(dao.setFavoriteAccount({names[i], numbers[i], 1})) << i;
    EXPECT_EQ(dao.getFavoritesAccounts(1),
              (Pairs{{numbers[0], names[0]}, {numbers[1], names[1]}, {numbers[2], names[2]}}));
    // Deleting by a number that holds a quote removes only that row, so three rows become two.
    ASSERT_TRUE(dao.deleteFavoritesAccounts(numbers[1]));
    EXPECT_EQ(dao.getFavoritesAccountsSize(1), 2);

    FavoritesFacilitiesDAO loans;
    ASSERT_TRUE(loans.setFavoritesFacilities({numbers[0], numbers[1]}));
    EXPECT_TRUE(DataBaseEngine::getSettingByDesc(numbers[1]));
    EXPECT_EQ(loans.getFavoritesFacilities(1), (QStringList{numbers[0], numbers[1]}));
}

TEST_F(StoreTest, FavouriteLoans) {
    createWithMobile();
    FavoritesFacilitiesDAO dao;
    ASSERT_TRUE(DataBaseEngine::replaceFacilityList({"100", "200"}));
    EXPECT_EQ(dao.getFavoritesFacilities(2), (QStringList{"100", "200"}));

    struct Case {
        const char* number;
        bool answer;
        QStringList favouritesAfter;
    };
    // The answer is true whenever no limit is hit, even when nothing is added. Once five are
    // stored every call answers false, the empty number included.
    const Case cases[] = {
        {"1", true, {"1"}},
        {"", true, {"1"}},     // nothing to add
        {"1", true, {"1"}},    // already a favourite
        {"100", true, {"1"}},  // in the bank's list
        {"2", true, {"1", "2"}},
        {"3", true, {"1", "2", "3"}},
        {"4", true, {"1", "2", "3", "4"}},
        {"5", true, {"1", "2", "3", "4", "5"}},
        {"6", false, {"1", "2", "3", "4", "5"}},  // five stored: refused and said so
        {"", false, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dao.setFavoritesFacilitiy(c.number), c.answer) << c.number;
        EXPECT_EQ(dao.getFavoritesFacilities(1), c.favouritesAfter) << c.number;
    }

    // The bank's list never takes a number that is a favourite loan.
    ASSERT_TRUE(DataBaseEngine::setFacilitiy("3", 2));
    ASSERT_TRUE(DataBaseEngine::setFacilitiy("300", 2));
    EXPECT_EQ(dao.getFavoritesFacilities(2), (QStringList{"100", "200", "300"}));
    // The replacement drops "5", which is a favourite, keeps one "400" of the two, and none of
    // "100", "200" and "300" survive it.
    ASSERT_TRUE(DataBaseEngine::replaceFacilityList({"5", "400", "400"}));
    EXPECT_EQ(dao.getFavoritesFacilities(2), (QStringList{"400"}));

    // Replacing every favourite loan: no limit and no duplicate test, empty texts skipped.
    ASSERT_TRUE(dao.setFavoritesFacilities({"9", "", "9"}));
    EXPECT_EQ(dao.getFavoritesFacilities(1), (QStringList{"9", "9"}));
    EXPECT_EQ(DataBaseEngine::getFavoritesFacilitiesSize(), 2);

    // An empty number stored directly is never listed.
    ASSERT_TRUE(DataBaseEngine::settingInsert(1, ""));
    EXPECT_EQ(dao.getFavoritesFacilities(1), (QStringList{"9", "9"}));

    // Deleting the favourite loans leaves the bank's list ("400"), which has its own delete.
    ASSERT_TRUE(dao.deleteFavoritesFacilities());
    EXPECT_TRUE(dao.getFavoritesFacilities(1).isEmpty());
    EXPECT_EQ(dao.getFavoritesFacilities(2), (QStringList{"400"}));
    ASSERT_TRUE(DataBaseEngine::deleteFacilityList());
    EXPECT_TRUE(dao.getFavoritesFacilities(2).isEmpty());
}

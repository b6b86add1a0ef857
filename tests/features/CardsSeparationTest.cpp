// Separating an account from a card: the typed card, the kind-4 favourites
// picker over the store's rows for that card, request 120, and the store
// after reply 121; the form's checks and the picker's notices.
#include "CardsTestSupport.h"
#include "features/cards/CardSecondaryAccountSeparationViewController.h"
#include "features/transfers/FavoritesAccountViewController.h"

using namespace cards_test;

namespace {

class CardsSeparationTest : public CardScreenTest {};

// The notice the picker gives when the store holds no rows for the typed card.
const QString kNoSecondaryAccounts = QStringLiteral(
    "اطلاعات حسابهای فرعی موجود نیست. با مراجعه به قسمت حسابهای فرعی کارت؛ حسابهای فرعی خود را بروز نمایید.");

}  // namespace

TEST_F(CardsSeparationTest, TypedCardPickedAccountThen120AndTheRowIsGone) {
    // Seeds the store with the ten demo accounts under the card's last ten digits, so the picker
    // has rows without a list request first.
    ASSERT_TRUE(DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("1234567890"), kDemoCardAccounts));
    auto* form = openForm<CardSecondaryAccountSeparationViewController>(3);
    ASSERT_NE(form, nullptr);
    typeInto(driver(), form->txtCardNumber(), QStringLiteral("6019471234567890"));
    // Button 4 opens the favourites picker over the store's rows for the card in the card field.
    ASSERT_TRUE(tapButton(form, 4));
    auto* picker = topAs<FavoritesAccountViewController>();
    ASSERT_NE(picker, nullptr);
    // Kind 4 is the kind whose empty list gives the notice above.
    EXPECT_EQ(picker->type(), 4);
    // The store is searched with the card's digits after the prefix.
    EXPECT_EQ(picker->pan(), QStringLiteral("1234567890"));
    QStringList listed;
    // The button titles come in the store's order, each in Persian digits.
    for (Button* b : picker->numberButtons()) listed << b->currentTitle();
    QStringList expected;
    for (const QString& a : kDemoCardAccounts) expected << Utility::englishToPersianDigit(a);
    EXPECT_EQ(listed, expected);
    driver().savePng(QStringLiteral("cards_separation_picker"));
    // Taps the account 200300400 by its shown title.
    ASSERT_TRUE(driver().tapText(QStringLiteral("۲۰۰۳۰۰۴۰۰")));
    driver().settle();
    // The picker pops itself after a pick, leaving the form on top.
    ASSERT_EQ(top(), form);
    // Both fields are kept: the typed card and the picked account.
    EXPECT_EQ(form->txtCardNumber()->text(), kDemoCardShown);
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    driver().savePng(QStringLiteral("cards_separation_form"));
    sendAndWait(form, 2);

    const auto fields = lastFields(120);
    // Same padding as the list request: three zeros before the sixteen digits.
    EXPECT_EQ(fields.value("card"), QStringLiteral("0006019471234567890"));
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("0"));
    // The nine-digit account 200300400 is left-padded with one zero to ten digits.
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0200300400"));
    // Only the separated account leaves the card's rows; the other nine stay in order.
    QStringList left = kDemoCardAccounts;
    left.removeAll(QStringLiteral("200300400"));
    EXPECT_EQ(storedAccounts(QStringLiteral("1234567890")), left);

    // The success notice is archived, so it is reopened from the archive to read its text.
    auto* notice = qobject_cast<MessageViewController*>(openNewestArchived());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->message().startsWith(QStringLiteral("عملیات انفصال از کارت با موفقیت انجام شد.")))
        << notice->message().toStdString();
    driver().savePng(QStringLiteral("cards_separation_notice"));
}

TEST_F(CardsSeparationTest, CardPickerThenAccountPickerFillBothFields) {
    ASSERT_TRUE(DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("1234567890"), kDemoCardAccounts));
    auto* form = openForm<CardSecondaryAccountSeparationViewController>(3);
    ASSERT_NE(form, nullptr);
    // Here the card comes from the card picker instead of being typed.
    pick(form, 3, kDemoCardShown);
    ASSERT_TRUE(tapButton(form, 4));
    ASSERT_NE(topAs<FavoritesAccountViewController>(), nullptr);
    ASSERT_TRUE(driver().tapText(QStringLiteral("۷۰۰۸۰۰")));
    driver().settle();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtCardNumber()->text(), kDemoCardShown);
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۷۰۰۸۰۰"));
    sendAndWait(form, 2);
    // The six-digit account 700800 gets four leading zeros.
    EXPECT_EQ(lastFields(120).value("head.account"), QStringLiteral("0000700800"));
}

TEST_F(CardsSeparationTest, ThePickerNeedsACardAndAListFirstAndKeepsWhatWasTyped) {
    auto* form = openForm<CardSecondaryAccountSeparationViewController>(3);
    ASSERT_NE(form, nullptr);
    typeInto(driver(), form->txtAccountNumber(), QStringLiteral("100200300"));
    ASSERT_TRUE(tapButton(form, 4));
    // With no card the picker does not open; the notice asks for the card first.
    EXPECT_EQ(shownMessage(), QStringLiteral("شماره کارت را وارد نمایید."));
    leaveMessage();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));

    // No list request yet for this card: the kind-4 notice.
    typeInto(driver(), form->txtCardNumber(), QStringLiteral("6019471234567890"));
    ASSERT_TRUE(tapButton(form, 4));
    EXPECT_EQ(shownMessage(), kNoSecondaryAccounts);
    leaveMessage();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtCardNumber()->text(), kDemoCardShown);
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // Neither refusal sends anything to the bank.
    EXPECT_TRUE(receivedOps().isEmpty());
}

TEST_F(CardsSeparationTest, ChecksRefuseInOrderAndKeepTheFields) {
    struct Case {
        const char* name;
        QString card;
        QString account;
        QString message;
    };
    const QString invalid = QStringLiteral("شماره کارت وارد شده معتبر نمی باشد");
    // The card is checked before the account: the first three cases type an account yet get the
    // card's message.
    const QList<Case> cases = {
        {"no card", QString(), QStringLiteral("100200300"),
         QStringLiteral("لطفا شماره کارت را وارد نمایید.")},
        {"21-digit card", QStringLiteral("601947123456789012345"), QStringLiteral("100200300"), invalid},
        {"another prefix", QStringLiteral("6104331234567890"), QStringLiteral("100200300"), invalid},
        {"no account", QStringLiteral("6019471234567890"), QString(),
         QStringLiteral("شماره حساب وارد نشده است")},
    };
    auto* form = openForm<CardSecondaryAccountSeparationViewController>(3);
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty values are not typed, so a case starts from fields emptied by the previous case's
        // clear.
        if (!c.card.isEmpty()) typeInto(driver(), form->txtCardNumber(), c.card);
        if (!c.account.isEmpty()) typeInto(driver(), form->txtAccountNumber(), c.account);
        // The card field takes any length; the check refuses.
        EXPECT_EQ(form->txtCardNumber()->text(), Utility::englishToPersianDigit(c.card));
        // Each case is refused with its message instead of sending.
        EXPECT_EQ(sendRefused(form, 2), c.message);
        leaveMessage();
        ASSERT_EQ(top(), form);
        EXPECT_EQ(form->txtCardNumber()->text(), Utility::englishToPersianDigit(c.card));
        EXPECT_EQ(form->txtAccountNumber()->text(), Utility::englishToPersianDigit(c.account));
        // Only typed fields are cleared, leaving both empty for the next case.
        if (!c.card.isEmpty()) driver().clear(form->txtCardNumber());
        if (!c.account.isEmpty()) driver().clear(form->txtAccountNumber());
    }
    // The account field stops at ten digits.
    typeInto(driver(), form->txtAccountNumber(), QStringLiteral("12345678901"));
    // The eleventh digit is dropped.
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_TRUE(receivedOps().isEmpty());
}

TEST_F(CardsSeparationTest, PickerWithTwelveAccounts) {
    QStringList twelve;
    // Twelve distinct accounts, 100201411 for i = 1 up to 100213632 for i = 12.
    for (int i = 1; i <= 12; ++i) twelve << QString::number(100200300 + i * 1111);
    ASSERT_TRUE(DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("1234567890"), twelve));
    auto* form = openForm<CardSecondaryAccountSeparationViewController>(3);
    ASSERT_NE(form, nullptr);
    typeInto(driver(), form->txtCardNumber(), QStringLiteral("6019471234567890"));
    ASSERT_TRUE(tapButton(form, 4));
    auto* picker = topAs<FavoritesAccountViewController>();
    ASSERT_NE(picker, nullptr);
    // All twelve rows get a button.
    EXPECT_EQ(picker->numberButtons().size(), 12);
    driver().savePng(QStringLiteral("cards_kind4_picker_12"));
}

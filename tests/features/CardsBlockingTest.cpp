// Blocking a card: the cheque-and-card menu's row 3 opens the card picker,
// the pick opens the blocking form, send carries the card to the bank, and
// the archive lists the bank's answer as a notice.
#include "CardsTestSupport.h"
#include "features/cards/DisableCardViewController.h"

using namespace cards_test;

namespace {

class CardsBlockingTest : public CardScreenTest {
protected:
    // Row 3, then a tap on the card titled `shown`: the blocking form.
    DisableCardViewController* pickCardToBlock(ChequeCardViewController* menu, const QString& shown) {
        EXPECT_TRUE(tapButton(menu, 3));
        auto* picker = topAs<AccountListViewController>();
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        EXPECT_EQ(picker->CMD(), 16);
        EXPECT_TRUE(driver().tapText(shown)) << shown.toStdString();
        driver().settle();
        return topAs<DisableCardViewController>();
    }
};

}  // namespace

TEST_F(CardsBlockingTest, PickedCardIsSentAsItsTenDigitsAndTheArchiveShowsTheNotice) {
    ChequeCardViewController* menu = openChequeCardMenu();
    ASSERT_NE(menu, nullptr);
    driver().savePng(QStringLiteral("cards_cheque_card_menu"));
    ASSERT_TRUE(tapButton(menu, 3));
    auto* picker = topAs<AccountListViewController>();
    ASSERT_NE(picker, nullptr);
    // Only the cards are offered.
    QStringList titles;
    for (View* v : picker->subViews())
        if (auto* b = qobject_cast<Button*>(v)) titles << b->currentTitle();
    EXPECT_EQ(titles, QStringList{kDemoCardShown});
    driver().savePng(QStringLiteral("cards_block_picker"));
    ASSERT_TRUE(driver().tapText(kDemoCardShown));
    driver().settle();

    auto* form = topAs<DisableCardViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblCard()->text(), kDemoCardShown);
    EXPECT_EQ(form->accType(), 5);
    driver().savePng(QStringLiteral("cards_block_form"));
    sendAndWait(form, 2);
    EXPECT_EQ(top(), menu);

    const std::optional<demobank::ReceivedRequest> sent = lastReceived(16);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(sent->accountType, 5);
    EXPECT_EQ(sent->account, QStringLiteral("1234567890"));

    ViewController* shown = openNewestArchived();
    auto* notice = qobject_cast<MessageViewController*>(shown);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->message().startsWith(QStringLiteral("تاوش کارت شما مسدود شد")))
        << notice->message().toStdString();
    driver().savePng(QStringLiteral("cards_block_notice"));
}

TEST_F(CardsBlockingTest, OnlyTheLeadingPrefixIsRemovedAndLeadingZerosStay) {
    struct Case {
        const char* name;
        QString stored;  // the card's ten digits in the store
        QString shown;   // the picker's title
        QString sent;    // the head's account at the bank
    };
    const QList<Case> cases = {
        {"ten digits that contain the prefix again", QStringLiteral("6019471234"),
         QStringLiteral("۶۰۱۹۴۷۶۰۱۹۴۷۱۲۳۴"), QStringLiteral("6019471234")},
        {"ten digits beginning with zeros", QStringLiteral("0012345678"), QStringLiteral("۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸"),
         QStringLiteral("0012345678")},
    };
    for (const Case& c : cases) ASSERT_TRUE(AccountListDAO::insertAccount(5, c.stored));
    ChequeCardViewController* menu = openChequeCardMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisableCardViewController* form = pickCardToBlock(menu, c.shown);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->lblCard()->text(), c.shown);
        sendAndWait(form, 2);
        const std::optional<demobank::ReceivedRequest> sent = lastReceived(16);
        ASSERT_TRUE(sent.has_value());
        EXPECT_TRUE(sent->layoutMatched);
        EXPECT_EQ(sent->accountType, 5);
        EXPECT_EQ(sent->account, c.sent);
        ASSERT_EQ(top(), menu);
    }
}

TEST_F(CardsBlockingTest, BackSendsNothing) {
    ChequeCardViewController* menu = openChequeCardMenu();
    ASSERT_NE(menu, nullptr);
    DisableCardViewController* form = pickCardToBlock(menu, kDemoCardShown);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapButton(form, 1));
    EXPECT_EQ(top(), menu);
    EXPECT_TRUE(receivedOps().isEmpty());
    // Leaving the picker with its back button opens no form.
    ASSERT_TRUE(tapButton(menu, 3));
    ASSERT_NE(topAs<AccountListViewController>(), nullptr);
    ASSERT_TRUE(driver().tapTag(0));
    driver().settle();
    EXPECT_EQ(top(), menu);
}

// What the screen hands to the builder: a type-5 head drops the one prefix in
// front of more than ten digits itself, so the screen leaves it there.
TEST(CardsBlockingRequest, CardForRequest) {
    struct Case {
        QString shown;
        int type;
        QString expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"), 5, QStringLiteral("6019471234567890")},
        // A type-3 head carries the ten digits alone.
        {QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"), 3, QStringLiteral("1234567890")},
        {QStringLiteral("6019476019471234"), 5, QStringLiteral("6019476019471234")},
        {QStringLiteral("6019476019471234"), 3, QStringLiteral("6019471234")},
        // Ten digits are the card's own, even when they begin with the prefix.
        {QStringLiteral("6019471234"), 5, QStringLiteral("6019471234")},
        // A card handed over short is padded to the head's ten digits behind its prefix.
        {QStringLiteral("60194712345678"), 5, QStringLiteral("6019470012345678")},
        // Another type is sent as it is.
        {QStringLiteral("۶۰۱۹۴۷۱۲۳۴"), 1, QStringLiteral("6019471234")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisableCardViewController::cardForRequest(c.shown, c.type), c.expected)
            << c.expected.toStdString();
}

// A card's secondary accounts: the panel, the list form and its checks, the
// request the bank reads, the store's rows for the card and the receipt.
#include "CardsTestSupport.h"
#include "features/cards/CardSecondaryAccountListReceiptViewController.h"
#include "features/cards/CardSecondaryAccountListViewController.h"

using namespace cards_test;

namespace {

// Runs on the card fixture, so the transfers favourites picker and the card screens are registered
// before each test.
class CardsListTest : public CardScreenTest {};

// Collects the labels' texts in the list's order, so a whole row of receipt labels can be compared
// with one QStringList.
QStringList texts(const QList<Label*>& labels) {
    QStringList out;
    for (Label* l : labels) out << l->text();
    return out;
}

}  // namespace

TEST_F(CardsListTest, PickedCardIsSentPaddedItsRowsAreReplacedAndTheReceiptShowsEight) {
    // What the store knew of the card before: replaced by the bank's list.
    ASSERT_TRUE(
        DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("1234567890"), {QStringLiteral("999")}));
    // Reaches the panel through the main menu and row 4 of the cheque-and-card menu; null if
    // either step fails.
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    driver().savePng(QStringLiteral("cards_secondary_panel"));
    // Row 1 of the panel opens the list form.
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<CardSecondaryAccountListViewController>();
    ASSERT_NE(form, nullptr);
    // Picking through button 3 fills the card field with the title as shown and sets the field's
    // tag to 5.
    pick(form, 3, kDemoCardShown);
    EXPECT_EQ(form->txtCardNumber()->text(), kDemoCardShown);
    EXPECT_EQ(form->txtCardNumber()->tag(), 5);
    driver().savePng(QStringLiteral("cards_list_form"));
    // Sending closes the form, so the panel is on top again once the reply is in.
    sendAndWait(form, 2);
    EXPECT_EQ(top(), panel);

    const auto fields = lastFields(62);
    // The sixteen typed digits are left-padded with three zeros to nineteen characters.
    EXPECT_EQ(fields.value("card"), QStringLiteral("0006019471234567890"));
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("0"));
    // With no account chosen, the head carries type 0 and ten zeros.
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0000000000"));
    // The earlier row 999 is gone: the store now holds exactly the demo bank's ten accounts, keyed
    // by the card's last ten digits.
    EXPECT_EQ(storedAccounts(QStringLiteral("1234567890")), kDemoCardAccounts);

    auto* receipt = qobject_cast<CardSecondaryAccountListReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblCardNO()->text(), kDemoCardShown);
    QStringList firstEight;
    // The receipt has eight rows, so only the first eight of the ten accounts appear, in Persian
    // digits.
    for (int i = 0; i < 8; ++i) firstEight << Utility::englishToPersianDigit(kDemoCardAccounts.at(i));
    EXPECT_EQ(texts(receipt->lblSecondaryAccount()), firstEight);
    EXPECT_TRUE(receipt->lblReceiveDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("cards_list_receipt"));

    // Back through the archive: the form was emptied by its send.
    leaveReceipt();
    ASSERT_TRUE(tapButton(panel, 1));
    // The same form object comes back, now empty.
    EXPECT_EQ(form->txtCardNumber()->text(), QString());
}

TEST_F(CardsListTest, ACardWithNoLinkedAccountShowsEmptyRows) {
    ASSERT_TRUE(
        DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("9999999999"), {QStringLiteral("5")}));
    auto* form = openForm<CardSecondaryAccountListViewController>(1);
    ASSERT_NE(form, nullptr);
    typeInto(driver(), form->txtCardNumber(), QStringLiteral("6019479999999999"));
    // Latin digits typed into the field are shown as Persian digits.
    EXPECT_EQ(form->txtCardNumber()->text(), QStringLiteral("۶۰۱۹۴۷۹۹۹۹۹۹۹۹۹۹"));
    sendAndWait(form, 2);
    EXPECT_EQ(lastFields(62).value("card"), QStringLiteral("0006019479999999999"));
    // A card the bank lists nothing for loses its seeded row 5 rather than keeping it.
    EXPECT_TRUE(storedAccounts(QStringLiteral("9999999999")).isEmpty());

    auto* receipt = qobject_cast<CardSecondaryAccountListReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblCardNO()->text(), QStringLiteral("۶۰۱۹۴۷۹۹۹۹۹۹۹۹۹۹"));
    // With no accounts, all eight receipt rows are present but empty.
    EXPECT_EQ(texts(receipt->lblSecondaryAccount()), QStringList(8, QString()));
    EXPECT_TRUE(receipt->lblReceiveDate()->text().startsWith(todayShown()));
    driver().savePng(QStringLiteral("cards_list_receipt_empty"));
}

TEST_F(CardsListTest, ChecksRefuseAndKeepTheTypedCard) {
    struct Case {
        const char* name;
        QString typed;
        QString message;
    };
    const QString invalid = QStringLiteral("شماره کارت وارد شده معتبر نمی باشد");
    const QList<Case> cases = {
        {"empty", QString(), QStringLiteral("لطفا شماره کارت را وارد نمایید.")},
        {"15 digits", QStringLiteral("601947123456789"), invalid},
        {"20 digits", QStringLiteral("60194712345678901234"), invalid},
        {"16 digits, another prefix", QStringLiteral("6219861234567890"), invalid},
    };
    auto* form = openForm<CardSecondaryAccountListViewController>(1);
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.typed.isEmpty()) {
            typeInto(driver(), form->txtCardNumber(), c.typed);
            // No length limit: all of it goes in.
            EXPECT_EQ(form->txtCardNumber()->text(), Utility::englishToPersianDigit(c.typed));
        }
        EXPECT_EQ(sendRefused(form, 2), c.message);
        leaveMessage();
        ASSERT_EQ(top(), form);
        EXPECT_EQ(form->txtCardNumber()->text(), Utility::englishToPersianDigit(c.typed));
        driver().clear(form->txtCardNumber());
    }
    EXPECT_TRUE(receivedOps().isEmpty());
}

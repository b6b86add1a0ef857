// What the cheque screens do when the bank's answer is not what it should be,
// and the cheque-and-card menu's own rows: a held reply cut short is shown
// empty and never confirmed, a gateway error waits on the menu, the card rows
// open what the card area registered and nothing else.
#include "ChequesTestSupport.h"
#include "features/cheques/BouncedChequeReportReceiptViewController.h"
#include "features/cheques/ChequeBookRequestViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChqueBookConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "shell/FeatureConfirmViewController.h"
#include "shell/FeatureReceiptViewController.h"
#include "shell/FeatureRegistry.h"

using namespace cheques_test;

namespace {

class ChequesFaultsTest : public ChequeScreenTest {
protected:
    ChequeCardViewController* openChequeMenu() {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        return topAs<ChequeCardViewController>();
    }
    void fillSpecialConfirm(SpecialChequeConfirmViewController* form, const QString& series) {
        pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        typeInto(driver(), form->txtSeries(), series);
        typeInto(driver(), form->txtSerialFirstPart(), QStringLiteral("123456"));
        typeInto(driver(), form->txtSerialSecPart(), QStringLiteral("78"));
        typeInto(driver(), form->txtDate(), QStringLiteral("030115"));
        driver().type(form->txtAmount(), QStringLiteral("2500000"));
    }
};

// A screen the card area would register: remembers what it was opened with.
class CardScreen : public FeatureViewController {
public:
    using FeatureViewController::FeatureViewController;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        createReceiptBackButton(200, 1);
    }
    void btnClicked(Button* sender) override {
        if (sender && sender->tag() == 1) back();
    }
    QVariantMap args;
};

}  // namespace

TEST_F(ChequesFaultsTest, ATruncatedChequebookOfferIsNeverConfirmed) {
    // The offer is cut inside its type codes.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:92:15")));
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 6));
    auto* form = topAs<ChequeBookRequestViewController>();
    ASSERT_NE(form, nullptr);
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    sendAndWait(form, 2);
    auto* confirm = topAs<ChqueBookConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->chequeBookConfirmDTO().readWhole);
    EXPECT_EQ(sendRefused(confirm, 1), FeatureConfirmViewController::extractionErrorText());
    EXPECT_EQ(receivedOps(), (QList<int>{92}));
}

TEST_F(ChequesFaultsTest, ATruncatedSpecialChequeReplyEmptiesTheLastOneAndSendsNothing) {
    EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
    ASSERT_TRUE(tapButton(top(), 7));
    auto* panel = topAs<SpecialChequePanleViewController>();
    ASSERT_NE(panel, nullptr);
    // A whole reply first: its values are shown; the user goes back without confirming.
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<SpecialChequeConfirmViewController>();
    ASSERT_NE(form, nullptr);
    fillSpecialConfirm(form, QStringLiteral("77"));
    sendAndWait(form, 1);
    auto* confirm = topAs<SpecialChequeConfirmConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۷۷"));
    ASSERT_TRUE(tapButton(confirm, 0));
    ASSERT_EQ(top(), panel);

    // The next reply is cut inside its cheque: nothing of the last one stays.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:110:20")));
    ASSERT_TRUE(tapButton(panel, 1));
    ASSERT_EQ(top(), form);
    fillSpecialConfirm(form, QStringLiteral("88"));
    sendAndWait(form, 1);
    ASSERT_EQ(top(), confirm);
    EXPECT_FALSE(confirm->dto().readWhole);
    // What was read of the new reply, and nothing of the old one.
    EXPECT_EQ(confirm->lblAccNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۸۸"));
    for (Label* l : {confirm->lblSerial(), confirm->lblChequeDate(), confirm->lblAmount(),
                     confirm->lblNationalCode(), confirm->lblName(), confirm->lblClosedPermission()})
        EXPECT_EQ(l->text(), QString());
    driver().savePng(QStringLiteral("cheques_special_confirm_truncated"));
    EXPECT_EQ(sendRefused(confirm, 1), FeatureConfirmViewController::extractionErrorText());
    EXPECT_EQ(receivedOps(), (QList<int>{110, 110}));
}

TEST_F(ChequesFaultsTest, AGatewayErrorShowsOnTheMenu) {
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("status:500")));
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 1));
    auto* form = topAs<ChequeConfirmViewController>();
    ASSERT_NE(form, nullptr);
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    typeInto(driver(), form->txtSeries(), QStringLiteral("1"));
    typeInto(driver(), form->txtSerialFirstPart(), QStringLiteral("1"));
    typeInto(driver(), form->txtSerialSecPart(), QStringLiteral("12"));
    typeInto(driver(), form->txtDate(), QStringLiteral("030115"));
    driver().type(form->txtAmount(), QStringLiteral("5"));
    ASSERT_TRUE(tapButton(form, 1));
    ASSERT_TRUE(waitForSend());
    // The form closed; the menu shows the gateway's text.
    EXPECT_FALSE(Globals::pendingMessage().isEmpty());
    EXPECT_EQ(shownMessage(), Globals::pendingMessage());
    EXPECT_EQ(int(nav_->viewControllers().indexOf(menu)), int(nav_->viewControllers().size()) - 2);
    EXPECT_TRUE(menu->btnMessage()->isHidden());
    driver().savePng(QStringLiteral("cheques_menu_http500"));
    leaveMessage();
    EXPECT_EQ(top(), menu);
    EXPECT_TRUE(Globals::pendingMessage().isEmpty());
}

TEST_F(ChequesFaultsTest, CardRowsOpenOnlyWhatTheCardAreaRegistered) {
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    // Nothing registered: rows 4 and 8 do nothing; a card picked for blocking opens nothing.
    for (int tag : {4, 8}) {
        ASSERT_TRUE(tapButton(menu, tag));
        EXPECT_EQ(top(), menu) << tag;
    }
    pick(menu, 3, QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(top(), menu);

    // Registered: the blocking screen gets the picked card and its type.
    QPointer<CardScreen> made;
    for (const char* name : {"DisableCardViewController", "CardSecondaryAccountPanelViewController",
                             "WithDrawalTransferPanelViewController"})
        FeatureRegistry::registerScreen(
            QString::fromLatin1(name),
            {[&made](QObject* parent) -> ViewController* { return made = new CardScreen(parent); },
             [](ViewController* screen, const QVariantMap& args) {
                 static_cast<CardScreen*>(screen)->args = args;
             },
             {}});
    ASSERT_TRUE(tapButton(menu, 3));
    ASSERT_TRUE(driver().tapText(QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰")));
    driver().settle();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(top(), made.data());
    EXPECT_EQ(made->args.value(QStringLiteral("CardNumber")).toString(), QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(made->args.value(QStringLiteral("accType")).toInt(), 5);
    EXPECT_EQ(menu->accountListViewController()->accountNumber(), QString());
    EXPECT_FALSE(menu->accountListViewController()->backFromAccountList());
    ASSERT_TRUE(tapButton(made, 1));
    for (int tag : {4, 8}) {
        made = nullptr;
        ASSERT_TRUE(tapButton(menu, tag));
        ASSERT_NE(made, nullptr) << tag;
        EXPECT_EQ(top(), made.data());
        ASSERT_TRUE(tapButton(made, 1));
        EXPECT_EQ(top(), menu);
    }
}

TEST_F(ChequesFaultsTest, AHeldReplyOfAnotherCodeStaysHeld) {
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 7));
    auto* panel = topAs<SpecialChequePanleViewController>();
    ASSERT_NE(panel, nullptr);
    // A held 93 belongs to the cheque menu: the special-cheque menu shown again leaves it.
    Globals::setPendingReply(QStringLiteral("5D101002003002"), 93);
    ASSERT_TRUE(tapButton(panel, 1));
    ASSERT_TRUE(tapButton(top(), 0));
    EXPECT_EQ(top(), panel);
    EXPECT_EQ(Globals::pendingCommandType(), 93);
    // A held 111 belongs to the special-cheque menu: the cheque menu leaves it.
    Globals::setPendingReply(QStringLiteral("6F10100200300"), 111);
    ASSERT_TRUE(tapButton(panel, 5));
    EXPECT_EQ(top(), menu);
    EXPECT_EQ(Globals::pendingCommandType(), 111);
    EXPECT_FALSE(Globals::pendingCommand().isEmpty());
}

TEST_F(ChequesFaultsTest, AReceiptOfAReplyCutShortShowsWhatWasReadAndSaysSo) {
    // A bounced-cheque report that ends inside its amount.
    storeReply(91, QStringLiteral("000456") + QStringLiteral("12345678") + QStringLiteral("71250"));
    auto* receipt = qobject_cast<BouncedChequeReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۴۵۶"));
    EXPECT_EQ(receipt->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblAmount()->text(), QString());
    const auto alerts = AlertPresenter::recorded();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().message, FeatureReceiptViewController::extractionErrorText());
    dismissAlerts();
}

// Cardless-withdrawal orders and their cancellation against the demo bank on
// loopback, through the cheque-and-card menu: the order form's checks, the
// held replies confirmed from the cardless menu, and both receipts.
#include "BankScreenSupport.h"
#include "features/cards/CardsFeatures.h"
#include "features/cards/WithDrawalTransferCancelConfirmViewController.h"
#include "features/cards/WithDrawalTransferCancelReceiptViewController.h"
#include "features/cards/WithDrawalTransferCancelViewController.h"
#include "features/cards/WithDrawalTransferConfirmViewController.h"
#include "features/cards/WithDrawalTransferPanelViewController.h"
#include "features/cards/WithDrawalTransferReceiptViewController.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequesFeatures.h"
#include "messaging/Globals.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/MessageViewController.h"

namespace {

// The refusal texts are compared literally with the shown message, so each must match the form's
// wording exactly, Persian digits and punctuation included.
const QString kBadCard = QStringLiteral("شماره کارت مبدا نامعتبر است");
const QString kBadAmount = QStringLiteral("مبلغ صحیح نمیباشد");
const QString kAmountRule =
    QStringLiteral("مبلغ حواله میباستی مضربی از ۱۰۰,۰۰۰ ریال و حداکثر ۲,۰۰۰,۰۰۰ ریال باشد");
const QString kBadInternetPass = QStringLiteral("رمز اینترنتی صحیح نمیباشد");
const QString kPinLength = QStringLiteral("رمز برداشت وجه میبایست چهار رقم باشد");
const QString kPinMismatch = QStringLiteral("رمز برداشت وجه و تکرار رمز برداشت وجه یکسان نمیباشد");
const QString kMobileMissing = QStringLiteral("شماره موبایل را وارد نمایید.");
const QString kBadMobile = QStringLiteral("شماره تلفن همراه صحیح نمیباشد");
const QString kOrderNumberRule =
    QStringLiteral("شماره حواله را وارد نمایید. طول شماره حواله ۱۶ رقم می باشد.");

// The demo customer's card, as the account picker shows it.
const QString kPickedCard = QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰");

// The base fixture plus the cheque and card features. The cheque features are needed because the
// cardless panel is reached through the cheque-and-card menu.
class CardlessTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerChequesFeatures();
        registerCardsFeatures();
    }

    // Main menu -> cheque-and-card menu -> its cardless row.
    WithDrawalTransferPanelViewController* openCardlessMenu() {
        // Uses EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions
        // returning void. A failure here returns nullptr, and the caller's ASSERT_NE stops the
        // test.
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        auto* chequeCard = topAs<ChequeCardViewController>();
        EXPECT_NE(chequeCard, nullptr);
        if (!chequeCard) return nullptr;
        // Row tag 8 of the cheque-and-card menu opens the cardless panel, the same tag the
        // held-replies test taps to come back to it.
        EXPECT_TRUE(tapButton(chequeCard, 8));
        return topAs<WithDrawalTransferPanelViewController>();
    }
    WithDrawalTransferViewController* openOrderForm() {
        WithDrawalTransferPanelViewController* panel = openCardlessMenu();
        if (!panel) return nullptr;
        // Panel tag 1 opens the order form, and tag 2 opens the cancellation form.
        EXPECT_TRUE(tapButton(panel, 1));
        return topAs<WithDrawalTransferViewController>();
    }
    // Keeps the order that labels() returns, so the list comparisons below also check the labels'
    // order.
    static QStringList texts(const QList<Label*>& labels) {
        QStringList out;
        for (Label* l : labels) out.append(l->text());
        return out;
    }

    // typeOrder clears every non-empty field before typing, so an empty member ends with that
    // field empty, including the mobile field's pre-filled number.
    struct Order {
        QString card;  // "" leaves the field as it is
        QString amount;
        QString cardPass;
        QString otp;
        QString iterateOtp;
        QString mobile;  // replaces the pre-filled number
    };
    // Empties every field as a user would (select all, delete) and types the order.
    void typeOrder(WithDrawalTransferViewController* form, const Order& o) {
        ScreenDriver& d = driver();
        const QList<QPair<TextField*, QString>> fields = {
            {form->txtCardNo(), o.card},           {form->txtAmount(), o.amount},
            {form->txtCardPass(), o.cardPass},     {form->txtOTP(), o.otp},
            {form->txtIterateOTP(), o.iterateOtp}, {form->txtMobileNo(), o.mobile}};
        for (const auto& [field, text] : fields) {
            // Clears only a field that holds text. Without the clear, the new text would be
            // appended to the previous row's value in the same form.
            if (!field->text().isEmpty()) d.clear(field);
            if (!text.isEmpty()) d.type(field, text);
        }
    }
};

}  // namespace

TEST_F(CardlessTest, CardlessOrderFromTheMenuToAReceiptWithTheWholeOrderNumber) {
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    driver().savePng(QStringLiteral("cardless_menu"));
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<WithDrawalTransferViewController>();
    ASSERT_NE(form, nullptr);
    // A fresh form offers the registered mobile number.
    EXPECT_EQ(form->txtMobileNo()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));

    // The card from the picker, which lists the centralised cards.
    ASSERT_TRUE(tapButton(form, 2));
    // Form button 2 opens the account picker, and the picked card comes back into the card field.
    ASSERT_NE(topAs<AccountListViewController>(), nullptr);
    driver().savePng(QStringLiteral("cardless_card_picker"));
    ASSERT_TRUE(driver().tapText(kPickedCard));
    driver().settle();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtCardNo()->text(), kPickedCard);
    // The picked card leaves the field tagged 5, matching the head.accountType 5 that the request
    // carries below.
    EXPECT_EQ(form->txtCardNo()->tag(), 5);

    // 150,000 is not a multiple of 100,000: refused, nothing sent, the fields kept.
    driver().type(form->txtAmount(), QStringLiteral("150000"));
    // The amount reformats as it is typed: 150000 shows as ۱۵۰,۰۰۰. The secret fields keep the
    // Latin digits typed, as the OTP check below shows.
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱۵۰,۰۰۰"));
    driver().type(form->txtCardPass(), QStringLiteral("4321"));
    driver().type(form->txtOTP(), QStringLiteral("1357"));
    driver().type(form->txtIterateOTP(), QStringLiteral("1357"));
    driver().savePng(QStringLiteral("cardless_order_form"));
    ASSERT_TRUE(tapButton(form, 1));
    EXPECT_EQ(shownMessage(), kAmountRule);
    // No op was received, so the amount rule is applied before anything is sent.
    EXPECT_TRUE(receivedOps().isEmpty());
    // Dismisses the message. The form underneath must still hold the picked card and the typed
    // secrets.
    leaveMessage();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtCardNo()->text(), kPickedCard);
    EXPECT_EQ(form->txtOTP()->text(), QStringLiteral("1357"));

    // 200,000 goes.
    driver().clear(form->txtAmount());
    driver().type(form->txtAmount(), QStringLiteral("200000"));
    ASSERT_TRUE(tapButton(form, 1));
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(receivedOps(), (QList<int>{80}));
    QHash<QString, QString> order = lastFields(80);
    EXPECT_EQ(order.value("head.accountType"), "5");
    // The head carries the last ten digits of the picked card ۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰, which is
    // 1234567890.
    EXPECT_EQ(order.value("head.account"), "1234567890");
    EXPECT_EQ(order.value("amount"), "200000");
    EXPECT_EQ(order.value("ePass"), "4321");
    EXPECT_EQ(order.value("otp"), "1357");
    // The pre-filled ۰۹۱۲۱۲۳۴۵۶۷ is sent in Latin digits without its leading 0, as the ten digits
    // 9121234567.
    EXPECT_EQ(order.value("mobileNumber"), "9121234567");
    // The form emptied itself, secrets included.
    EXPECT_TRUE(form->txtCardPass()->text().isEmpty());
    EXPECT_TRUE(form->txtOTP()->text().isEmpty());
    EXPECT_TRUE(form->txtIterateOTP()->text().isEmpty());

    // The menu took the held 81 and shows the confirmation.
    auto* confirm = topAs<WithDrawalTransferConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    // Six labels in a fixed order, with the picked card first, the amount ۲۰۰,۰۰۰ fourth and the
    // registered mobile last.
    EXPECT_EQ(texts(confirm->labels()),
              (QStringList{kPickedCard, "۷۰۰۸۰۰۹۰۰", "علي رضايي", "۲۰۰,۰۰۰", "۵,۰۰۰", "۰۹۱۲۱۲۳۴۵۶۷"}));
    driver().savePng(QStringLiteral("cardless_order_confirm"));

    // Confirm button tag 1 sends op 82.
    ASSERT_TRUE(tapButton(confirm, 1));
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(receivedOps(), (QList<int>{80, 82}));
    // 82 echoes the reply: the account behind the card in the head, the card's digits in the PIN's place.
    const QHash<QString, QString> confirmed = lastFields(82);
    EXPECT_EQ(confirmed.value("head.accountType"), "5");
    EXPECT_EQ(confirmed.value("head.account"), "0700800900");
    EXPECT_EQ(confirmed.value("pin"), "1234567890");
    EXPECT_EQ(confirmed.value("amount"), "200000");
    EXPECT_EQ(confirmed.value("epass"), "4321");
    EXPECT_EQ(confirmed.value("otp"), "1357");
    EXPECT_EQ(confirmed.value("mobileNumber"), "9121234567");
    // The echoed secrets are gone from the screen once sent.
    EXPECT_TRUE(confirm->withDrawalTransferConfirmDTO().ePaas.isEmpty());
    EXPECT_TRUE(confirm->withDrawalTransferConfirmDTO().otp.isEmpty());
    EXPECT_TRUE(confirm->inputCommand().isEmpty());
    // After the confirmation the panel is on top again, not the order form.
    EXPECT_EQ(top(), panel);

    auto* receipt = qobject_cast<WithDrawalTransferReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    const QStringList shown = texts(receipt->labels());
    // Eight labels. The first five are checked exactly. The three from index 5 on are date-time
    // stamps, and the test fixes only their prefix ۱۴ and, for index 6, the closing time ۲۳:۵۹.
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.mid(0, 5),
              (QStringList{"۷۰۰۸۰۰۹۰۰", kPickedCard, "۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴", "۲۰۰,۰۰۰", "۵,۰۰۰"}));
    EXPECT_TRUE(shown.at(6).endsWith(QStringLiteral("-۲۳:۵۹"))) << shown.at(6).toStdString();
    for (const QString& stamp : shown.mid(5))
        EXPECT_TRUE(stamp.startsWith(QStringLiteral("۱۴"))) << stamp.toStdString();
    // No alert was recorded, so the receipt's reply was read whole.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("cardless_order_receipt"));
}

TEST_F(CardlessTest, CardlessCancellationSendsTheRegisteredMobileAndEndsInItsReceipt) {
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    // Panel tag 2 opens the cancellation form, whose send button is tag 2.
    ASSERT_TRUE(tapButton(panel, 2));
    auto* form = topAs<WithDrawalTransferCancelViewController>();
    ASSERT_NE(form, nullptr);

    // Fifteen digits: the message, nothing sent, the number kept for the return.
    driver().type(form->txtTransferNo(), QStringLiteral("001234567890123"));
    ASSERT_TRUE(tapButton(form, 2));
    EXPECT_EQ(shownMessage(), kOrderNumberRule);
    leaveMessage();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtTransferNo()->text(), QStringLiteral("۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳"));
    // The sixteenth digit is taken, a seventeenth is not.
    driver().type(form->txtTransferNo(), QStringLiteral("45"));
    EXPECT_EQ(form->txtTransferNo()->text(), QStringLiteral("۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴"));
    driver().savePng(QStringLiteral("cardless_cancel_form"));
    ASSERT_TRUE(tapButton(form, 2));
    ASSERT_TRUE(waitForSend());
    // The inquiry, op 84, carries no account: the head has type 0 and ten zeros, and the number
    // travels only in requestNo.
    const QHash<QString, QString> inquiry = lastFields(84);
    EXPECT_EQ(inquiry.value("head.accountType"), "0");
    EXPECT_EQ(inquiry.value("head.account"), "0000000000");
    EXPECT_EQ(inquiry.value("requestNo"), "0012345678901234");

    auto* confirm = topAs<WithDrawalTransferCancelConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    const QStringList shown = texts(confirm->labels());
    ASSERT_EQ(shown.size(), 4);
    // Unlike the order receipt, the confirmation drops the leading zeros, so 0012345678901234
    // shows as ۱۲۳۴۵۶۷۸۹۰۱۲۳۴.
    EXPECT_EQ(shown.mid(0, 2), (QStringList{"۱۲۳۴۵۶۷۸۹۰۱۲۳۴", "۲۰۰,۰۰۰"}));
    // Date, hyphen, time, in Persian digits.
    EXPECT_TRUE(shown.at(3).endsWith(QStringLiteral("-۲۳:۵۹"))) << shown.at(3).toStdString();
    EXPECT_TRUE(shown.at(2).startsWith(QStringLiteral("۱۴"))) << shown.at(2).toStdString();
    driver().savePng(QStringLiteral("cardless_cancel_confirm"));

    ASSERT_TRUE(tapButton(confirm, 1));
    ASSERT_TRUE(waitForSend());
    // Exactly the inquiry and the cancellation reached the bank, in that order.
    EXPECT_EQ(receivedOps(), (QList<int>{84, 86}));
    const QHash<QString, QString> cancel = lastFields(86);
    // The cancellation's head is the type-5 account 1234567890, unlike the inquiry's empty head.
    EXPECT_EQ(cancel.value("head.accountType"), "5");
    EXPECT_EQ(cancel.value("head.account"), "1234567890");
    EXPECT_EQ(cancel.value("requestNo"), "0012345678901234");
    EXPECT_EQ(cancel.value("amount"), "200000");
    // Only the length of activationTime is fixed: four characters, like expireTime's 2359.
    EXPECT_EQ(cancel.value("activationTime").size(), 4);
    EXPECT_EQ(cancel.value("expireTime"), "2359");
    EXPECT_EQ(cancel.value("logId"), "987654");
    EXPECT_EQ(cancel.value("serviceId"), "00017");
    // The registered number, not the one the order was issued for (9350001122).
    EXPECT_EQ(cancel.value("mobileNo"), "9121234567");

    auto* receipt = qobject_cast<WithDrawalTransferCancelReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    const QStringList lines = texts(receipt->labels());
    // Three labels; the test leaves the third unchecked.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"۱۲۳۴۵۶۷۸۹۰۱۲۳۴", "۲۰۰,۰۰۰"}));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("cardless_cancel_receipt"));
}

// Every row goes through the same form in turn. All fields are valid except the one under test, so
// the expected message is the first check that fails.
TEST_F(CardlessTest, CardlessOrderChecksRefuseInTheirOrderAndSendNothing) {
    WithDrawalTransferViewController* form = openOrderForm();
    ASSERT_NE(form, nullptr);
    // A sixteen-digit card that starts with the prefix 601947.
    const QString card = QStringLiteral("6019477001122334");
    struct Row {
        Order order;
        QString message;
    };
    const QList<Row> rows = {
        {{"", "200000", "4321", "1357", "1357", "09121234567"}, kBadCard},
        {{"601947700112233", "200000", "4321", "1357", "1357", "09121234567"}, kBadCard},
        // A seventeenth digit would shift every later field of the request.
        {{"60194770011223345", "200000", "4321", "1357", "1357", "09121234567"}, kBadCard},
        {{card, "", "4321", "1357", "1357", "09121234567"}, kBadAmount},
        {{card, "50000", "4321", "1357", "1357", "09121234567"}, kAmountRule},
        {{card, "150000", "4321", "1357", "1357", "09121234567"}, kAmountRule},
        {{card, "200000", "", "1357", "1357", "09121234567"}, kBadInternetPass},
        {{card, "200000", "4321", "135", "135", "09121234567"}, kPinLength},
        {{card, "200000", "4321", "1357", "1358", "09121234567"}, kPinMismatch},
        {{card, "200000", "4321", "1357", "1357", ""}, kMobileMissing},
        {{card, "200000", "4321", "1357", "1357", "0912123456"}, kBadMobile},
        {{card, "200000", "4321", "1357", "1357", "912123456"}, kBadMobile},
        // Eleven digits without the leading "0" would lose the last one in the ten-digit field.
        {{card, "200000", "4321", "1357", "1357", "91212345678"}, kBadMobile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString() + " / " + row.order.card.toStdString() + " / " +
                     row.order.mobile.toStdString());
        typeOrder(form, row.order);
        ASSERT_TRUE(tapButton(form, 1));
        EXPECT_EQ(shownMessage(), row.message);
        leaveMessage();
        // Each refusal must leave the form on top, so the next row types into the same screen.
        ASSERT_EQ(top(), form);
    }
    // Thirteen refusals, and not one request reached the bank.
    EXPECT_TRUE(receivedOps().isEmpty());

    // Typing: letters do not reach the secret fields, a digit past 2,000,000 is ignored.
    typeOrder(form, {card, "2000000", "43a21", "1b357", "1357", "9351112233"});
    // A 0 typed after 2,000,000 would make 20,000,000, so the field ignores it and keeps
    // ۲,۰۰۰,۰۰۰.
    driver().type(form->txtAmount(), QStringLiteral("0"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۲,۰۰۰,۰۰۰"));
    EXPECT_EQ(form->txtCardPass()->text(), QStringLiteral("4321"));
    EXPECT_EQ(form->txtOTP()->text(), QStringLiteral("1357"));
    // A fifth digit in the full four-digit OTP field is ignored as well.
    driver().type(form->txtOTP(), QStringLiteral("9"));
    EXPECT_EQ(form->txtOTP()->text(), QStringLiteral("1357"));

    // The top amount goes; a typed card of the centralised prefix goes as type 5 with its last
    // ten digits, and a ten-digit mobile number as it is.
    ASSERT_TRUE(tapButton(form, 1));
    // Checked before waiting, so that a refusal reports its text instead of a send timeout.
    ASSERT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
    ASSERT_TRUE(waitForSend());
    const QHash<QString, QString> sent = lastFields(80);
    EXPECT_EQ(sent.value("head.accountType"), "5");
    // The typed card 6019477001122334 is sent as its last ten digits, 7001122334.
    EXPECT_EQ(sent.value("head.account"), "7001122334");
    EXPECT_EQ(sent.value("amount"), "2000000");
    EXPECT_EQ(sent.value("mobileNumber"), "9351112233");
}

// A reply held for another op must not be taken by the cardless panel. A cancellation confirmation
// left by its back button must not reappear when the panel is reopened.
TEST_F(CardlessTest, CardlessMenuOpensOnlyItsOwnHeldReplies) {
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    // A held transfer inquiry is not this menu's: opening the cancellation and coming back opens nothing.
    Globals::setPendingReply(QStringLiteral("1B10100200300"), 27);
    ASSERT_TRUE(tapButton(panel, 2));
    // Tag 1 leaves the cancellation form without sending, and the panel must come back with
    // nothing opened from the held reply.
    ASSERT_TRUE(tapButton(top(), 1));
    EXPECT_EQ(top(), panel);
    // Back from an order confirmation leaves the held reply spent.
    ASSERT_TRUE(tapButton(panel, 2));
    driver().type(topAs<WithDrawalTransferCancelViewController>()->txtTransferNo(),
                  QStringLiteral("0012345678901234"));
    ASSERT_TRUE(tapButton(top(), 2));
    ASSERT_TRUE(waitForSend());
    ASSERT_NE(topAs<WithDrawalTransferCancelConfirmViewController>(), nullptr);
    // Tag 0 leaves the confirmation without sending op 86.
    ASSERT_TRUE(tapButton(top(), 0));
    EXPECT_EQ(top(), panel);
    // Tag 3 goes back to the cheque-and-card menu, and its tag 8 reopens the panel, which must
    // open no confirmation from the reply already used.
    ASSERT_TRUE(tapButton(panel, 3));
    EXPECT_NE(topAs<ChequeCardViewController>(), nullptr);
    ASSERT_TRUE(tapButton(top(), 8));
    EXPECT_EQ(top(), panel);
}

namespace {
// Uses accounts_test::FeatureScreenTest rather than the bank fixture. The test below builds its
// own driver and navigation.
class CardlessSmallScreenTest : public accounts_test::FeatureScreenTest {};
}  // namespace

TEST_F(CardlessSmallScreenTest, FormsOnA480PointScreen) {
    // A 320×480 driver of the test's own, so the forms are laid out at that size.
    ScreenDriver driver(QSize(320, 480));
    auto* panel = new WithDrawalTransferPanelViewController;
    // The panel is the root of a fresh NavigationController, so its forms are reached through the
    // panel's accessors rather than top().
    driver.show(new NavigationController(panel));
    ASSERT_TRUE(driver.tap(panel->view()->viewWithTag(1)));
    driver.settle();
    auto* form = qobject_cast<WithDrawalTransferViewController*>(panel->withDrawalTransferViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->txtMobileNo()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));
    driver.savePng(QStringLiteral("cardless_order_form_480"));
    Button* back = nullptr;
    // The back button is searched by tag 0 among the form's direct subviews.
    for (View* v : form->view()->subviews())
        if (auto* b = qobject_cast<Button*>(v); b && b->tag() == 0) back = b;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(driver.tap(back));
    driver.settle();
    // Back on the panel, tag 2 opens the cancellation form.
    ASSERT_TRUE(driver.tap(panel->view()->viewWithTag(2)));
    driver.settle();
    ASSERT_NE(panel->withDrawalTransferCancelViewController(), nullptr);
    driver.savePng(QStringLiteral("cardless_cancel_form_480"));
}

// The reply is stored with type 5 and account 0700800900. The receipt's first label shows that
// account without its leading zero, as ۷۰۰۸۰۰۹۰۰.
TEST_F(CardlessTest, CardlessReceiptsShowTheWholeCardAndSayWhenAReplyIsCut) {
    // A card whose ten digits begin with zeros keeps them behind its prefix.
    storeReply(83,
               QStringLiteral("0012345678"
                              "6200000"
                              "005000"
                              "0000000000001234"
                              "040101"
                              "1000"
                              "040102"
                              "2359"),
               5, QStringLiteral("0700800900"));
    auto* receipt = qobject_cast<WithDrawalTransferReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    const QStringList shown = texts(receipt->labels());
    ASSERT_EQ(shown.size(), 8);
    // The card is the prefix ۶۰۱۹۴۷ followed by the reply's first ten digits 0012345678, zeros
    // kept. The order number keeps all twelve of its leading zeros.
    EXPECT_EQ(shown.mid(0, 5),
              (QStringList{"۷۰۰۸۰۰۹۰۰", "۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸", "۰۰۰۰۰۰۰۰۰۰۰۰۱۲۳۴", "۲۰۰,۰۰۰", "۵,۰۰۰"}));
    // 040101 with 1000 reads as ۱۴۰۴/۰۱/۰۱-۱۰:۰۰, and 040102 with 2359 as ۱۴۰۴/۰۱/۰۲-۲۳:۵۹. Each
    // is a two-digit year behind ۱۴, then month and day, a hyphen and HH:mm.
    EXPECT_EQ(shown.mid(5, 2), (QStringList{"۱۴۰۴/۰۱/۰۱-۱۰:۰۰", "۱۴۰۴/۰۱/۰۲-۲۳:۵۹"}));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    // Tag 1 leaves the receipt for the archive list, and the list's back tag returns to the main
    // menu, from which the next openNewestArchived starts.
    ASSERT_TRUE(tapButton(receipt, 1));
    ASSERT_TRUE(tapButton(top(), ArchiveViewController::kBackButtonTag));
    ASSERT_EQ(top(), mainMenu());

    // A cancellation receipt cut inside its amount shows the number it read, and says the reply is cut.
    storeReply(87, QStringLiteral("00123456789012346200"), 5, QStringLiteral("1234567890"));
    auto* cancelled = qobject_cast<WithDrawalTransferCancelReceiptViewController*>(openNewestArchived());
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(texts(cancelled->labels()).value(0), QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱۲۳۴"));
    // The record was empty after the first receipt, so this alert comes from the cut cancellation
    // receipt.
    ASSERT_FALSE(AlertPresenter::recorded().empty());
    EXPECT_EQ(AlertPresenter::recorded().back().message, QStringLiteral("خطا در استخراج اطلاعات"));
}

TEST_F(CardlessTest, CardlessOrderCutShortIsShownButNeverConfirmed) {
    // The held order is cut inside the owner's name: the screen shows what it read, and refuses to send.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:80:60")));
    WithDrawalTransferViewController* form = openOrderForm();
    ASSERT_NE(form, nullptr);
    // The empty mobile clears the pre-filled number, and the next line types it again with its
    // leading 0.
    typeOrder(form, {"6019477001122334", "300000", "4321", "1357", "1357", ""});
    driver().type(form->txtMobileNo(), QStringLiteral("09121234567"));
    ASSERT_TRUE(tapButton(form, 1));
    ASSERT_TRUE(waitForSend());
    auto* confirm = topAs<WithDrawalTransferConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    // The amount was read before the cut and is still shown as ۳۰۰,۰۰۰.
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۳۰۰,۰۰۰"));
    ASSERT_TRUE(tapButton(confirm, 1));
    // Confirming shows the extraction error instead of sending.
    EXPECT_EQ(shownMessage(), QStringLiteral("خطا در استخراج اطلاعات"));
    leaveMessage();
    EXPECT_EQ(top(), confirm);
    // Only op 80 reached the bank; no op 82 follows the cut reply.
    EXPECT_EQ(receivedOps(), (QList<int>{80}));
}

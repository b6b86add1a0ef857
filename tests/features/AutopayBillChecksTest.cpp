// The checks of the automatic bill-payment forms, as tables: the message the
// user sees, the form as it stays, and no request at the bank; the typing
// rules of the activation form; the forms on the smaller screen.
#include <functional>

#include "AutopayBillTestSupport.h"
#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"
#include "features/autopay/BankpaymentBillActivationViewController.h"
#include "features/autopay/BankpaymentBillPaymentTimeViewController.h"
#include "features/autopay/BankpaymentBillReportViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

using namespace autopay_bill_test;

namespace {

const QString kNoAccount = QStringLiteral("شماره حساب وارد نشده است");
const QString kNoBillId = QStringLiteral("شناسه قبض وارد نشده است");
const QString kBillIdLength = QStringLiteral("شناسه قبض حداقل شش و حداكثر سيزده رقم است");
const QString kNoPaymentTime = QStringLiteral("زمان پرداخت وارد نشده است.");
const QString kBadDate = QStringLiteral("تاريخ صحيح نمي باشد");
const QString kBadLimit = QStringLiteral("سقف مبلغ برداشت صحیح نمی باشد.");
const QString kAtOnce = QStringLiteral("به محض اعلام بدهکاری");

class AutopayBillChecksTest : public AutopayBillScreenTest {
protected:
    // Empties a field as a user does (select all, delete), then types `text`.
    void retype(TextField* field, const QString& text) {
        ASSERT_TRUE(driver().clear(field));
        if (!text.isEmpty()) {
            ASSERT_TRUE(driver().type(field, text));
        }
    }
};

}  // namespace

// Runs with no screen at all. It calls the static checkFields directly and passes "today" in as
// its last argument, so every row gives the same result whatever the real date is.
TEST(AutopayBillRules, ExpiryIsComparedAsAFullPersianDate) {
    // Today passes; an earlier day fails, across the turn of the century too:
    // 990101 is in 1399, long before 050915 (1405), though larger as a number.
    struct Case {
        const char* name;
        QString expiry, today, message;
    };
    const QString bad = kBadDate;
    // Each row gives an expiry and a "today", and the message expected back. An empty message
    // means the check passed. "1400 after 1399" mirrors "1399 as a larger number": 000101 counts
    // as later than 991229, even though it is smaller as a number. An empty expiry also passes; it
    // is the case that is later sent as "000000".
    const QList<Case> cases = {
        {"today", "050915", "050915", ""},
        {"tomorrow", "050916", "050915", ""},
        {"yesterday", "050914", "050915", bad},
        {"1399 as a larger number", "990101", "050915", bad},
        {"last day of 1399", "991229", "050915", bad},
        {"1400 after 1399", "000101", "991229", ""},
        {"no such month", "051301", "050915", bad},
        {"no such day", "050732", "050915", bad},
        {"none given", "", "050915", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the expiry and today change from row to row; the other values stay fixed. So any
        // message here comes from the date comparison alone. An empty QString is passed for the
        // fifth value.
        EXPECT_EQ(BankpaymentBillActivationViewController::checkFields(
                      QStringLiteral("100200300"), QStringLiteral("12345628"), QStringLiteral("x"), c.expiry,
                      QString(), c.today),
                  c.message);
    }
}

// Walks the activation form through its checks, one failure at a time. Each tap on the send button
// must show a notice, leave the form on top and send nothing to the demo bank.
TEST_F(AutopayBillChecksTest, ActivationChecksKeepTheFormAndSendNothing) {
    BankpaymentBillActivationViewController* form = openActivationForm();
    ASSERT_NE(form, nullptr);
    // Both dates come from Utility, so they are in the same form as the dates the screen compares
    // against.
    const QString today = Utility::getPersianDate();
    const QString yesterday = Utility::rollDaysAfterToday(-1);
    // Each row mends the form a little further; the form keeps everything
    // it held across the message.
    struct Row {
        const char* name;
        std::function<void()> prepare;
        QString message;
    };
    // The rows build on each other. Each prepare mends the field that failed in the row before, so
    // the next check in the form's order fails next. Moving a row changes which message shows. The
    // first row prepares nothing because the form opens empty.
    const QList<Row> rows = {
        {"no account", [] {}, kNoAccount},
        {"no bill id", [&] { pickAccount(form, 2, QStringLiteral("۲۰۰۳۰۰۴۰۰")); }, kNoBillId},
        {"five-digit bill id", [&] { retype(form->txtBillId(), QStringLiteral("12345")); }, kBillIdLength},
        {"no payment time", [&] { retype(form->txtBillId(), QStringLiteral("12345628")); }, kNoPaymentTime},
        {"expiry yesterday",
         [&] {
             // The payment time must be chosen before the expiry is looked at. This row also fills
             // it, so the failure seen is the date.
             choosePaymentTime(form, kAtOnce);
             retype(form->txtExpireDate(), yesterday);
         },
         kBadDate},
        {"expiry in 1399", [&] { retype(form->txtExpireDate(), QStringLiteral("990101")); }, kBadDate},
        {"expiry month 13", [&] { retype(form->txtExpireDate(), QStringLiteral("051301")); }, kBadDate},
        // Today passes the date check; the maximum is looked at next.
        {"maximum 0",
         [&] {
             // Today passes the date check, so the maximum is reached. A maximum of 0 is refused,
             // and so is a 13-digit one. The field itself still takes all 13 digits (see the
             // grouped text checked below), so it is the check that refuses them, not the typing
             // limit.
             retype(form->txtExpireDate(), today);
             retype(form->txtAmountLimitted(), QStringLiteral("0"));
         },
         kBadLimit},
        {"maximum of 13 digits", [&] { retype(form->txtAmountLimitted(), QStringLiteral("1000000000000")); },
         kBadLimit},
    };
    // Button 1 is the form's send button. The notice is closed before the next row, so each row
    // reads only its own message through noticeShown().
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare();
        ASSERT_EQ(top(), form);
        tapButton(form, 1);
        EXPECT_EQ(noticeShown(), row.message);
        closeNotice();
        ASSERT_EQ(top(), form);
    }
    // After every row, the fields still hold the last values typed, shown in Persian digits. The
    // maximum is grouped by thousands.
    EXPECT_EQ(form->lblAccountNumber()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    EXPECT_EQ(form->lblPaymentTime()->text(), kAtOnce);
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۱,۰۰۰,۰۰۰,۰۰۰,۰۰۰"));
    // No request reached the demo bank during all nine failing rows.
    EXPECT_EQ(executedCount(), 0);

    // No expiry and no maximum: "000000" and the single byte 0; "at once" is code 1.
    retype(form->txtExpireDate(), QString());
    retype(form->txtAmountLimitted(), QString());
    tapButton(form, 1);
    ASSERT_TRUE(waitForSend());
    // executed(124) keeps only the requests with command code 124. Exactly one must be there.
    const auto sent = executed(124);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    // The chosen list entry ۲۰۰۳۰۰۴۰۰ is sent as type 2 and the full ten-digit number 0200300400,
    // with its leading zero put back.
    EXPECT_EQ(sent.first().accountType, 2);
    EXPECT_EQ(sent.first().account, QStringLiteral("0200300400"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentTime")), QStringLiteral("1"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("expireDate")), QStringLiteral("000000"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("maxAmount")), QStringLiteral("0"));

    // The bank's order without expiry and maximum: both unlimited, centred,
    // and sent back the same way.
    auto* confirm = topAs<BankpaymentBillActivationFinalizeViewController>();
    // The confirmation screen is on top once the reply to 124 has arrived.
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblPaymentTime()->text(), kAtOnce);
    EXPECT_EQ(confirm->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(confirm->lblExpireDate()->textAlignment(), 1);
    EXPECT_EQ(confirm->lblAmountLimitted()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(confirm->lblAmountLimitted()->textAlignment(), 1);
    driver().savePng(QStringLiteral("autopay_bill_activation_confirm_unlimited"));
    // Button 1 on the confirmation sends request 128. It carries the same unlimited values as 124:
    // payment time "1", expiry "000000" and maximum "0".
    tapButton(confirm, 1);
    ASSERT_TRUE(waitForSend());
    const auto confirmed = executed(128);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_TRUE(confirmed.first().layoutMatched);
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("paymentTime")), QStringLiteral("1"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("expireDate")), QStringLiteral("000000"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("maxAmount")), QStringLiteral("0"));
}

// The limits and the formatting that each field applies as keys are typed. No request is sent at
// any point.
TEST_F(AutopayBillChecksTest, ActivationTypingRules) {
    BankpaymentBillActivationViewController* form = openActivationForm();
    ASSERT_NE(form, nullptr);
    // A fourteenth digit cannot be typed.
    ASSERT_TRUE(driver().type(form->txtBillId(), QStringLiteral("12345678901234")));
    // Fourteen digits were typed and thirteen were kept.
    EXPECT_EQ(form->txtBillId()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱۲۳"));

    // The bill type shows whenever the user leaves the bill id: Enter, a
    // click elsewhere, Tab. Fewer than six digits change nothing.
    struct Way {
        const char* name;
        QString billId, typeName;
        std::function<void()> leave;
    };
    // Each way retypes the bill id and then leaves the field. The "five digits" row expects the
    // type name left by the "tab" row before it. Its five-digit id changes nothing, so this row
    // must stay right after "tab".
    const QList<Way> ways = {
        {"enter", QStringLiteral("1234518"), QStringLiteral("آب"),
         [&] { driver().pressReturn(form->txtBillId()); }},
        {"click outside", QStringLiteral("1234538"), QStringLiteral("گاز"),
         [&] {
             // Taps the top centre of the window. The y value goes through ImageUtil::convertY so
             // that it matches the screen scale. A settle follows so the loss of focus is handled
             // before the label is read.
             driver().tapAt(QPointF(driver().window()->width() / 2.0, ImageUtil::convertY(30)));
             driver().settle();
         }},
        {"tab", QStringLiteral("1234548"), QStringLiteral("تلفن ثابت"), [&] { driver().pressTab(); }},
        {"five digits", QStringLiteral("12358"), QStringLiteral("تلفن ثابت"), [&] { driver().pressTab(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        retype(form->txtBillId(), way.billId);
        way.leave();
        // Whichever way was used, the focus is off the bill id.
        EXPECT_NE(driver().focusedField(), form->txtBillId());
        EXPECT_EQ(form->lblBillType()->text(), way.typeName);
    }

    // The expiry is shown as yy/mm/dd while typed; a seventh digit is refused.
    ASSERT_TRUE(driver().type(form->txtExpireDate(), QStringLiteral("06")));
    EXPECT_EQ(form->txtExpireDate()->text(), QStringLiteral("۰۶"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("0")));
    EXPECT_EQ(form->txtExpireDate()->text(), QStringLiteral("۰۶/۰"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("115")));
    EXPECT_EQ(form->txtExpireDate()->text(), QStringLiteral("۰۶/۰۱/۱۵"));
    EXPECT_EQ(driver().focusedField(), form->txtAmountLimitted());
    ASSERT_TRUE(driver().type(form->txtExpireDate(), QStringLiteral("7")));
    EXPECT_EQ(form->txtExpireDate()->text(), QStringLiteral("۰۶/۰۱/۱۵"));

    // The maximum is grouped as typed and regrouped as digits are deleted;
    // a selection goes as a whole.
    ASSERT_TRUE(driver().type(form->txtAmountLimitted(), QStringLiteral("1234567")));
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۱,۲۳۴,۵۶۷"));
    ASSERT_TRUE(driver().backspace(form->txtAmountLimitted()));
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۱۲۳,۴۵۶"));
    ASSERT_TRUE(driver().backspace(form->txtAmountLimitted(), 3));
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۱۲۳"));
    ASSERT_TRUE(driver().clear(form->txtAmountLimitted()));
    // Seventeen digits are typed and fifteen are kept: ۱۲۳,۴۵۶,۷۸۹,۰۱۲,۳۴۵. The typing limit is
    // therefore above the thirteen digits that the send check refuses.
    ASSERT_TRUE(driver().type(form->txtAmountLimitted(), QStringLiteral("12345678901234567")));
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲,۳۴۵"));

    // Leaving the chooser by its back button keeps the choice made before.
    choosePaymentTime(form, kAtOnce);
    EXPECT_EQ(form->billPaymentTime(), QStringLiteral("1"));
    // Button 3 opens the payment-time chooser, and the chooser's button 0 leaves it without a
    // choice.
    tapButton(form, 3);
    auto* chooser = topAs<BankpaymentBillPaymentTimeViewController>();
    ASSERT_NE(chooser, nullptr);
    tapButton(chooser, 0);
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblPaymentTime()->text(), kAtOnce);
    EXPECT_EQ(form->billPaymentTime(), QStringLiteral("1"));

    // Back empties the form; it opens empty the next time.
    tapButton(form, 0);
    ASSERT_EQ(top(), panel_.data());
    tapButton(panel_.data(), 1);
    ASSERT_EQ(top(), form);
    EXPECT_TRUE(form->txtBillId()->text().isEmpty());
    EXPECT_TRUE(form->lblPaymentTime()->text().isEmpty());
    EXPECT_TRUE(form->lblBillType()->text().isEmpty());
    EXPECT_TRUE(form->imgBillType()->image().isNull());
    EXPECT_TRUE(form->txtAmountLimitted()->text().isEmpty());
    // Nothing was sent by typing, choosing or leaving.
    EXPECT_EQ(executedCount(), 0);
}

// The report form's checks. An all-zero tracking number or bill id counts as one not given. After
// each notice, the form empties both fields and keeps the radio choice.
TEST_F(AutopayBillChecksTest, ReportChecksKeepTheChoiceAndSendNothing) {
    BankpaymentBillReportViewController* form = openReportForm();
    ASSERT_NE(form, nullptr);
    struct Row {
        const char* name;
        RadioButton* choice;
        QString reqNo, billNo, message;
    };
    // The rows do not build on each other. Each starts from the empty fields that the previous
    // notice left behind.
    const QList<Row> rows = {
        {"no tracking number", form->rbReqNo(), "", "", QStringLiteral("لطفا شماره پیگیری را وارد نمایید.")},
        {"tracking number 0", form->rbReqNo(), "000", "",
         QStringLiteral("لطفا شماره پیگیری را وارد نمایید.")},
        {"no bill id", form->rbBill(), "", "", QStringLiteral("لطفا شماره قبض را وارد نمایید")},
        {"bill id 0", form->rbBill(), "", "000000", QStringLiteral("لطفا شماره قبض را وارد نمایید")},
        {"five-digit bill id", form->rbBill(), "", "12345", kBillIdLength},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The radio is tapped and the screen settled before anything is typed. The choice decides
        // which field is enabled, and so which field can take the keys.
        ASSERT_TRUE(driver().tap(row.choice));
        driver().settle();
        if (!row.reqNo.isEmpty()) {
            ASSERT_TRUE(driver().type(form->txtReqNo(), row.reqNo));
        }
        if (!row.billNo.isEmpty()) {
            ASSERT_TRUE(driver().type(form->txtBillNo(), row.billNo));
        }
        // Button 2 is this form's send button.
        tapButton(form, 2);
        EXPECT_EQ(noticeShown(), row.message);
        closeNotice();
        ASSERT_EQ(top(), form);
        // The fields come back empty, the choice as it was.
        EXPECT_TRUE(form->txtReqNo()->text().isEmpty());
        EXPECT_TRUE(form->txtBillNo()->text().isEmpty());
        EXPECT_TRUE(row.choice->isSelected());
        // Only the field that belongs to the chosen radio is enabled.
        EXPECT_EQ(form->txtBillNo()->isEnabled(), row.choice == form->rbBill());
        EXPECT_EQ(form->txtReqNo()->isEnabled(), row.choice == form->rbReqNo());
    }
    EXPECT_EQ(executedCount(), 0);

    // By bill id: the bill padded to 13, the tracking number all zeros.
    ASSERT_TRUE(driver().type(form->txtBillNo(), QStringLiteral("12345628")));
    // A fourteenth digit cannot be typed.
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("123456")));
    EXPECT_EQ(form->txtBillNo()->text(), QStringLiteral("۱۲۳۴۵۶۲۸۱۲۳۴۵"));
    // Five backspaces leave 12345628. It is sent padded with zeros to 13 digits as 0000012345628.
    ASSERT_TRUE(driver().backspace(form->txtBillNo(), 5));
    tapButton(form, 2);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(130).size(), 1);
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("billId")), QStringLiteral("0000012345628"));
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("reqNo")), QStringLiteral("000000000000"));

    // After a send the form opens on the tracking number again: 13 zeros and
    // the number padded to 12.
    ASSERT_EQ(top(), panel_.data());
    tapButton(panel_.data(), 4);
    ASSERT_EQ(top(), form);
    EXPECT_TRUE(form->rbReqNo()->isSelected());
    EXPECT_FALSE(form->rbBill()->isSelected());
    // Thirteen digits are typed and twelve are kept. The field is then cleared and 123 is sent
    // padded to 000000000123.
    ASSERT_TRUE(driver().type(form->txtReqNo(), QStringLiteral("1234567890123")));
    EXPECT_EQ(form->txtReqNo()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱۲"));
    ASSERT_TRUE(driver().clear(form->txtReqNo()));
    ASSERT_TRUE(driver().type(form->txtReqNo(), QStringLiteral("123")));
    tapButton(form, 2);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(130).size(), 2);
    EXPECT_TRUE(executed(130).last().layoutMatched);
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("billId")), QStringLiteral("0000000000000"));
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("reqNo")), QStringLiteral("000000000123"));
}

// The same forms on a 320 by 480 window. The driver and the navigation stack are rebuilt, and
// ImageUtil's scale is reset before any screen is built on them.
TEST_F(AutopayBillChecksTest, FormsOnA480PointScreen) {
    // The same screens on the smaller window; ten days before the deadline
    // travels as code 10 there and back.
    driver_ = std::make_unique<ScreenDriver>(QSize(320, 480));
    ImageUtil::resetScaleForTesting();
    nav_ = new AppNavigationController();
    menu_ = new MainViewController();
    nav_->pushViewController(menu_, false);
    driver().show(nav_);
    const QString tenDays = QStringLiteral("۱۰ روز پیش از مهلت قبض");
    BankpaymentBillActivationViewController* form = openActivationForm();
    ASSERT_NE(form, nullptr);
    pickAccount(form, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_TRUE(driver().type(form->txtBillId(), QStringLiteral("12345628")));
    choosePaymentTime(form, tenDays);
    // Six expiry digits move the focus to the maximum. So the typeKeys that follows fills the
    // maximum with 2500000.
    ASSERT_TRUE(driver().type(form->txtExpireDate(), QStringLiteral("060101")));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("2500000")));
    driver().savePng(QStringLiteral("autopay_bill_activation_480"));
    tapButton(form, 1);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(124).size(), 1);
    // The label "10 days before the deadline" travels as "10", and comes back on the confirmation
    // as the same label.
    EXPECT_EQ(field(executed(124).first(), QStringLiteral("paymentTime")), QStringLiteral("10"));
    auto* confirm = topAs<BankpaymentBillActivationFinalizeViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblPaymentTime()->text(), tenDays);
    // The maximum of 2500000 shows grouped on the confirmation.
    EXPECT_EQ(confirm->lblAmountLimitted()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    driver().savePng(QStringLiteral("autopay_bill_activation_confirm_480"));
    tapButton(confirm, 1);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(128).size(), 1);
    EXPECT_TRUE(executed(128).first().layoutMatched);
    EXPECT_EQ(field(executed(128).first(), QStringLiteral("paymentTime")), QStringLiteral("10"));
    // After request 128, the bill panel is on top again. Its button 4 opens the report form, which
    // is saved as an image at this size.
    ASSERT_EQ(top(), panel_.data());
    tapButton(panel_.data(), 4);
    ASSERT_NE(topAs<BankpaymentBillReportViewController>(), nullptr);
    driver().savePng(QStringLiteral("autopay_bill_report_form_480"));
}

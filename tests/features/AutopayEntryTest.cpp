// What the automatic-payment forms let into their fields and what reaches
// the bank: every field's rule under a paste one past its limit, a paste over
// a selection, Persian digits and letters; then each form sent with every
// field at its most, the bank's decoded values read against what the screen
// showed.
#include <functional>
#include <memory>

#include "AccountsTestSupport.h"
#include "AutopayBillTestSupport.h"
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include "platform/ui/NavigationController.h"

namespace {

using Activation = BankPaymentActivationViewController;
using StepTwo = BankpaymentChargeDeactivationEditionConfirmViewController;
using Edition = BankpaymentChargeEditionFinalizeViewController;
using ChargeReport = BankpaymentChargeReportViewController;
using BillActivation = BankpaymentBillActivationViewController;
using BillReport = BankpaymentBillReportViewController;

QString fa(const char* latin) {
    return Utility::englishToPersianDigit(QString::fromUtf8(latin));
}

// Shows a new screen of the kind on the driver's window and answers it.
template <class Screen>
Screen* show(ScreenDriver& driver) {
    auto* screen = new Screen;
    driver.show(new NavigationController(screen));
    return screen;
}

template <class Screen>
std::function<TextField*(ScreenDriver&)> fieldOf(TextField* (Screen::*field)() const) {
    return [field](ScreenDriver& driver) { return (show<Screen>(driver)->*field)(); };
}

class AutopayEntryTest : public accounts_test::FeatureScreenTest {};

}  // namespace

// Four edits per field, with no bank: a paste one past the field's limit is
// refused whole; a paste over a selected part replaces it; Persian digits are
// taken; pasted letters are not.
TEST_F(AutopayEntryTest, EveryFieldHoldsItsRuleUnderPasteSelectionAndPersianDigits) {
    struct Row {
        const char* name;
        std::function<TextField*(ScreenDriver&)> open;
        QString longer;  // one past the limit, pasted into the empty field
        QString before;  // typed, then `over` pasted over its last two characters
        QString over;
        QString overShown;  // what the field then holds
        QString persian;    // typed as Persian digits, then letters pasted
        QString persianShown;
    };
    const Row rows[] = {
        {"activation: mobile with its 0", fieldOf(&Activation::txtMobileNo), "093512345678", "0935", "12",
         fa("0912"), fa("0935123"), fa("0935123")},
        // Without its 0 the number has ten digits at most.
        {"activation: mobile without a 0", fieldOf(&Activation::txtMobileNo), "93512345678", "93", "51",
         fa("51"), fa("935"), fa("935")},
        {"activation: amount", fieldOf(&Activation::txtAmount), "12345678901", "5000", "00", fa("5,000"),
         fa("50000"), fa("50,000")},
        {"activation: expiry", fieldOf(&Activation::txtExpireDate), "4606311", "46", "0631", fa("06/31"),
         fa("4606"), fa("46/06")},
        {"activation: monthly maximum", fieldOf(&Activation::txtAMountLimitted), "1234567890123", "1000",
         "000", fa("10,000"), fa("200000"), fa("200,000")},
        {"order list: tracking number", fieldOf(&StepTwo::transactionNo), "1234567890123", "1000", "21",
         fa("1021"), fa("123"), fa("123")},
        {"edition: amount", fieldOf(&Edition::txtAmount), "12345678901", "5000", "00", fa("5,000"),
         fa("50000"), fa("50,000")},
        {"edition: expiry", fieldOf(&Edition::txtExpireDate), "4606311", "46", "0631", fa("06/31"),
         fa("4606"), fa("46/06")},
        {"edition: monthly maximum", fieldOf(&Edition::txtAMountLimitted), "1234567890123", "1000", "000",
         fa("10,000"), fa("200000"), fa("200,000")},
        {"charge report: tracking number", fieldOf(&ChargeReport::txtTransNo), "1234567890123", "1000", "21",
         fa("1021"), fa("123"), fa("123")},
        {"bill activation: bill id", fieldOf(&BillActivation::txtBillId), "12345678901234", "123456", "28",
         fa("123428"), fa("12345"), fa("12345")},
        {"bill activation: expiry", fieldOf(&BillActivation::txtExpireDate), "4606311", "46", "0631",
         fa("06/31"), fa("4606"), fa("46/06")},
        {"bill activation: maximum", fieldOf(&BillActivation::txtAmountLimitted), "1234567890123456", "1000",
         "000", fa("10,000"), fa("200000"), fa("200,000")},
        {"bill report: tracking number", fieldOf(&BillReport::txtReqNo), "1234567890123", "1000", "21",
         fa("1021"), fa("123"), fa("123")},
        // The fourteen digits of a pasted bill id are no tracking number either.
        {"bill report: a 14-digit tracking number", fieldOf(&BillReport::txtReqNo), "12345678901234", "1000",
         "21", fa("1021"), fa("123"), fa("123")},
        {"bill report: bill id",
         [](ScreenDriver& driver) -> TextField* {
             BillReport* form = show<BillReport>(driver);
             // The bill id opens with its radio button.
             EXPECT_TRUE(driver.tap(form->rbBill()));
             driver.settle();
             return form->txtBillNo();
         },
         "12345678901234", "123456", "28", fa("123428"), fa("12345"), fa("12345")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScreenDriver driver;
        TextField* field = row.open(driver);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isEnabled());

        ASSERT_TRUE(driver.paste(field, row.longer));
        EXPECT_EQ(field->text(), QString()) << "one past the limit";

        ASSERT_TRUE(driver.type(field, row.before));
        ASSERT_TRUE(driver.selectLast(field, 2));
        ASSERT_TRUE(driver.paste(field, row.over));
        EXPECT_EQ(field->text(), row.overShown) << "over a selection";

        ASSERT_TRUE(driver.clear(field));
        ASSERT_TRUE(driver.type(field, row.persian));
        EXPECT_EQ(field->text(), row.persianShown) << "Persian digits";
        ASSERT_TRUE(driver.paste(field, QStringLiteral("12ab")));
        EXPECT_EQ(field->text(), row.persianShown) << "letters";
    }
}

// The expiry moves the focus on to the maximum once it is whole, by a paste
// as by keys; a refused paste leaves it where it is.
TEST_F(AutopayEntryTest, AWholeExpiryMovesOnToTheMaximumAsTyped) {
    struct Row {
        const char* name;
        std::function<std::pair<TextField*, TextField*>(ScreenDriver&)> open;
    };
    const Row rows[] = {
        {"activation",
         [](ScreenDriver& d) {
             Activation* f = show<Activation>(d);
             return std::pair{f->txtExpireDate(), f->txtAMountLimitted()};
         }},
        {"edition",
         [](ScreenDriver& d) {
             Edition* f = show<Edition>(d);
             return std::pair{f->txtExpireDate(), f->txtAMountLimitted()};
         }},
        {"bill activation",
         [](ScreenDriver& d) {
             BillActivation* f = show<BillActivation>(d);
             return std::pair{f->txtExpireDate(), f->txtAmountLimitted()};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScreenDriver driver;
        const auto [expiry, maximum] = row.open(driver);
        ASSERT_TRUE(driver.paste(expiry, QStringLiteral("46063")));
        EXPECT_EQ(expiry->text(), fa("46/06/3"));
        ASSERT_TRUE(driver.paste(expiry, QStringLiteral("12")));
        EXPECT_EQ(expiry->text(), fa("46/06/3"));
        EXPECT_EQ(driver.focusedField(), expiry);
        ASSERT_TRUE(driver.paste(expiry, QStringLiteral("1")));
        EXPECT_EQ(expiry->text(), fa("46/06/31"));
        EXPECT_EQ(driver.focusedField(), maximum);
    }
}

// ---- Each form sent with every field at its most -----------------------------------------
//
// What the bank reads differs from what the screen shows only by the forms'
// own changes:
// - the account is left-padded with "0" to ten digits;
// - the activation's mobile loses its leading 0 (ten digits travel);
// - a tracking number or bill id shorter than its field is left-padded with
//   "0" (twelve and thirteen digits); at their most they travel as shown;
// - the report of a tracking number sends a bill id of thirteen zeros, the
//   report of a bill id a tracking number of twelve zeros;
// - amounts travel without ",", expiries without "/", all in Latin digits.

namespace {

class AutopayEntryChargeSendTest : public autopay_test::AutopayChargeScreenTest {
protected:
    // A field emptied as a user does, then `text` pasted.
    void pasteInto(TextField* field, const char* text) {
        if (!field->text().isEmpty()) {
            ASSERT_TRUE(driver().clear(field));
        }
        ASSERT_TRUE(driver().paste(field, QString::fromUtf8(text)));
        ASSERT_EQ(Utility::persianToEnglishDigit(field->text()).remove(u',').remove(u'/'),
                  QString::fromUtf8(text));
    }
    StepTwo* listOrders(int panelTag) {
        if (!topAs<BankpaymentChargePanelViewController>() && !openChargePanel()) return nullptr;
        if (!tapTag(panelTag) || !pickAccount(3, fa("100200300")) || !send(2)) return nullptr;
        return topAs<StepTwo>();
    }
};

}  // namespace

TEST_F(AutopayEntryChargeSendTest, ActivationAtItsMost) {
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(1));
    auto* form = topAs<Activation>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(pickAccount(2, fa("100200300")));
    ASSERT_TRUE(tapTag(3));
    ASSERT_TRUE(tapTag(1));
    ASSERT_TRUE(tapTag(4));
    ASSERT_TRUE(tapTag(2));
    ASSERT_TRUE(tapTag(5));
    ASSERT_TRUE(tapTag(1));
    ASSERT_EQ(top(), form);
    // Eleven digits with the 0; an amount of ten digits that is still at
    // most 500,000; the monthly maximum's twelve digits.
    pasteInto(form->txtMobileNo(), "09351234567");
    pasteInto(form->txtAmount(), "0000500000");
    pasteInto(form->txtExpireDate(), "460631");
    pasteInto(form->txtAMountLimitted(), "999999999999");
    EXPECT_EQ(form->txtMobileNo()->text(), fa("09351234567"));
    EXPECT_EQ(form->txtAmount()->text(), fa("0,000,500,000"));
    EXPECT_EQ(form->txtExpireDate()->text(), fa("46/06/31"));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("999,999,999,999"));
    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(96);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(sent->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(*sent, "mobileNo"), QStringLiteral("9351234567"));
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("0000500000"));
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("460631"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("999999999999"));
}

TEST_F(AutopayEntryChargeSendTest, CancellationEditionAndReportAtTheirMost) {
    // Cancellation: a typed tracking number of twelve digits.
    StepTwo* step = listOrders(2);
    ASSERT_NE(step, nullptr);
    pasteInto(step->transactionNo(), "123456789012");
    ASSERT_TRUE(send(1));
    std::optional<demobank::ReceivedRequest> sent = lastReceived(100);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(field(*sent, "transNo"), QStringLiteral("123456789012"));
    ASSERT_NE(topAs<BankpaymentChargeDeactivationFinalizeViewController>(), nullptr);
    backToChargePanel();

    // Edition: the same number, then the order's amount, expiry and maximum at their most.
    step = listOrders(3);
    ASSERT_NE(step, nullptr);
    pasteInto(step->transactionNo(), "123456789012");
    ASSERT_TRUE(send(1));
    sent = lastReceived(106);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(field(*sent, "transNo"), QStringLiteral("123456789012"));
    auto* edit = topAs<Edition>();
    ASSERT_NE(edit, nullptr);
    pasteInto(edit->txtAmount(), "1234567890");
    pasteInto(edit->txtExpireDate(), "460631");
    pasteInto(edit->txtAMountLimitted(), "999999999999");
    EXPECT_EQ(edit->txtAmount()->text(), fa("1,234,567,890"));
    ASSERT_TRUE(send(1));
    sent = lastReceived(108);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(field(*sent, "transNo"), QStringLiteral("123456789012"));
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("1234567890"));
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("460631"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("999999999999"));

    // Report: twelve digits.
    ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);
    ASSERT_TRUE(tapTag(4));
    auto* report = topAs<ChargeReport>();
    ASSERT_NE(report, nullptr);
    pasteInto(report->txtTransNo(), "123456789012");
    ASSERT_TRUE(send(2));
    sent = lastReceived(122);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(field(*sent, "transactionNo"), QStringLiteral("123456789012"));
}

namespace {

class AutopayEntryBillSendTest : public autopay_bill_test::AutopayBillScreenTest {
protected:
    void pasteInto(TextField* field, const char* text) {
        ASSERT_TRUE(driver().paste(field, QString::fromUtf8(text)));
        ASSERT_EQ(Utility::persianToEnglishDigit(field->text()).remove(u',').remove(u'/'),
                  QString::fromUtf8(text));
    }
};

}  // namespace

TEST_F(AutopayEntryBillSendTest, ActivationAndItsConfirmationAtTheirMost) {
    BillActivation* form = openActivationForm();
    ASSERT_NE(form, nullptr);
    pickAccount(form, 2, fa("100200300"));
    // Thirteen digits of bill id; the maximum at the twelve digits the check
    // lets through (the field takes fifteen).
    pasteInto(form->txtBillId(), "1234567890128");
    choosePaymentTime(form, QStringLiteral("۵ روز پیش از مهلت قبض"));
    pasteInto(form->txtExpireDate(), "460631");
    pasteInto(form->txtAmountLimitted(), "999999999999");
    tapButton(form, 1);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(124).size(), 1);
    const demobank::ReceivedRequest inquiry = executed(124).first();
    EXPECT_TRUE(inquiry.layoutMatched);
    EXPECT_EQ(inquiry.account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(inquiry, QStringLiteral("billId")), QStringLiteral("1234567890128"));
    EXPECT_EQ(field(inquiry, QStringLiteral("paymentTime")), QStringLiteral("5"));
    EXPECT_EQ(field(inquiry, QStringLiteral("expireDate")), QStringLiteral("460631"));
    EXPECT_EQ(field(inquiry, QStringLiteral("maxAmount")), QStringLiteral("999999999999"));

    // The confirmation shows the digits typed, and sends them back.
    auto* confirm = topAs<BankpaymentBillActivationFinalizeViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblBillId()->text(), fa("1234567890128"));
    EXPECT_EQ(confirm->lblExpireDate()->text(), fa("46/06/31"));
    EXPECT_EQ(confirm->lblAmountLimitted()->text(), fa("999,999,999,999"));
    tapButton(confirm, 1);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(128).size(), 1);
    const demobank::ReceivedRequest confirmed = executed(128).first();
    EXPECT_TRUE(confirmed.layoutMatched);
    EXPECT_EQ(field(confirmed, QStringLiteral("billId")), QStringLiteral("1234567890128"));
    EXPECT_EQ(field(confirmed, QStringLiteral("expireDate")), QStringLiteral("460631"));
    EXPECT_EQ(field(confirmed, QStringLiteral("maxAmount")), QStringLiteral("999999999999"));
}

TEST_F(AutopayEntryBillSendTest, ReportOfAPastedTrackingNumberAndBillId) {
    BillReport* form = openReportForm();
    ASSERT_NE(form, nullptr);
    // Fourteen digits pasted: refused whole, and an empty number is not sent.
    ASSERT_TRUE(driver().paste(form->txtReqNo(), QStringLiteral("12345678901234")));
    EXPECT_TRUE(form->txtReqNo()->text().isEmpty());
    tapButton(form, 2);
    EXPECT_EQ(noticeShown(), QStringLiteral("لطفا شماره پیگیری را وارد نمایید."));
    closeNotice();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(executedCount(), 0);

    pasteInto(form->txtReqNo(), "123456789012");
    tapButton(form, 2);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(130).size(), 1);
    EXPECT_TRUE(executed(130).last().layoutMatched);
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("reqNo")), QStringLiteral("123456789012"));
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("billId")), QStringLiteral("0000000000000"));

    ASSERT_EQ(top(), panel_.data());
    tapButton(panel_.data(), 4);
    ASSERT_EQ(top(), form);
    ASSERT_TRUE(driver().tap(form->rbBill()));
    driver().settle();
    pasteInto(form->txtBillNo(), "1234567890128");
    tapButton(form, 2);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(130).size(), 2);
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("billId")), QStringLiteral("1234567890128"));
    EXPECT_EQ(field(executed(130).last(), QStringLiteral("reqNo")), QStringLiteral("000000000000"));
}

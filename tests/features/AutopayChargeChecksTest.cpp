// The checks of the activation form and of the edition's last step, through
// the screens: the message the user sees, nothing at the bank, the fields
// kept for the next try; and the boundary values that pass.
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "platform/ui/Button.h"

using namespace autopay_test;

namespace {

const QString kWrongMobile = QStringLiteral("شماره تلفن همراه صحیح نمیباشد");
const QString kWrongAmount = QStringLiteral("مبلغ صحیح نمیباشد");
const QString kWrongDate = QStringLiteral("تاريخ صحيح نمي باشد");
const QString kMaximumBelow = QStringLiteral("مبلغ قابل برداشت ماهيانه بايستي از مبلغ شارژ بزرگتر باشد");

class AutopayChargeChecksTest : public AutopayChargeScreenTest {
protected:
    // Empties a field as a user does and types the text ("" leaves it empty).
    void retype(TextField* field, const char* text) {
        if (!field->text().isEmpty()) {
            ASSERT_TRUE(driver().clear(field));
        }
        if (*text) {
            ASSERT_TRUE(driver().type(field, QString::fromUtf8(text)));
        }
    }
    // Sends, expects the notice and nothing at the bank, and comes back to `form`.
    void expectRefused(ViewController* form, int sendTag, const QString& message) {
        const qsizetype before = receivedOps().size();
        ASSERT_TRUE(tapTag(sendTag));
        expectNotice(message);
        EXPECT_EQ(receivedOps().size(), before);
        EXPECT_EQ(top(), form);
    }
};

}  // namespace

TEST_F(AutopayChargeChecksTest, ActivationChecksInOrder) {
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(1));
    auto* form = topAs<BankPaymentActivationViewController>();
    ASSERT_NE(form, nullptr);

    // The four choices, one after the other.
    expectRefused(form, 1, QStringLiteral("شماره حساب وارد نشده است"));
    ASSERT_TRUE(pickAccount(2, fa("400500600")));
    expectRefused(form, 1, QStringLiteral("شرکت خدماتی وارد نشده است."));
    ASSERT_TRUE(tapTag(3));
    ASSERT_TRUE(tapTag(1));
    expectRefused(form, 1, QStringLiteral("توع سیم کارت مشخص نشده و یا اشتباه مشخص شده است."));
    ASSERT_TRUE(tapTag(4));
    ASSERT_TRUE(tapTag(2));
    expectRefused(form, 1, QStringLiteral("نوع شارژ را انتخاب نمایید."));
    ASSERT_TRUE(tapTag(5));
    ASSERT_TRUE(tapTag(1));
    EXPECT_EQ(form->lblChargeType()->text(), QStringLiteral("عادی"));
    // An empty number is refused like a wrong one.
    expectRefused(form, 1, kWrongMobile);

    struct Case {
        const char* title;
        const char* mobile;
        const char* amount;
        const char* expiry;
        const char* maximum;
        QString message;
    };
    const Case cases[] = {
        {"a 0912 number", "09121234567", "50000", "", "", kWrongMobile},
        {"93 alone", "93", "50000", "", "", kWrongMobile},
        {"ten digits with the 0", "0935123456", "50000", "", "", kWrongMobile},
        // Ten digits without the 0 pass the number checks; the amount is next.
        {"9,999", "9351234567", "9999", "", "", kWrongAmount},
        {"500,001", "09351234567", "500001", "", "", kWrongAmount},
        {"no amount", "09351234567", "", "", "", kWrongAmount},
        {"95/07/31", "09351234567", "10000", "950731", "", kWrongDate},
        // 95/06/31 is a date; the maximum one below the amount is not enough.
        {"maximum one below", "09351234567", "500000", "950631", "499999", kMaximumBelow},
        {"10,000 passes", "09351234567", "10000", "", "9999", kMaximumBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        retype(form->txtMobileNo(), c.mobile);
        retype(form->txtAmount(), c.amount);
        retype(form->txtExpireDate(), c.expiry);
        retype(form->txtAMountLimitted(), c.maximum);
        expectRefused(form, 1, c.message);
        // The form keeps what was typed.
        EXPECT_EQ(form->txtMobileNo()->text(), fa(c.mobile));
        EXPECT_EQ(form->lblAccountNumber()->text(), fa("400500600"));
    }

    // A contact whose number cannot be read (two blanks together) is
    // refused, not sent with its blanks.
    ContactsPicker::setTestHook(ContactsPicker::TestHook{
        writeFile(QStringLiteral("blanks.vcf"),
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ali\r\nTEL;TYPE=CELL:+98 935  123 4567\r\nEND:VCARD\r\n"),
        0});
    ASSERT_TRUE(tapTag(6));
    ASSERT_TRUE(waitForContacts(form->picker()));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtMobileNo()->text(), fa(" 935  123 4567"));
    expectRefused(form, 1, kWrongMobile);

    // The highest amount with a maximum equal to it goes.
    retype(form->txtMobileNo(), "09351234567");
    retype(form->txtAmount(), "500000");
    retype(form->txtExpireDate(), "");
    retype(form->txtAMountLimitted(), "500000");
    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(96);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(sent->accountType, 4);
    EXPECT_EQ(field(*sent, "chargeType"), QStringLiteral("0"));
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("500000"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("500000"));
}

TEST_F(AutopayChargeChecksTest, EditionChecksOfAPrepaidOrder) {
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(3));
    ASSERT_TRUE(pickAccount(3, fa("100200300")));
    ASSERT_TRUE(send(2));
    auto* list = topAs<BankpaymentChargeDeactivationEditionConfirmViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tapRadio(list->radios().at(0)));
    ASSERT_TRUE(send(1));
    auto* form = topAs<BankpaymentChargeEditionFinalizeViewController>();
    ASSERT_NE(form, nullptr);
    const qsizetype sentBefore = receivedOps().size();

    struct Case {
        const char* title;
        const char* amount;
        const char* expiry;
        const char* maximum;
        QString message;
    };
    const Case cases[] = {
        // A prepaid order must charge something.
        {"no amount", "", "", "", kWrongAmount},
        {"zero", "0", "", "", kWrongAmount},
        {"95/07/31", "50000", "950731", "", kWrongDate},
        {"maximum below the amount", "50000", "950631", "49999", kMaximumBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        retype(form->txtAmount(), c.amount);
        retype(form->txtExpireDate(), c.expiry);
        retype(form->txtAMountLimitted(), c.maximum);
        expectRefused(form, 1, c.message);
        EXPECT_EQ(form->txtExpireDate()->text(),
                  *c.expiry
                      ? Utility::SeparaetdString(QString::fromLatin1(c.expiry), 2, QStringLiteral("/"), true)
                      : QString());
    }
    EXPECT_EQ(receivedOps().size(), sentBefore);

    // No upper bound here; a maximum equal to the amount passes.
    retype(form->txtAmount(), "600000");
    retype(form->txtExpireDate(), "950631");
    retype(form->txtAMountLimitted(), "600000");
    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(108);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("600000"));
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("950631"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("600000"));
}

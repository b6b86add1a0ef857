// A contact's mobile number as phones and address books write it, picked on
// both forms that take one (the top-up form and the automatic-charge
// activation): what the mobile field shows, and the number the bank reads
// when Buy sends it; a number that cannot be read is refused at Buy.
#include "AutopayChargeTestSupport.h"
#include "TopupTestSupport.h"
#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "util/Utility.h"

namespace {

// "%1" stands for the two digits after a number's "09" that its operator's
// check asks for: "12" on the top-up form (operator "091"), "35" on the
// activation (Irancell); "%A" for the same two in Arabic-Indic digits.
struct Case {
    const char* title;
    const char* written;  // the contact's number, UTF-8
    const char* shown;    // the field afterwards, Latin digits; Persian on screen
    bool sent;            // whether Buy sends it
};

const Case kCases[] = {
    {"Arabic-Indic digits", "\u0660\u0669%A\u0661\u0661\u0661\u0663\u0663\u0663\u0663", "09%11113333", true},
    {"+98 and blanks", "+98 9%1 111 3333", "09%11113333", true},
    {"0098 and dashes", "0098-9%1-111-3333", "09%11113333", true},
    {"the national form in groups", "09%1 111 3333", "09%11113333", true},
    // Phones wrap a number, or each of its groups, in invisible direction
    // controls; they are no part of it.
    {"in a first-strong isolate", "\u2068+98 9%1 111 3333\u2069", "09%11113333", true},
    {"each group in a left-to-right isolate",
     "\u2066+98\u2069 \u20669%1\u2069 \u2066111\u2069 \u20663333\u2069", "09%11113333", true},
    {"in an embedding, an override inside a group", "\u202A09%1-1\u202E11-3333\u202C", "09%11113333", true},
    // Two blanks together are no number as people write it: the field gets
    // what it always got, and Buy refuses it.
    {"a number that cannot be read", "+98 9%1  111 3333", " 9%1  111 3333", false},
};

// The case's text for an operator: "%1" its two digits, "%A" the same in Arabic-Indic digits.
QString forOperator(const char* text, const char* digits) {
    QString arabic;
    for (const char* d = digits; *d; ++d) arabic.append(QChar(char16_t(u'\u0660' + (*d - '0'))));
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%1"), QString::fromLatin1(digits))
        .replace(QStringLiteral("%A"), arabic);
}

QByteArray contactFile(const QString& number) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact\r\nTEL;TYPE=CELL:" + number.toUtf8() +
           "\r\nEND:VCARD\r\n";
}

QString pngName(const char* form, int index) {
    return QStringLiteral("contacts_mobile_%1_%2").arg(QLatin1String(form)).arg(index);
}

class TopupContactNumberTest : public topup_test::TopupScreenTest {};
class ActivationContactNumberTest : public autopay_test::AutopayChargeScreenTest {};

}  // namespace

TEST_F(TopupContactNumberTest, APickedNumberIsShownAndSentAsTyped) {
    ScreenDriver& driver = this->driver();
    int index = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        ++index;
        bank().clearReceived();
        // A fresh form: an account, a normal top-up of "091", its smallest amount.
        ASSERT_NE(openBuyPanel(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 2));
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
        ASSERT_TRUE(tapTag(driver, 4));
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_TRUE(tapTag(driver, 5));
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_TRUE(tapTag(driver, 6));
        ASSERT_NE(topAs<ChargeAmountsViewController>(driver), nullptr);
        ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰,۰۰۰")));
        ASSERT_EQ(top(driver), form);

        const QString written = forOperator(c.written, "12");
        ContactsPicker::setTestHook(ContactsPicker::TestHook{
            writeFile(QStringLiteral("topup%1.vcf").arg(index), contactFile(written)), std::nullopt});
        ASSERT_TRUE(tapTag(driver, 7));
        ASSERT_TRUE(waitForContacts(form->picker()));
        ASSERT_EQ(top(driver), form);
        const QString shown = forOperator(c.shown, "12");
        EXPECT_EQ(form->txtMobile()->text(), Utility::englishToPersianDigit(shown));
        driver.savePng(pngName("topup", index));

        ASSERT_TRUE(tapButton(driver, 2));
        ASSERT_TRUE(waitForSend(driver, form) || !c.sent);
        if (c.sent) {
            ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
            const QList<demobank::ReceivedRequest> sent = executed(68);
            ASSERT_EQ(sent.size(), 1);
            EXPECT_TRUE(sent[0].layoutMatched);
            EXPECT_EQ(field(sent[0], "phoneNumber"), shown);
            EXPECT_EQ(field(sent[0], "companyCode"), QStringLiteral("091"));
            ASSERT_TRUE(tapTag(driver, 3));  // back to the top-up menu
        } else {
            auto* notice = topAs<MessageViewController>(driver);
            ASSERT_NE(notice, nullptr);
            // Its blank fails the operator's prefix too, the last check that speaks.
            EXPECT_EQ(notice->message(), QStringLiteral("شماره تلفن همراه صحیح نمیباشد"));
            EXPECT_TRUE(receivedOps().isEmpty());
            ASSERT_TRUE(tapTag(driver, 1));
            ASSERT_EQ(top(driver), form);
            // The form keeps the number for the customer to mend.
            EXPECT_EQ(form->txtMobile()->text(), Utility::englishToPersianDigit(shown));
            ASSERT_TRUE(tapTag(driver, 1));
            ASSERT_TRUE(tapTag(driver, 3));
        }
        ASSERT_TRUE(tapTag(driver, 3));  // back to the main menu
        ASSERT_EQ(top(driver), mainMenu());
    }
}

TEST_F(ActivationContactNumberTest, APickedNumberIsShownAndSentAsTyped) {
    int index = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        ++index;
        bank().clearReceived();
        // A fresh form: an account, Irancell, a prepaid SIM, a normal charge of 10,000.
        ASSERT_NE(openChargePanel(), nullptr);
        ASSERT_TRUE(tapTag(1));
        auto* form = topAs<BankPaymentActivationViewController>();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(pickAccount(2, fa("100200300")));
        ASSERT_TRUE(tapTag(3));
        ASSERT_TRUE(tapTag(1));
        ASSERT_TRUE(tapTag(4));
        ASSERT_TRUE(tapText(QStringLiteral("اعتباری")));
        ASSERT_TRUE(tapTag(5));
        ASSERT_TRUE(tapTag(1));
        ASSERT_EQ(top(), form);
        ASSERT_TRUE(driver().type(form->txtAmount(), QStringLiteral("10000")));

        const QString written = forOperator(c.written, "35");
        ContactsPicker::setTestHook(ContactsPicker::TestHook{
            writeFile(QStringLiteral("activation%1.vcf").arg(index), contactFile(written)), std::nullopt});
        ASSERT_TRUE(tapTag(6));
        ASSERT_TRUE(waitForContacts(form->picker()));
        ASSERT_EQ(top(), form);
        const QString shown = forOperator(c.shown, "35");
        EXPECT_EQ(form->txtMobileNo()->text(), Utility::englishToPersianDigit(shown));
        driver().savePng(pngName("activation", index));

        if (c.sent) {
            ASSERT_TRUE(send(1));
            ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);
            const std::optional<demobank::ReceivedRequest> sent = lastReceived(96);
            ASSERT_TRUE(sent.has_value());
            EXPECT_TRUE(sent->layoutMatched);
            // The order carries the number without its "0".
            EXPECT_EQ(field(*sent, "mobileNo"), shown.mid(1));
            EXPECT_EQ(field(*sent, "companyCode"), QStringLiteral("936"));
        } else {
            ASSERT_TRUE(tapTag(1));
            expectNotice(QStringLiteral("شماره تلفن همراه صحیح نمیباشد"));
            EXPECT_TRUE(receivedOps().isEmpty());
            ASSERT_EQ(top(), form);
            EXPECT_EQ(form->txtMobileNo()->text(), Utility::englishToPersianDigit(shown));
            backToChargePanel();
        }
        // Back to the main menu: from the charge panel to the automatic-payment menu, then home.
        ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);
        ASSERT_TRUE(tapTag(5));
        ASSERT_TRUE(tapTag(3));
        ASSERT_EQ(top(), mainMenu());
    }
}

// A number in Arabic-Indic digits pasted into the mobile field is read as a
// Persian one and shown so; a key of an Arabic-Indic digit stays refused, as
// any key the number pad does not have.
TEST_F(TopupContactNumberTest, ArabicIndicDigitsPastedAreShownAsPersianOnes) {
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openBuyPanel(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 2));
    auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(driver.paste(form->txtMobile(), QStringLiteral("٠٩١٢ ١١١ ٣٣٣٣")));
    EXPECT_TRUE(driver.pasteAlerts().isEmpty());
    EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۱۱۱۳۳۳۳"));
    driver.savePng(QStringLiteral("contacts_mobile_topup_arabic_indic_pasted"));
    ASSERT_TRUE(driver.clear(form->txtMobile()));
    ASSERT_TRUE(driver.type(form->txtMobile(), QStringLiteral("٠٩")));
    EXPECT_TRUE(form->txtMobile()->text().isEmpty());
}

// The operator, SIM-type, charge-type and amount choosers: the modes
// automatic payments open by name, and the amount lists.
#include <QVariant>

#include "TopupTestSupport.h"
#include "features/topup/ChargeAmountsService.h"
#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeBuyViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/ChargeTypeViewController.h"

using namespace topup_test;

namespace {

// Stands for the automatic-charge form of another area: it reaches the
// choosers by name only, as that form does when its picker buttons are tapped.
class NamedOpener : public FeatureViewController {
public:
    // Each chooser opened by name is kept in one of these handles. The handle is passed by
    // reference to openRegisteredScreen, and later passed back to result with the same registered
    // name to read that chooser's values.
    QPointer<ViewController> operators, types;
    // Lets the test reach the registry calls of FeatureViewController from outside the class. It
    // mirrors how another area's form opens the choosers by string name, without including their
    // headers.
    bool open(QPointer<ViewController>& kept, const QString& name, const QVariantMap& args) {
        return openRegisteredScreen(kept, name, args);
    }
    QVariant result(const QPointer<ViewController>& kept, const QString& name, const QString& key) {
        return registeredScreenResult(kept, name, key);
    }
};

class TopupChoosersTest : public TopupScreenTest {
protected:
    // Pushed without animation and settled, so the opener is the top screen before any chooser is
    // presented over it. The later `top(driver) == opener` checks rely on this.
    NamedOpener* pushOpener() {
        auto* opener = new NamedOpener;
        navigation()->pushViewController(opener, false);
        driver().settle();
        return opener;
    }
    // Returns the tag numbers, as strings, of the buttons visible in the inclusive range. For
    // example, (1, 5) with only buttons 2 and 3 showing gives {"2", "3"}.
    QStringList choiceTitles(int firstTag, int lastTag) {
        QStringList out;
        for (int tag = firstTag; tag <= lastTag; ++tag)
            if (visibleButton(driver(), tag)) out << QString::number(tag);
        return out;
    }
};

}  // namespace

// Drives both choosers purely through registered names and "ActivityMode" arguments. Each mode
// changes which buttons show and what value is handed back under which key.
TEST_F(TopupChoosersTest, AutomaticPaymentModesThroughTheRegistry) {
    ScreenDriver& driver = this->driver();
    NamedOpener* opener = pushOpener();
    const QString operatorsName = QStringLiteral("ChargeOpratorsViewController");
    const QString typesName = QStringLiteral("ChargeTypeViewController");

    // Operator mode: Irancell only, handed back as "936".
    ASSERT_TRUE(opener->open(opener->operators, operatorsName,
                             {{"ActivityMode", "BANKPAYMENTOPERATOR"}, {"fTopUp", false}}));
    driver.settle();
    ASSERT_NE(topAs<ChargeOpratorsViewController>(driver), nullptr);
    EXPECT_EQ(choiceTitles(1, 5), QStringList{"1"});
    driver.savePng(QStringLiteral("topup_operator_chooser_bankpayment_operator"));
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_EQ(top(driver), opener);
    // Read after the chooser has closed and the opener is on top again. The value comes from the
    // kept handle, not from the screen stack.
    const QString code = opener->result(opener->operators, operatorsName, "CompanyCode").toString();
    EXPECT_EQ(code, QStringLiteral("936"));
    EXPECT_EQ(Utility::getChargeBuyCompanyName(code), QStringLiteral("ایرانسل"));

    // The same chooser in SIM-type mode: only the two SIM types, the Persian label handed back.
    ASSERT_TRUE(opener->open(opener->operators, operatorsName,
                             {{"ActivityMode", "BANKPAYMENTSIMTYPE"}, {"CompanyCode", ""}}));
    driver.settle();
    EXPECT_EQ(choiceTitles(1, 5), (QStringList{"2", "3"}));
    driver.savePng(QStringLiteral("topup_operator_chooser_bankpayment_simtype"));
    ASSERT_TRUE(tapText(driver, QStringLiteral("دائمی")));
    EXPECT_EQ(opener->result(opener->operators, operatorsName, "CompanyCode").toString(),
              QStringLiteral("دائمی"));

    // Any other mode offers nothing; back hands back "".
    ASSERT_TRUE(
        opener->open(opener->operators, operatorsName, {{"ActivityMode", "OTHER"}, {"CompanyCode", ""}}));
    driver.settle();
    EXPECT_TRUE(choiceTitles(1, 5).isEmpty());
    driver.savePng(QStringLiteral("topup_operator_chooser_other_mode"));
    // Tag 0 is the back button. Leaving this way hands back an empty CompanyCode, since no choice
    // was made.
    ASSERT_TRUE(tapTag(driver, 0));
    ASSERT_EQ(top(driver), opener);
    EXPECT_EQ(opener->result(opener->operators, operatorsName, "CompanyCode").toString(), QString());

    // Charge-type mode: normal and amazing, no internet package.
    ASSERT_TRUE(opener->open(opener->types, typesName, {{"ActivityMode", "BANKPAYMENTCHARGETYPE"}}));
    driver.settle();
    ASSERT_NE(topAs<ChargeTypeViewController>(driver), nullptr);
    EXPECT_EQ(choiceTitles(1, 3), (QStringList{"1", "2"}));
    driver.savePng(QStringLiteral("topup_type_chooser_bankpayment"));
    ASSERT_TRUE(tapTag(driver, 2));
    // Button 2 of the charge-type chooser hands back the string "19", not its tag.
    // "backFromChargeType" turns true once the chooser is left.
    EXPECT_EQ(opener->result(opener->types, typesName, "chargeType").toString(), QStringLiteral("19"));
    EXPECT_TRUE(opener->result(opener->types, typesName, "backFromChargeType").toBool());
    // Left by back: the value stays as it was, and the chooser says it was left.
    ASSERT_TRUE(opener->open(opener->types, typesName, {{"ActivityMode", "BANKPAYMENTCHARGETYPE"}}));
    driver.settle();
    // On reopening, the flag reads false while the chooser is still open. This shows it is reset
    // on each open and set only on the way out.
    EXPECT_FALSE(opener->result(opener->types, typesName, "backFromChargeType").toBool());
    ASSERT_TRUE(tapTag(driver, 0));
    // Back leaves chargeType at the "19" chosen before, yet still sets the flag. A caller cannot
    // tell a back from a pick by the flag alone.
    EXPECT_EQ(opener->result(opener->types, typesName, "chargeType").toString(), QStringLiteral("19"));
    EXPECT_TRUE(opener->result(opener->types, typesName, "backFromChargeType").toBool());
    // A key the chooser never sets comes back as an invalid QVariant, not an empty string.
    EXPECT_FALSE(opener->result(opener->types, typesName, "nothing").isValid());
}

// The amount list depends on both the command and the operator code. For example, "920" starts at
// 20000 under 40 but at 10000 under 36. "911" is empty under 40 yet listed under 36, and an
// unknown or empty code gives an empty list.
TEST_F(TopupChoosersTest, AmountListsByOperationAndOperator) {
    struct Row {
        int cmd;
        const char* company;
        QStringList amounts;
    };
    const Row rows[] = {
        {40, "920", {"20000", "50000", "100000", "200000", "500000"}},
        {36, "920", {"10000", "20000", "50000", "100000", "200000"}},
        {40, "932", {"20000", "50000", "100000", "200000"}},
        {40, "931", {"50000", "100000", "200000", "300000", "400000", "500000"}},
        {40, "935", {"10000", "20000", "50000", "100000", "200000"}},
        {36, "091", {"10000", "20000", "50000", "100000", "200000", "500000", "1000000"}},
        {40, "091", {"10000", "20000", "50000", "100000", "200000", "500000", "1000000"}},
        {40, "911", {}},
        {36, "911", {"10000", "20000", "50000", "100000", "200000"}},
        {40, "936", {}},
        {40, "", {}},
    };
    for (const Row& row : rows) {
        // Labels any failure with its row, for example "40 920", since all rows run in one loop.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.cmd).arg(QLatin1String(row.company)).toStdString());
        EXPECT_EQ(ChargeAmountsService::getChargeAmounts(row.cmd, QString::fromLatin1(row.company)),
                  row.amounts);
    }
}

TEST_F(TopupChoosersTest, AmountChooserScreens) {
    ScreenDriver& driver = this->driver();
    // From the PIN-charge form with "091": seven amounts, up to ۱,۰۰۰,۰۰۰.
    ASSERT_NE(openBuyPanel(driver), nullptr);
    // Tag 1 on the panel opens the PIN-charge form. Tag 4 then opens the operator chooser and tag
    // 1 there picks "091", which the assert confirms before the amount chooser is opened with tag
    // 5.
    ASSERT_TRUE(tapTag(driver, 1));
    auto* form = topAs<ChargeBuyViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 4));
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_EQ(form->CompanyCode(), QStringLiteral("091"));
    ASSERT_TRUE(tapTag(driver, 5));
    auto* amounts = topAs<ChargeAmountsViewController>(driver);
    ASSERT_NE(amounts, nullptr);
    ASSERT_EQ(amounts->amountButtons().size(), 7);
    // Titles are grouped with commas and shown in Persian digits: 1000000 becomes "۱,۰۰۰,۰۰۰".
    EXPECT_EQ(amounts->amountButtons().last()->currentTitle(), QStringLiteral("۱,۰۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("topup_amount_chooser_091"));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۲۰۰,۰۰۰")));
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۲۰۰,۰۰۰"));

    // An operator without a row ("911", set here): the back button alone.
    auto* chooser = new ChargeAmountsViewController;
    chooser->setCMD(40);
    chooser->setCompanyCode(QStringLiteral("911"));
    form->presentModalViewController(chooser, true);
    driver.settle();
    ASSERT_EQ(top(driver), chooser);
    EXPECT_TRUE(chooser->amountButtons().isEmpty());
    EXPECT_NE(visibleButton(driver, 0), nullptr);
    driver.savePng(QStringLiteral("topup_amount_chooser_911"));
    // Its back button keeps the form's fields.
    ASSERT_TRUE(tapTag(driver, 0));
    // Dismissing the empty chooser returns to the same form. Its operator and amount labels still
    // show what was set before the chooser opened.
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblOperator()->text(), QStringLiteral("همراه اول"));
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۲۰۰,۰۰۰"));
}

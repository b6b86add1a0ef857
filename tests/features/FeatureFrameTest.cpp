// The frame every feature screen stands on: digit entry, taking back a pick
// of the account picker, checks before a send, and the two-step hand-over
// from a menu panel to its confirmation screen.
#include <QPointer>

#include "AccountsTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/FeatureConfirmViewController.h"
#include "shell/HelpViewController.h"
#include "shell/MessageViewController.h"

using namespace accounts_test;

namespace {

// A form with one account field (number variant) and one limited digit field.
class NumberForm : public FeatureViewController {
public:
    TextField* txtAccount = nullptr;
    TextField* txtCode = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        addBackground(216, 137, QStringLiteral("back_changepass.png"));
        txtAccount = createDigitField(19, 135, 117, 22);
        txtCode = createDigitField(19, 165, 117, 22);
        createPickerButton(150, 137, 3);
        createBackSendRow(33, 201, 1, 2);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        takeAccountPick(txtAccount);
    }
    int digitLimit(TextField* field) const override { return field == txtCode ? 4 : -1; }
    void btnClicked(Button* sender) override {
        if (sender->tag() == 3) getAccountList(34, false, QString());
        if (sender->tag() == 1) back();
        if (sender->tag() == 2)
            passesCheck(txtAccount->text().isEmpty() ? QStringLiteral("check failed") : QString());
    }
};

// A form with two account fields chosen by Destination (flag variant).
class FlagForm : public FeatureViewController {
public:
    TextField* txtFrom = nullptr;
    TextField* txtTo = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtFrom = createDigitField(19, 135, 117, 22);
        txtTo = createDigitField(19, 165, 117, 22);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        takeAccountPickOrKeep([this](int, bool destination) { return destination ? txtTo : txtFrom; },
                              {txtFrom, txtTo});
    }
};

// A confirmation screen whose parse answers what the test says.
class TestConfirm : public FeatureConfirmViewController {
public:
    explicit TestConfirm(QObject* parent) : FeatureConfirmViewController(parent) {}
    bool whole = true;
    QStringList parsed;
    bool setData() override {
        parsed.append(inputCommand());
        return whole;
    }
};

class TestPanel : public FeatureMenuPanelViewController {
public:
    QList<int> firstStepCodes() const override { return {65}; }
};

class FeatureFrameTest : public FeatureScreenTest {};

}  // namespace

TEST_F(FeatureFrameTest, DigitEntryAppendsInPersianUpToTheLimit) {
    ScreenDriver driver;
    auto* form = new NumberForm;
    driver.show(new NavigationController(form));
    driver.type(form->txtCode, QStringLiteral("12"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲"));
    // Persian digits typed are taken as they are; letters are not digits.
    driver.type(form->txtCode, QStringLiteral("x۳"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳"));
    driver.type(form->txtCode, QStringLiteral("45"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳۴"));  // four at most
    driver.backspace(form->txtCode);
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳"));
    // Appended at the end, wherever the caret stands.
    form->txtCode->setCursorPosition(0);
    driver.type(form->txtCode, QStringLiteral("9"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳۹"));

    struct Case {
        QString before;
        QString typed;
        int limit;
        bool applied;  // what the filter answers
        QString after;
    };
    const Case cases[] = {
        {"", "7", 3, false, "۷"},    {"۱۲", "3", 3, false, "۱۲۳"},  {"۱۲۳", "4", 3, false, "۱۲۳"},
        {"۱۲۳", "", 3, true, "۱۲۳"}, {"12", "3", -1, false, "۱۲۳"}, {"۱", "a", -1, false, "۱"},
    };
    TextField field;
    for (const Case& c : cases) {
        field.setText(c.before);
        EXPECT_EQ(FeatureViewController::digitEntry(&field, c.typed, c.limit), c.applied)
            << c.typed.toStdString();
        EXPECT_EQ(field.text(), c.after) << c.before.toStdString() << "+" << c.typed.toStdString();
    }
}

TEST_F(FeatureFrameTest, NumberVariantTakesThePickOrEmptiesTheField) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    ASSERT_TRUE(AccountListDAO::insertAccount(2, QStringLiteral("0000000042")));
    ScreenDriver driver;
    auto* form = new NumberForm;
    driver.show(new NavigationController(form));

    EXPECT_TRUE(driver.tapTag(3));
    driver.settle();
    EXPECT_TRUE(driver.tapText(QStringLiteral("۴۲")));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), form);
    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۴۲"));
    EXPECT_EQ(form->txtAccount->tag(), 2);
    EXPECT_EQ(FeatureViewController::fieldDigits(form->txtAccount, 10), QStringLiteral("0000000042"));
    EXPECT_EQ(FeatureViewController::fieldAccountType(form->txtAccount), 2);
    EXPECT_TRUE(form->accountListViewController()->accountNumber().isEmpty());
    EXPECT_EQ(form->accountListViewController()->accType(), -1);
    driver.savePng(QStringLiteral("shellC_frame_form_with_pick"));

    // Help and back: the form keeps its field.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    ASSERT_NE(qobject_cast<HelpViewController*>(nav(driver)->topViewController()), nullptr);
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۴۲"));

    // Leaving the picker with its back button: the field is emptied.
    EXPECT_TRUE(driver.tapTag(3));
    driver.settle();
    EXPECT_TRUE(driver.tapTag(0));
    driver.settle();
    EXPECT_TRUE(form->txtAccount->text().isEmpty());
    EXPECT_EQ(form->txtAccount->tag(), -1);
    EXPECT_EQ(FeatureViewController::fieldAccountType(form->txtAccount), 0);
    EXPECT_FALSE(Globals::keepFormOnReturn());

    // A failed check: its message, nothing else.
    EXPECT_TRUE(driver.tapTag(2));
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("check failed"));
}

TEST_F(FeatureFrameTest, FlagVariantFillsTheFieldTheDestinationNames) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    ASSERT_TRUE(AccountListDAO::insertAccount(4, QStringLiteral("0400500600")));
    ScreenDriver driver;
    auto* form = new FlagForm;
    driver.show(new NavigationController(form));

    form->getAccountList(26, false, QString());
    driver.settle();
    EXPECT_TRUE(driver.tapText(QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    driver.settle();
    form->getAccountList(26, true, QStringLiteral("0100200300"));
    driver.settle();
    // The other field's account is left out.
    QStringList titles;
    for (View* v : form->accountListViewController()->subViews())
        if (auto* b = qobject_cast<Button*>(v)) titles.append(b->currentTitle());
    EXPECT_EQ(titles, QStringList{QStringLiteral("۴۰۰۵۰۰۶۰۰")});
    EXPECT_TRUE(driver.tapText(QStringLiteral("۴۰۰۵۰۰۶۰۰")));
    driver.settle();
    EXPECT_EQ(form->txtFrom->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFrom->tag(), 1);
    EXPECT_EQ(form->txtTo->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    EXPECT_EQ(form->txtTo->tag(), 4);
    EXPECT_FALSE(form->accountListViewController()->backFromAccountList());

    // Leaving the picker by its back button keeps both fields.
    form->getAccountList(26, false, QString());
    driver.settle();
    EXPECT_TRUE(driver.tapTag(0));
    driver.settle();
    EXPECT_EQ(form->txtFrom->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtTo->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));

    // Any other showing (here a notice and back) empties them.
    form->message(QStringLiteral("x"));
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_TRUE(form->txtFrom->text().isEmpty());
    EXPECT_EQ(form->txtTo->tag(), -1);
}

TEST_F(FeatureFrameTest, APanelHandsAHeldReplyToItsConfirmationOnce) {
    QList<QPointer<TestConfirm>> made;
    FeatureRegistry::registerConfirm({65}, {QStringLiteral("TestConfirm"),
                                            [&made](QObject* parent) -> ViewController* {
                                                auto* c = new TestConfirm(parent);
                                                made.append(c);
                                                return c;
                                            },
                                            [](ViewController* screen, const QString& command) {
                                                if (auto* c = dynamic_cast<TestConfirm*>(screen))
                                                    c->setInputCommand(command);
                                            }});
    Globals::setPendingReply(QStringLiteral("41101234567890"), 65);
    Globals::setPendingMessage(QStringLiteral("waiting notice"));
    ScreenDriver driver;
    auto* panel = new TestPanel;
    driver.show(new NavigationController(panel));

    // The notice first, the confirmation on top of it.
    const QList<ViewController*> stack = nav(driver)->viewControllers();
    ASSERT_EQ(stack.size(), 3);
    EXPECT_NE(qobject_cast<MessageViewController*>(stack.at(1)), nullptr);
    ASSERT_EQ(made.size(), 1);
    TestConfirm* confirm = made.first();
    EXPECT_EQ(stack.at(2), confirm);
    EXPECT_EQ(confirm->parsed, QStringList{QStringLiteral("41101234567890")});
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    EXPECT_EQ(Globals::pendingCommandType(), 65);
    EXPECT_TRUE(confirm->checkRecordReadWhole());

    // Back from help: the last parse stays, nothing parsed again.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(confirm->parsed.size(), 1);

    // The next held reply reopens the kept confirmation; a record not read
    // whole sends nothing and says why.
    Globals::setPendingReply(QStringLiteral("41"), 65);
    confirm->whole = false;
    confirm->back();
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));  // leave the notice
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), confirm);
    EXPECT_EQ(made.size(), 1);  // made once, kept
    EXPECT_FALSE(confirm->recordReadWhole());
    EXPECT_FALSE(confirm->checkRecordReadWhole());
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("خطا در استخراج اطلاعات"));
}

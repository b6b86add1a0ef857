// The contacts picker of the top-up form: what each way out of it leaves in
// the mobile field, and a long name list that scrolls.
#include <QApplication>
#include <QFileInfo>
#include <QWheelEvent>
#include <QWindow>

#include "FileDialogChecks.h"
#include "TopupTestSupport.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "util/Utility.h"

using namespace topup_test;

namespace {

QByteArray card(const QByteArray& name, const QByteArray& tel) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\n" +
           (tel.isNull() ? QByteArray() : "TEL:" + tel + "\r\n") + "END:VCARD\r\n";
}

class TopupContactsPickerTest : public TopupScreenTest {
protected:
    ChargeBuyTopUpGPRSViewController* openForm(ScreenDriver& driver) {
        if (!openBuyPanel(driver) || !tapTag(driver, 2)) return nullptr;
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        if (!form || !tapTag(driver, 3) || !tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰"))) return nullptr;
        return form;
    }
    // A wheel turn over the view, sent to the window as the platform sends it.
    static void wheel(ScreenDriver& driver, View* over, int notches) {
        const QPointF at(over->mapTo(driver.window(), QPoint(over->width() / 2, over->height() / 2)));
        QWheelEvent event(at, driver.window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(driver.window()->windowHandle(), &event);
        driver.settle();
    }
};

}  // namespace

TEST_F(TopupContactsPickerTest, EveryWayOutOfThePicker) {
    struct Case {
        const char* title;
        QByteArray file;  // null: the file dialog is cancelled
        std::optional<int> person;
        const char* mobile;  // what the field shows afterwards
    };
    const QByteArray three = card("A", "09121111111") + card("B", "09122222222") + card("C", "09123333333");
    const Case cases[] = {
        {"file dialog cancelled", QByteArray(), std::nullopt, "۰۹۱۲۴۴۴۴۴۴۴"},
        {"not a vCard file", QByteArray("hello\n"), std::nullopt, "۰۹۱۲۴۴۴۴۴۴۴"},
        {"one person without a number", card("Nobody", QByteArray()), std::nullopt, ""},
        {"no-break spaces go",
         card("Nbsp",
              "0935\xC2\xA0"
              "123\xC2\xA0"
              "4567"),
         std::nullopt, "۰۹۳۵۱۲۳۴۵۶۷"},
        {"a leading 00 goes after +98", card("Intl", "00989351234567"), std::nullopt, "۹۸۹۳۵۱۲۳۴۵۶۷"},
        {"the second of three, chosen", three, 1, "۰۹۱۲۲۲۲۲۲۲۲"},
    };
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openBuyPanel(driver), nullptr);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh form each time: an account and a typed number, then the picker.
        ASSERT_TRUE(tapTag(driver, 2));
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->txtMobile()->text().isEmpty());
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
        driver.type(form->txtMobile(), QStringLiteral("09124444444"));
        const QString path =
            c.file.isNull() ? QString() : writeFile(QStringLiteral("c%1.vcf").arg(++n), c.file);
        ContactsPicker::setTestHook(ContactsPicker::TestHook{path, c.person});
        ASSERT_TRUE(tapTag(driver, 7));
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(form->picker()->view()));
        EXPECT_EQ(form->txtMobile()->text(), QString::fromUtf8(c.mobile));
        // The rest of the form stays, whatever the outcome.
        EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        EXPECT_FALSE(Globals::keepFormOnReturn());
        EXPECT_FALSE(form->ValidationError());
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    }

    ASSERT_TRUE(tapTag(driver, 2));
    auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 3));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    // The list's own back button is a cancel too.
    ContactsPicker::setTestHook(
        ContactsPicker::TestHook{writeFile(QStringLiteral("three.vcf"), three), std::nullopt});
    ASSERT_TRUE(tapTag(driver, 7));
    ASSERT_EQ(form->picker()->nameButtons().size(), 3);
    ASSERT_TRUE(driver.tap(form->picker()->cancelButton()));
    driver.settle();
    ASSERT_EQ(top(driver), form);
    EXPECT_TRUE(form->txtMobile()->text().isEmpty());
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
}

// Without a stand-in, the picker asks with the file dialog: over the app, in
// Persian, right to left. Cancelled, the form is back as it was; a file
// chosen there gives its person, and its folder is remembered.
TEST_F(TopupContactsPickerTest, TheFileDialogOpensOverTheAppInPersian) {
    ScreenDriver& driver = this->driver();
    ChargeBuyTopUpGPRSViewController* form = openForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtMobile(), QStringLiteral("09124444444"));
    const QString path = writeFile(QStringLiteral("one.vcf"), card("A", "09121111111"));
    struct Case {
        const char* name;
        QString answer;  // "" cancels
        const char* mobile;
    };
    const Case cases[] = {{"cancelled", QString(), "۰۹۱۲۴۴۴۴۴۴۴"}, {"a file chosen", path, "۰۹۱۲۱۱۱۱۱۱۱"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapTag(driver, 7));
        ASSERT_TRUE(driver.waitFor([&] { return driver.fileDialog() != nullptr; }, 15000));
        QFileDialog* dialog = driver.fileDialog();
        file_dialog_test::expectOverTheWindowInPersian(driver, dialog);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        ASSERT_TRUE(driver.answerFileDialog(c.answer));
        driver.settle();
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(form->picker()->view()));
        EXPECT_EQ(form->txtMobile()->text(), QString::fromUtf8(c.mobile));
    }
    EXPECT_EQ(Settings::value(QString::fromLatin1(ContactsPicker::kLastFolderKey), QString()),
              QFileInfo(path).absolutePath());
}

// A long list scrolls, and only the rows in sight exist, however many people
// it shows. A file of 300,000 tiny cards (14 MB, well under the size cap)
// lists its first 50,000 and says it holds more. The last person listed,
// reached with the wheel and tapped, is the one whose number the form gets.
TEST_F(TopupContactsPickerTest, ALongListScrollsWithOnlyTheRowsInSight) {
    // The list shows about ten rows; these bound every widget the picker makes.
    constexpr int kMostButtons = 16;
    const QString more =
        QStringLiteral("فایل مخاطبین بیش از ۵۰۰۰۰ مخاطب دارد؛ ۵۰۰۰۰ مخاطب اول نمایش داده شده است");
    struct Case {
        int inFile;
        int listed;
    };
    const Case cases[] = {{20, 20}, {300000, int(ContactsPicker::kMaxPeople)}};
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openBuyPanel(driver), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inFile);
        QByteArray many;
        for (int i = 1; i <= c.inFile; ++i)
            many += card("Person " + QByteArray::number(i),
                         "0935" + QByteArray::number(i).rightJustified(7, '0'));
        ASSERT_TRUE(tapTag(driver, 2));
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        ContactsPicker::setTestHook(
            ContactsPicker::TestHook{writeFile(QStringLiteral("many.vcf"), many), std::nullopt});
        ASSERT_TRUE(tapTag(driver, 7));
        ContactsPicker* picker = form->picker();
        ASSERT_EQ(picker->people().size(), c.listed);
        const bool capped = c.listed < c.inFile;
        EXPECT_EQ(driver.visibleTexts().contains(more), capped)
            << driver.visibleTexts().join(u'|').toStdString();
        if (capped) driver.savePng(QStringLiteral("topup_contacts_more_than_listed"));
        EXPECT_EQ(dismissAlerts(), capped ? 1 : 0);
        EXPECT_LE(picker->view()->findChildren<Button*>().size(), kMostButtons);
        const QString last = QStringLiteral("Person %1").arg(c.listed);
        ASSERT_NE(driver.findByText(QStringLiteral("Person 1")), nullptr);
        // The last name is not on the list until the list is turned to its end.
        EXPECT_EQ(driver.findByText(last), nullptr);
        wheel(driver, picker->nameButtons().first(), c.listed);
        EXPECT_GT(picker->scrollOffset(), 0);
        EXPECT_EQ(driver.findByText(QStringLiteral("Person 1")), nullptr);
        EXPECT_LE(picker->view()->findChildren<Button*>().size(), kMostButtons);
        driver.savePng(QStringLiteral("topup_contacts_scrolled_%1").arg(c.inFile));
        ASSERT_TRUE(driver.tapText(last));
        driver.settle();
        ASSERT_EQ(top(driver), form);
        EXPECT_EQ(form->txtMobile()->text(),
                  Utility::englishToPersianDigit(QStringLiteral("0935") +
                                                 QString::number(c.listed).rightJustified(7, u'0')));
        // Back to the panel for the next file.
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    }
}

TEST_F(TopupContactsPickerTest, AFileOverTheSizeCapIsRefusedWithAMessage) {
    ScreenDriver& driver = this->driver();
    ChargeBuyTopUpGPRSViewController* form = openForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtMobile(), QStringLiteral("09124444444"));
    // A real card, then zeros to one byte over the cap (sparse, no disk used).
    const QString path = writeFile(QStringLiteral("huge.vcf"), card("A", "09121111111"));
    {
        QFile file(path);
        ASSERT_TRUE(file.resize(VCardReader::kMaxFileBytes + 1));
    }
    ContactsPicker::setTestHook(ContactsPicker::TestHook{path, std::nullopt});
    ASSERT_TRUE(tapTag(driver, 7));
    ASSERT_EQ(top(driver), form);
    EXPECT_TRUE(form->picker()->people().isEmpty());
    EXPECT_TRUE(driver.visibleTexts().contains(QStringLiteral("حجم فایل مخاطبین بیش از حد مجاز است")))
        << driver.visibleTexts().join(u'|').toStdString();
    driver.savePng(QStringLiteral("topup_contacts_too_large"));
    EXPECT_EQ(dismissAlerts(), 1);
    // The form keeps what was typed.
    EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
}

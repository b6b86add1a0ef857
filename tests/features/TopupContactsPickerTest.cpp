// The contacts picker of the top-up form: what each way out of it leaves in
// the mobile field, a long name list that scrolls, files built to be hostile,
// and the window alive while a file is read.
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <sys/stat.h>

#include "FileDialogChecks.h"
#include "TopupTestSupport.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "platform/core/PickedFileWorkers.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "util/Utility.h"

using namespace topup_test;

namespace {

QByteArray card(const QByteArray& name, const QByteArray& tel) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\n" +
           (tel.isNull() ? QByteArray() : "TEL:" + tel + "\r\n") + "END:VCARD\r\n";
}

const QString kNoPeople = QStringLiteral("در این فایل مخاطبی پیدا نشد");
const QString kCannotRead = QStringLiteral("فایل مخاطبین خوانده نشد");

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
        {"one person without a number", card("Nobody", QByteArray()), std::nullopt, ""},
        {"no-break spaces go",
         card("Nbsp",
              "0935\xC2\xA0"
              "123\xC2\xA0"
              "4567"),
         std::nullopt, "۰۹۳۵۱۲۳۴۵۶۷"},
        {"0098 before a mobile number becomes its 0", card("Intl", "00989351234567"), std::nullopt,
         "۰۹۳۵۱۲۳۴۵۶۷"},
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
        ASSERT_TRUE(waitForContacts(form->picker()));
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
    ASSERT_TRUE(waitForContacts(form->picker()));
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
        ASSERT_TRUE(waitForContacts(form->picker()));
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(form->picker()->view()));
        EXPECT_EQ(form->txtMobile()->text(), QString::fromUtf8(c.mobile));
    }
    EXPECT_EQ(Settings::value(FileDialog::folderKey(FileDialog::Kind::Contacts), QString()),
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
        ASSERT_TRUE(waitForContacts(picker));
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
    ASSERT_TRUE(waitForContacts(form->picker()));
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

// Files built to be hostile, through the form's contacts button and the
// picker (a few megabytes each: the fault shows at that size). A name shows no
// more than a row holds; a first number longer than a phone number is written
// is not taken (the field is left empty, as for a card without a number) and
// never cut; a card's first number is the one taken however many follow; a
// value the picker does not use is passed over. A number in brackets is no
// number as people write it: it is taken as written (the check refuses it at
// sending). The form's other fields stay as the customer left them.
TEST_F(TopupContactsPickerTest, HostileFilesLeaveTheFormAsTheCustomerLeftIt) {
    const QString longName = QStringLiteral("ن").repeated(2 * 1024 * 1024);
    QByteArray manyNumbers = "BEGIN:VCARD\r\nFN:Many\r\nTEL:09351234567\r\n";
    for (int i = 0; i < 200000; ++i) manyNumbers += "TEL:1\r\n";
    manyNumbers += "END:VCARD\r\n";
    const QString oneCard =
        QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:سارا\r\nTEL:09361112233\r\nEND:VCARD\r\n");
    // A 2.1 person whose AGENT line carries a card with a number of its own.
    const QByteArray agent =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jane\r\n"
        "AGENT:\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Friday;Fred\r\nTEL;CELL:09351112233\r\nEND:VCARD\r\n";
    // The same with the agent's card begun on the AGENT line itself.
    const QByteArray agentOneLine =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jane\r\n"
        "AGENT:BEGIN:VCARD\r\nVERSION:2.1\r\nN:Friday;Fred\r\nTEL;CELL:09351112233\r\nEND:VCARD\r\n";
    struct Case {
        const char* title;
        QByteArray file;
        QString firstRow;           // the first row's title when the file lists people, else ""
        int tapped;                 // the row tapped when it does
        const char* mobile;         // what the field shows afterwards
        const char* png = nullptr;  // the list saved as a picture under this name
    };
    const Case cases[] = {
        {"two people, the first named with two million characters",
         card(longName.toUtf8(), "09121111111") + card("B", "09122222222"), longName.left(100), 0,
         "۰۹۱۲۱۱۱۱۱۱۱", "topup_contacts_long_name"},
        {"the second of them", card(longName.toUtf8(), "09121111111") + card("B", "09122222222"),
         longName.left(100), 1, "۰۹۱۲۲۲۲۲۲۲۲"},
        {"a number of a megabyte of digits", card("Long", QByteArray(1024 * 1024, '9')), QString(), 0, ""},
        {"200,000 numbers: the first is taken", manyNumbers, QString(), 0, "۰۹۳۵۱۲۳۴۵۶۷"},
        {"a note of four megabytes",
         "BEGIN:VCARD\r\nFN:Noted\r\nNOTE:" + QByteArray(4 * 1024 * 1024, 'n') +
             "\r\nTEL:09367654321\r\nEND:VCARD\r\n",
         QString(), 0, "۰۹۳۶۷۶۵۴۳۲۱"},
        {"a number as written, with its blanks and signs", card("Signs", "+98 (912) 345-67-89"), QString(), 0,
         " (۹۱۲) ۳۴۵-۶۷-۸۹"},
        {"twenty characters and thirteen digits shown: taken", card("Twenty", "+98 (0912) 345-67-89 01"),
         QString(), 0, " (۰۹۱۲) ۳۴۵-۶۷-۸۹ ۰۱"},
        {"twenty-one characters shown: not taken", card("TwentyOne", "+98 (0912)  345-67-89 01"), QString(),
         0, ""},
        {"fourteen digits shown: not taken", card("Fourteen", "0009123456789012"), QString(), 0, ""},
        {"UTF-16 little-endian without a byte-order mark",
         QStringEncoder(QStringConverter::Utf16LE).encode(oneCard), QString(), 0, "۰۹۳۶۱۱۱۲۲۳۳"},
        {"UTF-16 big-endian without a byte-order mark",
         QStringEncoder(QStringConverter::Utf16BE).encode(oneCard), QString(), 0, "۰۹۳۶۱۱۱۲۲۳۳"},
        {"a 2.1 AGENT card's number, in a person without one", agent + "END:VCARD\r\n", QString(), 0, ""},
        {"a 2.1 AGENT card's number, before the person's", agent + "TEL;CELL:09367654321\r\nEND:VCARD\r\n",
         QString(), 0, "۰۹۳۶۷۶۵۴۳۲۱"},
        {"an AGENT card on one line: its number, in a person without one", agentOneLine + "END:VCARD\r\n",
         QString(), 0, ""},
        {"an AGENT card on one line: its number, before the person's",
         agentOneLine + "TEL;CELL:09367654321\r\nEND:VCARD\r\n", QString(), 0, "۰۹۳۶۷۶۵۴۳۲۱"},
        {"a card without a name is listed by its number, in Persian digits",
         card(QByteArray(), "09121111111") + card("\xE2\x80\xAEReza", "09122222222"),
         QStringLiteral("۰۹۱۲۱۱۱۱۱۱۱"), 0, "۰۹۱۲۱۱۱۱۱۱۱", "topup_contacts_nameless_row"},
    };
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openBuyPanel(driver), nullptr);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(tapTag(driver, 2));
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
        driver.type(form->txtAmount(), QStringLiteral("20000"));
        driver.type(form->txtMobile(), QStringLiteral("09124444444"));
        ContactsPicker::setTestHook(ContactsPicker::TestHook{
            writeFile(QStringLiteral("hostile%1.vcf").arg(++n), c.file), std::nullopt});
        ASSERT_TRUE(tapTag(driver, 7));
        ContactsPicker* picker = form->picker();
        ASSERT_TRUE(waitForContacts(picker));
        if (!c.firstRow.isEmpty()) {
            const QList<Button*> rows = picker->nameButtons();
            ASSERT_EQ(rows.size(), 2);
            EXPECT_EQ(rows.at(0)->currentTitle(), c.firstRow);
            if (c.png) driver.savePng(QString::fromLatin1(c.png));
            ASSERT_TRUE(driver.tap(rows.at(c.tapped)));
            driver.settle();
        }
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(picker->view()));
        EXPECT_EQ(dismissAlerts(), 0);
        EXPECT_EQ(form->txtMobile()->text(), QString::fromUtf8(c.mobile));
        EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۲۰,۰۰۰"));
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    }
}

// A file that holds no person says so, in an alert over the form, as a file
// over the size cap does; the picker closes and the form keeps its fields.
TEST_F(TopupContactsPickerTest, AFileWithoutAPersonIsTold) {
    struct Case {
        const char* title;
        QByteArray file;
    };
    const Case cases[] = {
        {"not a vCard file", QByteArray("hello\n")},
        {"an empty file", QByteArray("")},
        {"a calendar", QByteArray("BEGIN:VCALENDAR\r\nSUMMARY:x\r\nEND:VCALENDAR\r\n")},
        {"cards with neither name nor number",
         QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:a@example.org\r\nEND:VCARD\r\n").repeated(60000) +
             "BEGIN:VCARD\r\nFN: \r\nN:;;;;\r\nTEL:\r\nEND:VCARD\r\n"},
    };
    ScreenDriver& driver = this->driver();
    ChargeBuyTopUpGPRSViewController* form = openForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtMobile(), QStringLiteral("09124444444"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ContactsPicker::setTestHook(
            ContactsPicker::TestHook{writeFile(QStringLiteral("none%1.vcf").arg(++n), c.file), std::nullopt});
        ASSERT_TRUE(tapTag(driver, 7));
        ASSERT_TRUE(waitForContacts(form->picker()));
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(form->picker()->view()));
        EXPECT_TRUE(driver.visibleTexts().contains(kNoPeople))
            << driver.visibleTexts().join(u'|').toStdString();
        if (n == 1) driver.savePng(QStringLiteral("topup_contacts_no_person"));
        EXPECT_EQ(dismissAlerts(), 1);
        EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴"));
        EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    }
}

// While a file is read the window goes on: a timer fires, the picker shows
// its activity indicator, its back button takes a click. The read is held on
// its thread by the test until released, so nothing depends on timing. Let
// go, the read lists its people. Closed during the read, the picker goes at
// once and the read's result, when it comes, is dropped: the form keeps its
// field, no alert shows; and nothing is left to touch when the form and its
// picker are gone before the read ends.
TEST_F(TopupContactsPickerTest, TheWindowStaysAliveWhileAFileIsRead) {
    const QByteArray three = card("A", "09121111111") + card("B", "09122222222") + card("C", "09123333333");
    enum class Ending { Listed, Closed, ClosedAndGone };
    struct Case {
        const char* title;
        Ending ending;
    };
    const Case cases[] = {
        {"the read ends and lists its people", Ending::Listed},
        {"the picker is closed during the read", Ending::Closed},
        {"the picker is closed and the form is gone before the read ends", Ending::ClosedAndGone},
    };
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openBuyPanel(driver), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(tapTag(driver, 2));
        QPointer<ChargeBuyTopUpGPRSViewController> form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        driver.type(form->txtMobile(), QStringLiteral("09124444444"));
        auto entered = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        ContactsPicker::setTestHook(ContactsPicker::TestHook{writeFile(QStringLiteral("held.vcf"), three),
                                                             std::nullopt, [entered, release] {
                                                                 entered->release();
                                                                 release->acquire();
                                                             }});
        ASSERT_TRUE(tapTag(driver, 7));
        QPointer<ContactsPicker> picker = form->picker();
        ASSERT_TRUE(driver.waitFor([&] { return entered->available() > 0; }, 30000));
        EXPECT_TRUE(picker->reading());
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        EXPECT_TRUE(driver.waitFor([&] { return fired; }, 30000));
        ActivityIndicatorView* indicator = picker->activityIndicator();
        ASSERT_NE(indicator, nullptr);
        EXPECT_TRUE(driver.isVisible(indicator));
        EXPECT_TRUE(indicator->isAnimating());
        EXPECT_TRUE(picker->nameButtons().isEmpty());
        if (c.ending == Ending::Listed) {
            driver.savePng(QStringLiteral("topup_contacts_reading"));
            release->release();
            ASSERT_TRUE(waitForContacts(picker));
            EXPECT_FALSE(driver.isVisible(indicator));
            const QList<Button*> rows = picker->nameButtons();
            ASSERT_EQ(rows.size(), 3);
            ASSERT_TRUE(driver.tap(rows.at(2)));
            driver.settle();
            ASSERT_EQ(top(driver), form.data());
            EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۳۳۳۳۳۳۳"));
            ASSERT_TRUE(tapTag(driver, 1));
            ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
            continue;
        }
        ASSERT_TRUE(driver.tap(picker->cancelButton()));
        driver.settle();
        ASSERT_EQ(top(driver), form.data());
        EXPECT_FALSE(driver.isVisible(picker->view()));
        EXPECT_FALSE(picker->reading());
        EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴"));
        if (c.ending == Ending::ClosedAndGone) {
            // Back to the top-up menu; a new buy panel releases the old one,
            // its form and the form's picker.
            ASSERT_TRUE(tapTag(driver, 1));
            ASSERT_TRUE(tapTag(driver, 3));
            ASSERT_NE(topAs<MobileChargeViewController>(driver), nullptr);
            ASSERT_TRUE(tapTag(driver, 1));
            ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
            ASSERT_TRUE(driver.waitFor([&] { return !picker && !form; }, 30000));
        }
        // The read ends and its answer is posted; the picker must not hear it.
        release->release();
        ASSERT_TRUE(PickedFileWorkers::waitForDone(60000));
        driver.settle();
        EXPECT_EQ(dismissAlerts(), 0);
        if (c.ending == Ending::Closed) {
            ASSERT_EQ(top(driver), form.data());
            EXPECT_FALSE(driver.isVisible(picker->view()));
            EXPECT_TRUE(picker->people().isEmpty());
            EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴"));
            ASSERT_TRUE(tapTag(driver, 1));
        }
        ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    }
}

// What is picked as the contacts file and is no file to read: a folder, a
// FIFO no program writes to, a device, a file gone by the time it is read.
// Each is told at once, in an alert over the form, as a file without a person
// is; the picker closes and the form keeps its fields.
TEST_F(TopupContactsPickerTest, WhatCannotBeReadIsTold) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("contacts.vcf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* title;
        QString path;
        const char* png = nullptr;
    };
    const Case cases[] = {
        {"a folder", dir.path(), "topup_contacts_cannot_read"},
        {"a FIFO no program writes to", fifo},
        {"a device", QStringLiteral("/dev/zero")},
        {"a file that went away", dir.filePath(QStringLiteral("gone.vcf"))},
    };
    ScreenDriver& driver = this->driver();
    ChargeBuyTopUpGPRSViewController* form = openForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtMobile(), QStringLiteral("09124444444"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ContactsPicker::setTestHook(ContactsPicker::TestHook{c.path, std::nullopt});
        ASSERT_TRUE(tapTag(driver, 7));
        ASSERT_TRUE(waitForContacts(form->picker()));
        ASSERT_EQ(top(driver), form);
        EXPECT_FALSE(driver.isVisible(form->picker()->view()));
        EXPECT_TRUE(driver.visibleTexts().contains(kCannotRead))
            << driver.visibleTexts().join(u'|').toStdString();
        if (c.png) driver.savePng(QString::fromLatin1(c.png));
        EXPECT_EQ(dismissAlerts(), 1);
        EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴"));
        EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    }
}

// The app's quit while the picker reads a FIFO no program writes to: a run
// of its own opens the picker on it and closes its window as the user does,
// as the read begins. The run ends; a read that waited for a writer would
// hold its quit for ever.
TEST(TopupContactsPickerQuit, AQuitWhileAFifoIsPickedEndsTheRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("contacts.vcf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess run;
    run.start(QStringLiteral(CONTACTS_QUIT_CHILD), {fifo});
    ASSERT_TRUE(run.waitForStarted(30000));
    // A sanitized run on a busy machine takes a while to start and to end.
    const bool ended = run.waitForFinished(120000);
    if (!ended) {
        run.kill();
        run.waitForFinished(30000);
    }
    const QString err = QString::fromUtf8(run.readAllStandardError());
    ASSERT_TRUE(ended) << "the run did not end after its quit\n" << err.toStdString();
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QStringLiteral("closing while reading"));
}

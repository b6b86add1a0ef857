// Where the app's two file dialogs open, each opened by the real screen that
// uses it (the bill reader's picture button, the top-up form's contacts
// button): at first where the desktop keeps such files (its XDG folders, as
// the user's own settings name them), never where the app was started from;
// then where a file of its kind was last picked, in this run or an earlier
// one. And how the dialog reads in the app's narrow window, right to left.
#include <QtTest/qtestkeyboard.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "BillsLoansTestSupport.h"
#include "FileDialogChecks.h"
#include "TopupTestSupport.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "support/BillPictures.h"
#include "support/VisibleButton.h"

namespace {

using FileDialog::Kind;

// HOME and XDG_CONFIG_HOME, for the length of a test.
class EnvironmentKept {
public:
    EnvironmentKept() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            kept_.append(
                {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    ~EnvironmentKept() {
        for (const auto& [name, value] : kept_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;

private:
    QList<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

// What a widget draws as text, as its painter hands it on: each run of
// text (the layout splits a line where its script or direction changes)
// with where it starts, after the painter's transform. The order runs are
// drawn in, left to right, is the order a reader sees.
class DrawnText : public QPaintDevice {
public:
    struct Run {
        double x;
        QString text;
    };
    explicit DrawnText(QSize size) : size_(size), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Run>& runs() const { return runs_; }

    // Whether `left` shows left of `right`: in one run, in its order; in
    // two, the run of `left` starting further left. False when either is
    // not drawn.
    bool drawnLeftOf(const QString& left, const QString& right) const {
        const Run* a = runOf(left);
        const Run* b = runOf(right);
        if (!a || !b) return false;
        if (a == b) return a->text.indexOf(left) < a->text.indexOf(right);
        return a->x < b->x;
    }
    QString describe() const {
        QStringList out;
        for (const Run& run : runs_) out.append(QStringLiteral("%1@%2").arg(run.text).arg(run.x));
        return out.join(QStringLiteral(" | "));
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    const Run* runOf(const QString& text) const {
        for (const Run& run : runs_)
            if (run.text.contains(text)) return &run;
        return nullptr;
    }
    class Engine : public QPaintEngine {
    public:
        explicit Engine(DrawnText* device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            device_->runs_.append({transform_.map(at).x(), item.text()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        Type type() const override { return User; }

    private:
        DrawnText* device_;
        QTransform transform_;
    };
    QSize size_;
    mutable Engine engine_;
    QList<Run> runs_;
};

// The suffixes of the pictures a customer may have: those the bill reader
// reads, and those it tells by their kind.
const QStringList kPictureSuffixes = {
    QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("bmp"),
    QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("webp"), QStringLiteral("gif"),
    QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("avif")};

// The patterns of a name filter ("Images (*.png *.jpg)" gives "*.png", "*.jpg").
QStringList patternsOf(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return {filter};
    return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class FileDialogFolderTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerAccountsFeatures();
        registerBillsLoansFeatures();
        registerTopupFeatures();
        ContactsPicker::setTestHook(std::nullopt);
        ZBarReaderViewController::setCameraPresentForTesting(false);
        ASSERT_TRUE(root_.isValid());
        FileDialog::forgetFolders();
    }
    void TearDown() override {
        ZBarReaderViewController::waitForWorkersForTesting(60000);
        ZBarReaderViewController::setCameraPresentForTesting(std::nullopt);
        FileDialog::forgetFolders();
        BankScreenTest::TearDown();
    }

    // A fresh home with the folders named, and the user's XDG settings
    // (user-dirs.dirs) as given; answers the home.
    QString makeHome(const QString& name, const QStringList& folders, const QByteArray& userDirs) {
        const QString home = root_.filePath(name);
        for (const QString& folder : folders) EXPECT_TRUE(QDir(home).mkpath(folder));
        const QString config = QDir(home).filePath(QStringLiteral(".config"));
        EXPECT_TRUE(QDir().mkpath(config));
        if (!userDirs.isEmpty()) {
            QFile file(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(userDirs);
        }
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        return home;
    }

    // The button that opens the dialog of the kind, on the screen that has
    // it, the screen opened through the app's menus when it is not on top:
    // the bill reader's picture button (main menu, bills, the bill form, its
    // barcode button), or the top-up form's contacts button (main menu,
    // top-up, buy, the form, an account picked).
    Button* buttonFor(Kind kind) {
        ScreenDriver& driver = this->driver();
        if (kind == Kind::Pictures) {
            if (auto* reader = shownReader()) return reader->chooseButton();
            if (!topAs<BillPaymentViewController>()) {
                if (!toMainMenu() || !tapMainMenu(MainViewController::kBillFacility) ||
                    !tap(visibleButton(driver, top(), 1)))
                    return nullptr;
            }
            auto* form = topAs<BillPaymentViewController>();
            if (!form || !tap(visibleButton(driver, form, 4))) return nullptr;
            auto* reader = shownReader();
            return reader ? reader->chooseButton() : nullptr;
        }
        if (!topAs<ChargeBuyTopUpGPRSViewController>() || shownReader()) {
            if (!toMainMenu() || !tapMainMenu(MainViewController::kMobileCharge) ||
                !tap(visibleButton(driver, 1)) || !tap(visibleButton(driver, 2)))
                return nullptr;
            if (!topAs<ChargeBuyTopUpGPRSViewController>() || !tap(visibleButton(driver, 3)) ||
                !driver.tapText(QStringLiteral("۱۰۰۲۰۰۳۰۰")))
                return nullptr;
            driver.settle();
        }
        return topAs<ChargeBuyTopUpGPRSViewController>() ? visibleButton(driver, 7) : nullptr;
    }
    // The picture dialog, opened with the bill reader's button; none (a
    // failure recorded) when it did not open.
    QFileDialog* openPictureDialog() {
        Button* button = buttonFor(Kind::Pictures);
        if (!button || !tap(button)) {
            ADD_FAILURE() << "the bill reader's picture button was not reached";
            return nullptr;
        }
        QFileDialog* dialog = driver().fileDialog();
        if (!dialog) ADD_FAILURE() << "no file dialog";
        return dialog;
    }
    // The bill reader, when it is the screen shown (over the bill form).
    ZBarReaderViewController* shownReader() {
        return qobject_cast<ZBarReaderViewController*>(driver().window()->visibleViewController());
    }
    // Back to the main menu with each screen's own back button.
    bool toMainMenu() {
        ScreenDriver& driver = this->driver();
        for (int step = 0; step < 8 && (shownReader() || top() != mainMenu()); ++step) {
            ViewController* screen = top();
            Button* back = nullptr;
            if (ZBarReaderViewController* reader = shownReader())
                back = reader->closeButton();
            else if (qobject_cast<BillPaymentViewController*>(screen) ||
                     qobject_cast<ChargeBuyTopUpGPRSViewController*>(screen))
                back = visibleButton(driver, screen, 1);
            else if (qobject_cast<BillFacilityViewController*>(screen))
                back = visibleButton(driver, screen, 7);
            else
                back = visibleButton(driver, screen, 3);  // the top-up menus
            if (!tap(back)) return false;
        }
        return !shownReader() && top() == mainMenu();
    }
    bool tap(Button* button) {
        const bool hit = button && driver().tap(button);
        driver().settle();
        return hit;
    }

    // Opens the dialog of the kind with its screen's button, checks what it
    // offers, calls `look` on it when given, and answers it with `pick` (""
    // cancels); answers the folder it opened in.
    std::string opensIn(Kind kind, const QString& pick = QString(),
                        const std::function<void(QFileDialog*)>& look = {}) {
        ScreenDriver& driver = this->driver();
        Button* button = buttonFor(kind);
        if (!button || !tap(button)) {
            ADD_FAILURE() << "the screen's button that opens the dialog was not reached";
            return std::string();
        }
        // The contacts picker asks once its presentation has settled.
        driver.waitFor([&] { return driver.fileDialog() != nullptr; }, 15000);
        QFileDialog* dialog = driver.fileDialog();
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return std::string();
        }
        const QString in = dialog->directory().absolutePath();
        expectOffers(kind, dialog);
        if (look) look(dialog);
        EXPECT_TRUE(driver.answerFileDialog(pick));
        if (kind == Kind::Pictures && !pick.isEmpty()) {
            // A picture without a code: the reader says so and stays.
            auto* reader = shownReader();
            EXPECT_NE(reader, nullptr);
            QPointer<ZBarReaderViewController> live(reader);
            EXPECT_TRUE(driver.waitFor(
                [&] { return !live || (!live->readingPicture() && !live->scanning()); }, 120000));
            driver.settle();
        }
        if (kind == Kind::Contacts) {
            // A file of one person fills the form; a cancel leaves it.
            EXPECT_TRUE(driver.waitFor(
                [&] {
                    return qobject_cast<ChargeBuyTopUpGPRSViewController*>(
                               driver.window()->visibleViewController()) != nullptr;
                },
                30000));
            driver.settle();
        }
        return in.toStdString();
    }

    // What the dialog offers: pictures, every kind a customer may have and
    // only those; contacts files first.
    static void expectOffers(Kind kind, const QFileDialog* dialog) {
        const QStringList filters = dialog->nameFilters();
        ASSERT_FALSE(filters.isEmpty());
        if (kind == Kind::Pictures) {
            QStringList offered;
            for (const QString& filter : filters)
                for (const QString& pattern : patternsOf(filter)) {
                    EXPECT_TRUE(pattern.startsWith(QLatin1String("*.")) &&
                                kPictureSuffixes.contains(pattern.mid(2), Qt::CaseInsensitive))
                        << "the picture dialog offers " << pattern.toStdString();
                    offered.append(pattern.mid(2).toLower());
                }
            for (const QString& suffix : kPictureSuffixes)
                EXPECT_TRUE(offered.contains(suffix)) << "the picture dialog hides " << suffix.toStdString();
        } else {
            // The first filter is the one selected.
            EXPECT_EQ(patternsOf(filters.first()),
                      QStringList({QStringLiteral("*.vcf"), QStringLiteral("*.vcard")}));
        }
    }

    QTemporaryDir root_;
    EnvironmentKept environment_;
};

QByteArray oneCard() {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nTEL:09121111111\r\nEND:VCARD\r\n";
}

}  // namespace

// The first folder, as the desktop's folders stand: the pictures folder for
// pictures, the documents or else the downloads folder for contacts, the
// home where there is none.
TEST_F(FileDialogFolderTest, AtFirstEachOpensWhereTheDesktopKeepsSuchFiles) {
    struct Case {
        const char* name;
        QStringList folders;   // made in the home
        QByteArray userDirs;   // the user's XDG settings; "" for none
        const char* pictures;  // where each dialog opens, from the home
        const char* contacts;
    };
    const Case cases[] = {
        {"the usual folders",
         {QStringLiteral("Pictures"), QStringLiteral("Documents"), QStringLiteral("Downloads")},
         "",
         "Pictures",
         "Documents"},
        {"folders the user's settings name",
         {QStringLiteral("Bilder"), QStringLiteral("Dokumente")},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "Bilder",
         "Dokumente"},
        {"downloads without documents", {QStringLiteral("Downloads")}, "", "", "Downloads"},
        {"named in the settings but not made",
         {},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
         "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
         "",
         ""},
    };
    for (const Kind kind : {Kind::Pictures, Kind::Contacts}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind == Kind::Pictures ? "pictures, " : "contacts, ") + c.name);
            const QString home =
                makeHome(QString::number(int(kind)) + QString::fromLatin1(c.name), c.folders, c.userDirs);
            ASSERT_NE(QDir::currentPath(), home);
            const char* expected = kind == Kind::Pictures ? c.pictures : c.contacts;
            EXPECT_EQ(opensIn(kind),
                      QDir::cleanPath(QDir(home).filePath(QString::fromLatin1(expected))).toStdString());
        }
    }
}

// Each dialog then opens where a file of its kind was last picked, whatever
// the other picked; a cancel changes nothing; the folder is remembered for
// the next run (the settings read again from their file); a folder since
// removed gives the first folder again.
TEST_F(FileDialogFolderTest, ThenWhereAFileOfItsKindWasLastPicked) {
    const QString home = makeHome(QStringLiteral("home"),
                                  {QStringLiteral("Pictures"), QStringLiteral("Documents"),
                                   QStringLiteral("bills"), QStringLiteral("phone"), QStringLiteral("old")},
                                  "");
    const auto in = [&home](const char* name) { return QDir(home).filePath(QString::fromLatin1(name)); };
    const QString bill = QDir(in("bills")).filePath(QStringLiteral("bill.png"));
    const QString oldBill = QDir(in("old")).filePath(QStringLiteral("bill.png"));
    const QString contacts = QDir(in("phone")).filePath(QStringLiteral("all.vcf"));
    for (const QString& file : {bill, oldBill})
        ASSERT_TRUE(bill_pictures::writeFile(file, bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    ASSERT_TRUE(bill_pictures::writeFile(contacts, oneCard()));
    const auto at = [&in](const char* name) { return in(name).toStdString(); };

    EXPECT_EQ(opensIn(Kind::Pictures, bill), at("Pictures"));
    EXPECT_EQ(opensIn(Kind::Pictures), at("bills"));
    EXPECT_EQ(opensIn(Kind::Contacts), at("Documents"));
    EXPECT_EQ(opensIn(Kind::Contacts, contacts), at("Documents"));
    EXPECT_EQ(opensIn(Kind::Contacts), at("phone"));
    EXPECT_EQ(opensIn(Kind::Pictures), at("bills"));

    // The next run: the settings read again from their file.
    Settings::dropCache();
    EXPECT_EQ(opensIn(Kind::Pictures, oldBill), at("bills"));
    Settings::dropCache();
    EXPECT_EQ(opensIn(Kind::Contacts), at("phone"));

    // The folder last picked from, gone: the first folder again.
    ASSERT_TRUE(QDir(in("old")).removeRecursively());
    EXPECT_EQ(opensIn(Kind::Pictures), at("Pictures"));
}

// The folder a picture was last picked from outlives the app: each run is
// a process of its own (the bill reader's dialog opened with its button,
// answered as a customer does), the settings file in the data folder all
// that passes from one to the next. The first run opens in the pictures
// folder and picks a bill elsewhere; the next opens there and cancels; the
// one after it still opens there.
TEST_F(FileDialogFolderTest, ThePictureFolderOutlivesARestart) {
    const QString home =
        makeHome(QStringLiteral("home"), {QStringLiteral("Pictures"), QStringLiteral("bills")}, "");
    const QString bills = QDir(home).filePath(QStringLiteral("bills"));
    const QString bill = QDir(bills).filePath(QStringLiteral("bill.png"));
    ASSERT_TRUE(bill_pictures::writeFile(bill, bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    const QString data = root_.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    // One run: the folder its dialog opened in.
    const auto run = [&data](const QString& pick) -> std::string {
        QProcess child;
        QStringList arguments{data};
        if (!pick.isEmpty()) arguments.append(pick);
        child.start(QStringLiteral(PICTURE_FOLDER_CHILD), arguments);
        EXPECT_TRUE(child.waitForStarted(30000));
        // A sanitized run on a busy machine takes a while to start and to end.
        const bool ended = child.waitForFinished(180000);
        if (!ended) {
            child.kill();
            child.waitForFinished(30000);
        }
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        EXPECT_TRUE(ended) << errors.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << errors.toStdString();
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed().toStdString();
    };
    EXPECT_EQ(run(bill), QDir(home).filePath(QStringLiteral("Pictures")).toStdString());
    EXPECT_EQ(run(QString()), bills.toStdString());
    EXPECT_EQ(run(QString()), bills.toStdString());
}

// The name field, where the dialog opens with the focus: Backspace there,
// the field empty, goes up one folder as it does in the list (a letter
// typed is only erased); a folder's path typed and Enter opens that folder,
// and no completion list is left on screen over the emptied field.
TEST_F(FileDialogFolderTest, TheNameFieldGoesUpAndLeavesNoListOpen) {
    const QString home = makeHome(QStringLiteral("home"), {QStringLiteral("Pictures/2026/bills")}, "");
    const QString pictures = QDir(home).filePath(QStringLiteral("Pictures"));
    const QString year = QDir(pictures).filePath(QStringLiteral("2026"));
    const QString bills = QDir(year).filePath(QStringLiteral("bills"));
    const QString bill = QDir(bills).filePath(QStringLiteral("bill.png"));
    ASSERT_TRUE(bill_pictures::writeFile(bill, bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    Settings::setValue(FileDialog::folderKey(Kind::Pictures), bills);
    ScreenDriver& driver = this->driver();
    QPointer<QFileDialog> dialog = openPictureDialog();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(dialog->focusWidget(), name);
    const auto in = [&] { return dialog ? dialog->directory().absolutePath().toStdString() : std::string(); };
    // The completion lists (and any other popup) on screen.
    const auto popups = [] {
        QStringList out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowType() == Qt::Popup)
                out.append(QString::fromLatin1(top->metaObject()->className()));
        return out.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_EQ(in(), bills.toStdString());

    ASSERT_TRUE(driver.typeInFileDialog(QString(), Qt::Key_Backspace));
    EXPECT_EQ(in(), year.toStdString());
    ASSERT_TRUE(driver.typeInFileDialog(QString(), Qt::Key_Backspace));
    EXPECT_EQ(in(), pictures.toStdString());
    ASSERT_TRUE(driver.typeInFileDialog(QStringLiteral("x"), Qt::Key_Backspace));
    EXPECT_EQ(in(), pictures.toStdString());
    EXPECT_TRUE(name->text().isEmpty()) << name->text().toStdString();

    ASSERT_TRUE(driver.typeInFileDialog(bills, Qt::Key_Return));
    EXPECT_EQ(in(), bills.toStdString());
    EXPECT_EQ(popups(), "");
    const QString under = driver.savePng(QStringLiteral("file_dialog_typed_folder_under"));
    if (dialog)
        dialog->grab().save(QFileInfo(under).absolutePath() +
                            QStringLiteral("/file_dialog_typed_folder.png"));

    // Cancelled: nothing is left on screen over the reader.
    ASSERT_TRUE(driver.answerFileDialog(QString()));
    EXPECT_EQ(driver.fileDialog(), nullptr);
    EXPECT_EQ(popups(), "");
    EXPECT_NE(shownReader(), nullptr);
}

// Right to left in the app's narrow window: the dialog is as large as the
// window; the folder's path and the file name field read left to right, and
// so do the list's names, sizes and dates, each a left-to-right run; every
// column shown, its header, every label and button shows its text whole.
// A Persian folder name on a long path, and its picture saved.
TEST_F(FileDialogFolderTest, RightToLeftEveryTextReadsAsWrittenAndWhole) {
    const QString home = makeHome(QStringLiteral("home"), {}, "");
    const QString folder = QDir(home).filePath(QStringLiteral(
        "Documents/bank/2026/tavesh-client/statements-and-bills/قبض‌های آذر ۱۴۰۵"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString photo = QDir(folder).filePath(QStringLiteral("bill-2.jpg"));
    ASSERT_TRUE(bill_pictures::writeFile(photo, QByteArray(2200000, 'x')));
    ASSERT_TRUE(bill_pictures::writeFile(QDir(folder).filePath(QStringLiteral("قبض برق.png")),
                                         bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    ASSERT_TRUE(
        bill_pictures::writeFile(QDir(folder).filePath(QStringLiteral("scan.bmp")), QByteArray(3000, 'x')));
    // The folder is the last one a picture was picked from.
    Settings::setValue(FileDialog::folderKey(Kind::Pictures), folder);

    const auto look = [&](QFileDialog* dialog) {
        ScreenDriver& driver = this->driver();
        file_dialog_test::expectOverTheWindowInPersian(driver, dialog);
        EXPECT_EQ(dialog->size(), driver.window()->size());
        auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(lookIn, nullptr);
        ASSERT_NE(fileName, nullptr);
        EXPECT_EQ(lookIn->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(fileName->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(lookIn->currentText(), folder);
        // The folder field draws the folder's own name whole, however long
        // its path.
        {
            DrawnText field(lookIn->size());
            lookIn->render(&field);
            QString shown;
            for (const DrawnText::Run& run : field.runs()) shown += run.text;
            EXPECT_TRUE(shown.contains(QStringLiteral("قبض‌های آذر")) &&
                        shown.contains(QStringLiteral("۱۴۰۵")))
                << field.describe().toStdString();
        }

        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->isVisible());
        auto* files = qobject_cast<QFileSystemModel*>(tree->model());
        ASSERT_NE(files, nullptr);
        const QModelIndex root = tree->rootIndex();
        ASSERT_TRUE(driver.waitFor([&] { return files->rowCount(root) == 3; }, 15000));
        driver.settle();
        QHeaderView* header = tree->header();
        int shown = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            ++shown;
            SCOPED_TRACE("column " + std::to_string(column));
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
            for (int row = 0; row < files->rowCount(root); ++row) {
                const QModelIndex index = files->index(row, column, root);
                const auto* delegate = qobject_cast<QStyledItemDelegate*>(tree->itemDelegateForIndex(index));
                ASSERT_NE(delegate, nullptr);
                EXPECT_GE(header->sectionSize(column), tree->sizeHintForIndex(index).width())
                    << index.data().toString().toStdString();
            }
        }
        EXPECT_GE(shown, 2);
        // What the list draws: each name, size and date read as written,
        // left to right: a Persian name with its suffix at its end (as in
        // the name field and the path), a size's figure before its unit.
        DrawnText drawn(tree->viewport()->size());
        tree->viewport()->render(&drawn);
        for (const auto& [left, right] : {std::pair{QStringLiteral("قبض برق"), QStringLiteral("png")},
                                          std::pair{QStringLiteral("bill-2"), QStringLiteral("jpg")},
                                          std::pair{QStringLiteral("2.10"), QStringLiteral("MiB")},
                                          std::pair{QStringLiteral("2.93"), QStringLiteral("KiB")}})
            EXPECT_TRUE(drawn.drawnLeftOf(left, right))
                << left.toStdString() << " before " << right.toStdString() << ": "
                << drawn.describe().toStdString();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(kinds, nullptr);
        EXPECT_GE(kinds->width(), kinds->sizeHint().width()) << kinds->currentText().toStdString();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            }
        }
        const QString under = driver.savePng(QStringLiteral("file_dialog_rtl_under"));
        dialog->grab().save(QFileInfo(under).absolutePath() + QStringLiteral("/file_dialog_rtl.png"));
    };
    EXPECT_EQ(opensIn(Kind::Pictures, QString(), look), folder.toStdString());
}

// A file name reads one way wherever the dialog draws it: the name field,
// like the list, draws a Persian name left to right with its suffix at its
// right end, however the name came into it (a click on the file in the
// list, the name typed over the field's text, pasted with Ctrl+V), and
// what is typed after End or Home shows at that name's right or left end.
// A name too long for the list's column, which the list cuts, reads whole
// in the field once clicked and in the tip a hover over it brings up.
TEST_F(FileDialogFolderTest, AFileNameReadsOneWayInTheListAndTheNameField) {
    const QString home = makeHome(QStringLiteral("home"), {QStringLiteral("Pictures")}, "");
    const QString pictures = QDir(home).filePath(QStringLiteral("Pictures"));
    const QString tax = QStringLiteral("قبض مالیات.jpg");
    const QString longName = QStringLiteral("قبض عوارض نوسازی شهرداری منطقه ۱۲.png");
    for (const QString& file : {tax, longName})
        ASSERT_TRUE(bill_pictures::writeFile(QDir(pictures).filePath(file),
                                             bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    ScreenDriver& driver = this->driver();
    QPointer<QFileDialog> dialog = openPictureDialog();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(name && tree);
    auto* files = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(driver.waitFor([&] { return files->rowCount(tree->rootIndex()) == 2; }, 15000));
    driver.settle();
    const auto rowOf = [&](const QString& file) {
        return tree->visualRect(files->index(QDir(pictures).filePath(file)));
    };

    // The mouse and keys as the window system delivers them to the dialog's
    // window; keys to an open completion list go to it first.
    const auto mouse = [&](QEvent::Type type, QWidget* on, QPoint at, Qt::MouseButtons buttons) {
        if (!dialog) return;
        QMouseEvent event(type, on->mapTo(dialog.data(), at), on->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog->windowHandle(), &event);
        QCoreApplication::processEvents();
    };
    const auto click = [&](QWidget* on, QPoint at) {
        mouse(QEvent::MouseButtonPress, on, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, on, at, Qt::NoButton);
        driver.settle();
    };
    const auto key = [&](Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* popup = QApplication::activePopupWidget();
        QWindow* to = popup && popup->windowHandle() ? popup->windowHandle() : dialog->windowHandle();
        QTest::sendKeyEvent(QTest::Click, to, code, QString(), modifiers);
        driver.settle();
    };
    const auto closeCompletions = [&] {
        if (QApplication::activePopupWidget()) key(Qt::Key_Escape);
    };

    enum class Way { Clicked, Typed, Pasted };
    struct Case {
        const char* name;
        Way way;
        QString file;
        QString words;  // its first words, drawn left of its suffix
    };
    // In turn, each over what the one before left in the field.
    const QString taxWords = QStringLiteral("قبض مالیات");
    const Case cases[] = {
        {"a long name clicked in the list", Way::Clicked, longName, QStringLiteral("قبض عوارض")},
        {"typed over the name there", Way::Typed, tax, taxWords},
        {"a Latin name typed over it", Way::Typed, QStringLiteral("bill-2026.png"), QStringLiteral("bill")},
        {"pasted over it", Way::Pasted, tax, taxWords},
        {"clicked in the list", Way::Clicked, tax, taxWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dialog);
        if (c.way == Way::Clicked) {
            click(tree->viewport(), rowOf(c.file).center());
        } else {
            click(name, name->rect().center());
            ASSERT_EQ(QApplication::focusWidget(), name);
            key(Qt::Key_A, Qt::ControlModifier);
            if (c.way == Way::Typed) {
                ASSERT_TRUE(driver.typeInFileDialog(c.file));
            } else {
                QApplication::clipboard()->setText(c.file);
                key(Qt::Key_V, Qt::ControlModifier);
            }
            closeCompletions();
        }
        EXPECT_EQ(name->text(), c.file);
        const QString suffix = QFileInfo(c.file).suffix();
        DrawnText drawn(name->size());
        name->render(&drawn);
        EXPECT_TRUE(drawn.drawnLeftOf(c.words, suffix)) << drawn.describe().toStdString();
        if (c.way != Way::Typed) continue;
        // What is typed after End shows right of the name, after Home left
        // of it: the caret's ends are the name's as drawn.
        for (const bool atEnd : {true, false}) {
            key(atEnd ? Qt::Key_End : Qt::Key_Home);
            ASSERT_TRUE(driver.typeInFileDialog(QStringLiteral("2")));
            closeCompletions();
            EXPECT_EQ(name->text(), atEnd ? c.file + QStringLiteral("2") : QStringLiteral("2") + c.file);
            DrawnText typed(name->size());
            name->render(&typed);
            EXPECT_TRUE(atEnd ? typed.drawnLeftOf(c.words, QStringLiteral("2"))
                              : typed.drawnLeftOf(QStringLiteral("2"), c.words))
                << (atEnd ? "End: " : "Home: ") << typed.describe().toStdString();
            key(Qt::Key_Backspace);
            EXPECT_EQ(name->text(), c.file);
        }
    }
    const QString shown = driver.savePng(QStringLiteral("file_dialog_persian_name_under"));
    dialog->grab().save(QFileInfo(shown).absolutePath() + QStringLiteral("/file_dialog_persian_name.png"));

    // The long name, cut in the list, whole in the tip a hover brings up.
    {
        DrawnText list(tree->viewport()->size());
        tree->viewport()->render(&list);
        QString all;
        for (const DrawnText::Run& run : list.runs()) all += run.text;
        ASSERT_FALSE(all.contains(QStringLiteral("نوسازی شهرداری"))) << list.describe().toStdString();
    }
    mouse(QEvent::MouseMove, tree->viewport(), rowOf(longName).center(), Qt::NoButton);
    ASSERT_TRUE(driver.waitFor([] { return QToolTip::isVisible(); }, 15000));
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QStringLiteral("qtooltip_label")) tip = top;
    ASSERT_NE(tip, nullptr);
    DrawnText drawnTip(tip->size());
    tip->render(&drawnTip);
    QString whole;
    for (const DrawnText::Run& run : drawnTip.runs()) whole += run.text;
    for (const QString& part : {QStringLiteral("قبض عوارض نوسازی شهرداری منطقه"), QStringLiteral("۱۲"),
                                QStringLiteral("png")})
        EXPECT_TRUE(whole.contains(part)) << drawnTip.describe().toStdString();
    EXPECT_TRUE(drawnTip.drawnLeftOf(QStringLiteral("قبض"), QStringLiteral("png")))
        << drawnTip.describe().toStdString();
    tip->grab().save(QFileInfo(shown).absolutePath() + QStringLiteral("/file_dialog_long_name_tip.png"));

    ASSERT_TRUE(driver.answerFileDialog(QString()));
    EXPECT_EQ(driver.fileDialog(), nullptr);
}

namespace {

// A row's picture as ink: each pixel further from the row's background (its
// commonest colour) than half the farthest any pixel of the row stands, so
// that dark text on a light row and light text on a highlighted one read
// alike.
struct Ink {
    int width = 0, height = 0;
    QList<bool> at;
    bool ink(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && at[y * width + x]; }
};

Ink inkOf(const QImage& picture) {
    const QImage row = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x) ++counts[row.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    const auto distance = [&](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
               std::abs(qBlue(c) - qBlue(background));
    };
    int farthest = 1;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x) farthest = std::max(farthest, distance(row.pixel(x, y)));
    Ink out{row.width(), row.height(), QList<bool>(row.width() * row.height())};
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x) out.at[y * row.width() + x] = 2 * distance(row.pixel(x, y)) > farthest;
    return out;
}

// Where `text`, drawn alone in `font`, best matches a row's ink: its left
// and right edges, and the share of its ink pixels the match misses or
// adds (0 is the same picture).
struct Found {
    int left = -1, right = -1;
    double mismatch = 1.0;
};

// `text` drawn alone in `font`, `shift` of a pixel right of whole pixels
// (a layout places glyphs between pixels), as ink.
Ink drawnAlone(const QString& text, const QFont& font, double shift) {
    const QFontMetrics metrics(font);
    QImage drawn(metrics.horizontalAdvance(text) + 6, metrics.height() + 4, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2 + shift, 2 + metrics.ascent()), text);
    painter.end();
    return inkOf(drawn);
}

Found find(const Ink& row, const QString& text, const QFont& font) {
    Found best;
    for (const double shift : {0.0, 0.25, 0.5, 0.75}) {
        const Ink glyphs = drawnAlone(text, font, shift);
        int left = glyphs.width, right = -1, top = glyphs.height, bottom = -1, inked = 0;
        for (int y = 0; y < glyphs.height; ++y)
            for (int x = 0; x < glyphs.width; ++x)
                if (glyphs.ink(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y), ++inked;
                }
        if (inked == 0) continue;
        const int w = right - left + 1, h = bottom - top + 1;
        for (int oy = 0; oy + h <= row.height; ++oy)
            for (int ox = 0; ox + w <= row.width; ++ox) {
                int wrong = 0;
                for (int y = 0; y < h && wrong < inked; ++y)
                    for (int x = 0; x < w; ++x) wrong += glyphs.ink(left + x, top + y) != row.ink(ox + x, oy + y);
                if (double(wrong) / inked < best.mismatch) best = {ox, ox + w - 1, double(wrong) / inked};
            }
    }
    return best;
}

// Ink in the columns [from, to] of a row.
bool inkIn(const Ink& row, int from, int to) {
    for (int x = std::max(0, from); x <= std::min(row.width - 1, to); ++x)
        for (int y = 0; y < row.height; ++y)
            if (row.ink(x, y)) return true;
    return false;
}

}  // namespace

// The completion list Qt opens under the name field while a name is typed
// draws each name as the dialog's list does: a Persian name left to right,
// its suffix at its right end (its dot just before it, nothing just after
// it), not right to left with `jpg` at its left end; a name too long for
// the field's width (the list's width) cut in its middle, its suffix kept.
// Asserted on the pixels each draws, the name typed key by key into the
// field.
TEST_F(FileDialogFolderTest, TheCompletionListDrawsANameAsTheListDoes) {
    const QString home = makeHome(QStringLiteral("home"), {QStringLiteral("Pictures")}, "");
    const QString pictures = QDir(home).filePath(QStringLiteral("Pictures"));
    const QStringList names = {QStringLiteral("قبض مالیات.jpg"), QStringLiteral("قبض برق.jpg")};
    for (const QString& file : names)
        ASSERT_TRUE(bill_pictures::writeFile(QDir(pictures).filePath(file),
                                             bill_pictures::blankPng(QSize(64, 64), 8, 0)));
    ScreenDriver& driver = this->driver();
    QPointer<QFileDialog> dialog = openPictureDialog();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(name && tree && name->completer());
    auto* files = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(driver.waitFor([&] { return files->rowCount(tree->rootIndex()) == 2; }, 15000));
    driver.settle();
    EXPECT_EQ(QApplication::focusWidget(), name);

    // The names' first word, typed: the list opens with both.
    ASSERT_TRUE(driver.typeInFileDialog(QStringLiteral("قبض")));
    QAbstractItemView* completions = name->completer()->popup();
    ASSERT_NE(completions, nullptr);
    ASSERT_TRUE(driver.waitFor(
        [&] { return completions->isVisible() && completions->model()->rowCount() == names.size(); }, 15000));
    driver.settle();
    const QString shown = driver.savePng(QStringLiteral("file_dialog_completions_under"));
    const QString folder = QFileInfo(shown).absolutePath();
    completions->grab().save(folder + QStringLiteral("/file_dialog_completions.png"));
    dialog->grab().save(folder + QStringLiteral("/file_dialog_completions_dialog.png"));

    for (const QString& file : names) {
        SCOPED_TRACE(file.toStdString());
        QModelIndex offered;
        for (int row = 0; row < completions->model()->rowCount(); ++row) {
            const QModelIndex index = completions->model()->index(row, 0);
            if (index.data().toString() == file) offered = index;
        }
        ASSERT_TRUE(offered.isValid());
        const QRect listed = tree->visualRect(files->index(QDir(pictures).filePath(file)));
        ASSERT_TRUE(listed.isValid());
        const struct {
            const char* where;
            QImage row;
            QFont font;
        } rows[] = {
            {"the list", tree->viewport()->grab(listed).toImage(), tree->font()},
            {"the completion list", completions->viewport()->grab(completions->visualRect(offered)).toImage(),
             completions->font()},
        };
        for (const auto& [where, picture, font] : rows) {
            SCOPED_TRACE(where);
            const Ink row = inkOf(picture);
            const Found suffix = find(row, QStringLiteral("jpg"), font);
            const QString saved = folder + QStringLiteral("/file_dialog_completions_row_%1_%2.png")
                                               .arg(QString::fromLatin1(where).replace(QLatin1Char(' '), QLatin1Char('_')))
                                               .arg(names.indexOf(file));
            picture.save(saved);
            ASSERT_LT(suffix.mismatch, 0.25) << "no jpg drawn in " << saved.toStdString() << ": " << suffix.mismatch;
            // Its dot just before it and the name's words left of that;
            // nothing just after it.
            EXPECT_TRUE(inkIn(row, suffix.left - 4, suffix.left - 1)) << saved.toStdString();
            EXPECT_TRUE(inkIn(row, suffix.left - 40, suffix.left - 8)) << saved.toStdString();
            EXPECT_FALSE(inkIn(row, suffix.right + 1, suffix.right + 4)) << saved.toStdString();
        }
    }

    // Escape closes the list, the name typed left in the field.
    QTest::sendKeyEvent(QTest::Click, completions->windowHandle(), Qt::Key_Escape, QString(), Qt::NoModifier);
    driver.settle();
    EXPECT_FALSE(completions->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("قبض"));
    ASSERT_TRUE(driver.answerFileDialog(QString()));
    EXPECT_EQ(driver.fileDialog(), nullptr);
}

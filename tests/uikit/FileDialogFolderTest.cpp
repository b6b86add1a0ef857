// Where the app's file dialogs open: at first where the desktop keeps such
// files (its XDG folders, as the user's own settings name them), never where
// the app was started from; then where a file of the kind was last picked.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "UiTestSupport.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/View.h"

namespace {

const QString kPictures = QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)");
const QString kContacts = QStringLiteral("vCard (*.vcf *.vcard);;* (*)");

// HOME and XDG_CONFIG_HOME, for the length of a test.
class EnvironmentKept {
public:
    EnvironmentKept() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            kept_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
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

class FileDialogFolderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(root_.isValid());
        FileDialog::forgetFolders();
        driver_.emplace();
        screen_ = new TestScreen(QStringLiteral("S"));
        driver_->show(screen_);
    }
    void TearDown() override {
        driver_.reset();
        FileDialog::forgetFolders();
        UiTest::TearDown();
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

    // The folder the dialog opens in; it is then answered with `pick` ("" cancels).
    std::string opensIn(const QString& filter, const QString& pick = QString(), const QString& folder = QString()) {
        std::optional<QString> answered;
        FileDialog::openFile(screen_->view(), QStringLiteral("t"), folder, filter,
                             [&answered](const QString& path) { answered = path; });
        driver_->settle();
        QFileDialog* dialog = driver_->fileDialog();
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return std::string();
        }
        const QString in = dialog->directory().absolutePath();
        EXPECT_TRUE(driver_->answerFileDialog(pick));
        EXPECT_EQ(answered, std::optional(pick));
        return in.toStdString();
    }

    QTemporaryDir root_;
    EnvironmentKept environment_;
    std::optional<ScreenDriver> driver_;
    TestScreen* screen_ = nullptr;
};

}  // namespace

// The first folder, as the desktop's folders stand: the pictures folder for
// pictures, the documents or else the downloads folder for contacts, the
// home where there is none.
TEST_F(FileDialogFolderTest, AtFirstItOpensWhereTheDesktopKeepsSuchFiles) {
    struct Case {
        const char* name;
        QStringList folders;  // made in the home
        QByteArray userDirs;  // the user's XDG settings; "" for none
        const char* pictures;  // where each dialog opens, from the home
        const char* contacts;
    };
    const Case cases[] = {
        {"the usual folders", {QStringLiteral("Pictures"), QStringLiteral("Documents"), QStringLiteral("Downloads")},
         "", "Pictures", "Documents"},
        {"folders the user's settings name",
         {QStringLiteral("Bilder"), QStringLiteral("Dokumente")},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Bilder", "Dokumente"},
        {"downloads without documents", {QStringLiteral("Downloads")}, "", "", "Downloads"},
        {"named in the settings but not made", {},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
         "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString home = makeHome(QString::fromLatin1(c.name), c.folders, c.userDirs);
        ASSERT_NE(QDir::currentPath(), home);
        EXPECT_EQ(opensIn(kPictures),
                  QDir::cleanPath(QDir(home).filePath(QString::fromLatin1(c.pictures))).toStdString());
        EXPECT_EQ(opensIn(kContacts),
                  QDir::cleanPath(QDir(home).filePath(QString::fromLatin1(c.contacts))).toStdString());
    }
}

// Each dialog then opens where a file of its kind was last picked, whatever
// the other picked; a cancel changes nothing; a folder the caller gives wins.
TEST_F(FileDialogFolderTest, ThenWhereAFileOfItsKindWasLastPicked) {
    const QString home = makeHome(QStringLiteral("home"),
                                  {QStringLiteral("Pictures"), QStringLiteral("Documents"),
                                   QStringLiteral("bills"), QStringLiteral("phone")},
                                  "");
    const auto in = [&home](const char* name) { return QDir(home).filePath(QString::fromLatin1(name)); };
    const QString bill = QDir(in("bills")).filePath(QStringLiteral("bill.png"));
    const QString contacts = QDir(in("phone")).filePath(QStringLiteral("all.vcf"));
    for (const QString& file : {bill, contacts}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto at = [&in](const char* name) { return in(name).toStdString(); };

    EXPECT_EQ(opensIn(kPictures, bill), at("Pictures"));
    EXPECT_EQ(opensIn(kPictures), at("bills"));
    EXPECT_EQ(opensIn(kContacts), at("Documents"));
    EXPECT_EQ(opensIn(kContacts, contacts), at("Documents"));
    EXPECT_EQ(opensIn(kContacts), at("phone"));
    EXPECT_EQ(opensIn(kPictures), at("bills"));
    EXPECT_EQ(opensIn(kContacts, QString(), home), home.toStdString());
    EXPECT_EQ(opensIn(kContacts), at("phone"));
}

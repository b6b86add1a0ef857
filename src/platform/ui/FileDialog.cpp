#include "platform/ui/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

namespace FileDialog {

namespace {

enum class Kind { Pictures, Others, Count };

// Pictures when every pattern of the filter names a picture's suffix.
Kind kindOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(([^)]*)\\)"));
    static const QStringList pictures = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff")};
    bool any = false;
    for (const QRegularExpressionMatch& group : pattern.globalMatch(filter)) {
        for (const QString& glob : group.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!glob.startsWith(QLatin1String("*.")) || !pictures.contains(glob.mid(2), Qt::CaseInsensitive))
                return Kind::Others;
            any = true;
        }
    }
    return any ? Kind::Pictures : Kind::Others;
}

// The folder a file of each kind was last picked from, for the app's life.
QString& lastFolder(Kind kind) {
    static QString folders[int(Kind::Count)];
    return folders[int(kind)];
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Where the desktop keeps files of the kind, where that folder exists; else
// the home.
QString firstFolder(Kind kind) {
    const QList<QStandardPaths::StandardLocation> places =
        kind == Kind::Pictures
            ? QList{QStandardPaths::PicturesLocation}
            : QList{QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation};
    for (const QStandardPaths::StandardLocation place : places)
        if (const QString folder = QStandardPaths::writableLocation(place); isFolder(folder)) return folder;
    return QDir::homePath();
}

QString startingFolder(const QString& folder, Kind kind) {
    if (isFolder(folder)) return folder;
    if (isFolder(lastFolder(kind))) return lastFolder(kind);
    return firstFolder(kind);
}

}  // namespace

void forgetFolders() {
    for (int kind = 0; kind < int(Kind::Count); ++kind) lastFolder(Kind(kind)).clear();
}

bool loadQtTranslation() {
    static const bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fa"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    return loaded;
}

void openFile(QWidget* over, const QString& title, const QString& folder, const QString& filter,
              std::function<void(const QString& path)> done) {
    loadQtTranslation();
    QWidget* window = over ? over->window() : nullptr;
    // Qt's own dialog, not the desktop's: that one would speak the desktop's
    // language, left to right.
    const Kind kind = kindOf(filter);
    auto* dialog = new QFileDialog(window, title, startingFolder(folder, kind), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(over);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [guard, answered, done, kind](const QString& path) {
        if (*answered) return;
        *answered = true;
        if (!path.isEmpty()) lastFolder(kind) = QFileInfo(path).absolutePath();
        if (guard && done) done(path);
    };
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, answer);
    QObject::connect(dialog, &QDialog::rejected, dialog, [answer] { answer(QString()); });
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->show();
}

}  // namespace FileDialog

// The layer rules of the design, checked on the sources: every #include in
// src/ is read and each one the layer table forbids is named, with its file
// and line. The table here is the design's table; change both together.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The unit a source file belongs to: a layer, a part of the platform, or one
// feature area ("features/<area>").
QString unitOf(const QString& path) {
    const QStringList parts = path.split(u'/');
    if (parts.size() >= 3 && (parts[0] == u"platform" || parts[0] == u"features"))
        return parts[0] + u'/' + parts[1];
    return parts.size() >= 2 ? parts[0] : QString();
}

bool isPlatform(const QString& unit) {
    return unit.startsWith(u"platform/");
}

// The layers below the shell, each with what it may include besides itself.
// The platform's parts: core (no widgets), media (the module behind sound
// and camera), reader (the picture-reading process: the core's walks and
// zbar, no widgets) and ui.
bool mayUse(const QString& from, const QString& to) {
    if (from == to) return true;
    if (from == u"platform/core" || from == u"platform/media")
        return to == u"platform/core" || to == u"platform/media";
    if (from == u"platform/reader") return to == u"platform/core";
    if (from == u"platform/ui") return isPlatform(to);
    if (from == u"util") return to == u"platform/core";
    if (from == u"store") return to == u"util" || to == u"platform/core";
    if (from == u"messaging") return to == u"store" || to == u"util" || to == u"platform/core";
    if (from == u"uikit") return isPlatform(to);
    const QStringList belowShell = {u"platform/core"_s, u"platform/media"_s, u"platform/ui"_s, u"util"_s,
                                    u"store"_s,         u"messaging"_s,      u"replies"_s,     u"uikit"_s};
    if (from == u"shell") return belowShell.contains(to);
    // A feature area uses everything below it, never another area.
    if (from.startsWith(u"features/")) return belowShell.contains(to) || to == u"shell";
    // The entry point calls every area's registration function.
    if (from == u"app") return true;
    return false;
}

// Why `file` (a path below src/) may not include `included` (a path below
// src/); "" when it may.
QString forbidden(const QString& file, const QString& included) {
    const QString from = unitOf(file);
    const QString to = unitOf(included);
    if (from.isEmpty() || to.isEmpty()) return u"outside every layer"_s;
    // The reply parsers use the messaging records, util, and the store only
    // through the one file that reads the archive.
    if (from == u"replies") {
        if (to == u"replies" || to == u"util") return {};
        if (to == u"messaging" && included.endsWith(u"DTO.h")) return {};
        if (to == u"store" && QFileInfo(file).completeBaseName() == u"ArchiveRead") return {};
        if (to == u"store") return u"the parsers read the store only through replies/ArchiveRead"_s;
        if (to == u"messaging") return u"the parsers use the messaging records only"_s;
        return u"replies may not use "_s + to;
    }
    if (from.startsWith(u"features/") && to.startsWith(u"features/") && from != to)
        return u"one feature area includes another's header"_s;
    return mayUse(from, to) ? QString() : from + u" may not use "_s + to;
}

// The layers that never include a widget header.
bool isCore(const QString& unit) {
    return unit == u"platform/core" || unit == u"platform/media" || unit == u"platform/reader" || unit == u"util" ||
           unit == u"store" || unit == u"messaging" || unit == u"replies";
}

// A Qt header of the Widgets module: <QWidget>, <QtWidgets/QLabel>, <QtWidgets>.
bool isWidgetHeader(const QString& header, const QDir& widgetsDir) {
    if (header == u"QtWidgets" || header.startsWith(u"QtWidgets/")) return true;
    return !header.contains(u'/') && widgetsDir.exists(header);
}

struct Include {
    QString file;  // below src/
    int line;
    bool quoted;
    QString name;
};

QList<Include> includesBelow(const QDir& src) {
    static const QRegularExpression kInclude(uR"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"_s);
    QList<Include> out;
    QDirIterator it(src.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString rel = src.relativeFilePath(path);
        int line = 0;
        while (!f.atEnd()) {
            ++line;
            const QRegularExpressionMatch m = kInclude.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch()) out.append({rel, line, m.captured(1) == u"\"", m.captured(2)});
        }
    }
    return out;
}

QDir sourceDir() {
    return QDir(qEnvironmentVariable("TAVESH_SOURCE_DIR") + u"/src"_s);
}

}  // namespace

// The rules themselves, on a table of includes, so that the scan below can fail.
TEST(LayerRules, Table) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"features/autopay/A.cpp", "features/bills_loans/BillPaymentViewController.h", false},
        {"features/autopay/A.cpp", "features/autopay/B.h", true},
        {"features/autopay/A.cpp", "shell/FeatureRegistry.h", true},
        {"features/autopay/A.cpp", "store/DataBaseEngine.h", true},
        {"shell/A.cpp", "features/cards/CardsFeatures.h", false},
        {"shell/A.cpp", "replies/BalanceDAO.h", true},
        {"app/main.cpp", "features/cards/CardsFeatures.h", true},
        {"replies/BalanceDAO.cpp", "store/DataBaseEngine.h", false},
        {"replies/ArchiveRead.cpp", "store/DataBaseEngine.h", true},
        {"replies/BalanceDAO.h", "messaging/CommonResponseDTO.h", true},
        {"replies/LastTransDAO.cpp", "messaging/CommonResponseDAO.h", false},
        {"replies/A.cpp", "util/Utility.h", true},
        {"replies/A.cpp", "platform/core/Paths.h", false},
        {"replies/A.cpp", "shell/BaseViewController.h", false},
        {"messaging/GPRS.cpp", "store/UserInfoDAO.h", true},
        {"messaging/A.cpp", "replies/BalanceDAO.h", false},
        {"store/A.cpp", "messaging/Globals.h", false},
        {"store/A.cpp", "store/CommonResponseDTO.h", true},
        {"util/A.cpp", "store/DataBaseEngine.h", false},
        {"util/A.cpp", "platform/core/Paths.h", true},
        {"util/A.cpp", "platform/ui/View.h", false},
        {"uikit/A.cpp", "platform/ui/View.h", true},
        {"uikit/A.cpp", "shell/BaseViewController.h", false},
        {"platform/core/SoundPlayer.cpp", "platform/media/MediaModule.h", true},
        {"platform/core/A.cpp", "platform/ui/View.h", false},
        {"platform/ui/A.cpp", "platform/media/MediaModule.h", true},
        {"platform/ui/A.cpp", "util/Utility.h", false},
        {"platform/ui/A.cpp", "platform/reader/ZBarScan.h", true},
        {"platform/reader/A.cpp", "platform/core/PictureFile.h", true},
        {"platform/reader/A.cpp", "platform/ui/View.h", false},
        {"platform/reader/A.cpp", "platform/media/MediaModule.h", false},
        {"platform/core/A.cpp", "platform/reader/ZBarScan.h", false},
        {"platform/media/module/QtMediaModule.cpp", "platform/media/MediaModule.h", true},
    };
    for (const Case& c : cases) {
        const QString why = forbidden(QString::fromUtf8(c.file), QString::fromUtf8(c.included));
        EXPECT_EQ(why.isEmpty(), c.allowed) << c.file << " -> " << c.included << ": " << why.toStdString();
    }
}

TEST(LayerRules, EveryIncludeInSrc) {
    const QDir src = sourceDir();
    ASSERT_TRUE(src.exists(u"replies"_s)) << src.path().toStdString();
    const QDir widgets(QLibraryInfo::path(QLibraryInfo::HeadersPath) + u"/QtWidgets"_s);
    ASSERT_TRUE(widgets.exists(u"QWidget"_s)) << widgets.path().toStdString();

    const QList<Include> includes = includesBelow(src);
    ASSERT_GT(includes.size(), 1000);
    QStringList faults;
    for (const Include& inc : includes) {
        QString why;
        if (inc.quoted) {
            why = src.exists(inc.name) ? forbidden(inc.file, inc.name) : u"names no file below src/"_s;
        } else if (isCore(unitOf(inc.file)) && isWidgetHeader(inc.name, widgets)) {
            why = u"the core includes no widget header"_s;
        }
        if (!why.isEmpty())
            faults << u"%1:%2 includes %3: %4"_s.arg(inc.file).arg(inc.line).arg(inc.name, why);
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

#include <QFile>
#include <QHash>
#include <QRectF>
#include <QTextStream>

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "uikit/AMSmoothAlertView.h"
#include "uikit/Art.h"
#include "util/Utility.h"

namespace {

struct ArtRow {
    QString kind, state, caption, fields;
    QSizeF grid;  // only when the row gives its size
};

// The art table by image name.
QHash<QString, ArtRow> artTable() {
    QHash<QString, ArtRow> rows;
    QFile table(qEnvironmentVariable("TAVESH_SOURCE_DIR") + QStringLiteral("/resources/art/art.tsv"));
    if (!table.open(QIODevice::ReadOnly)) return rows;
    QTextStream in(&table);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList f = line.split('\t');
        ArtRow row;
        const QStringList kindAndSize = f.value(1).split(':');
        row.kind = kindAndSize.value(0);
        const QStringList wh = kindAndSize.value(1).split('x');
        if (wh.size() == 2) row.grid = QSizeF(wh[0].toDouble(), wh[1].toDouble());
        row.state = f.value(2);
        row.caption = f.value(3);
        row.fields = f.value(4);
        rows.insert(f.value(0), row);
    }
    return rows;
}

// The grid frame ("#x,y,w,h") of each field entry of a row, the frames of a
// row of fields side by side ("#x,y,w,h#x,y,w,h") taken together; an entry
// without one is an empty rect.
QList<QRectF> fieldFrames(const QString& fields) {
    QList<QRectF> out;
    for (const QString& entry : fields.split(';', Qt::SkipEmptyParts)) {
        QRectF all;
        for (const QString& frame : entry.section('#', 1).split('#')) {
            const QStringList r = frame.split(',');
            if (r.size() == 4)
                all |= QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
        }
        out.append(all);
    }
    return out;
}

}  // namespace

// Every name of the art table is in the app's resources, under that exact name.
TEST(ArtTest, EveryTableNameResolves) {
    Art::load();
    QFile table(qEnvironmentVariable("TAVESH_SOURCE_DIR") + QStringLiteral("/resources/art/art.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QTextStream in(&table);
    in.setEncoding(QStringConverter::Utf8);
    int count = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QString name = line.section('\t', 0, 0);
        EXPECT_FALSE(Image::named(name).isNull()) << name.toStdString();
        ++count;
    }
    EXPECT_GE(count, 398);
}

TEST(ArtTest, NamesAreExactThenTriedWithPng) {
    Art::load();
    // Blanks and U+0640 are part of the names.
    EXPECT_FALSE(Image::named(QStringLiteral("recycle bin3_full_up.png")).isNull());
    EXPECT_FALSE(Image::named(QStringLiteral("back_lasttrans 2-2.png")).isNull());
    EXPECT_FALSE(Image::named(QString::fromUtf8("back\u0640separation_secondary_account.png")).isNull());
    EXPECT_TRUE(Image::named(QStringLiteral("back_separation_secondary_account.png")).isNull());
    // A name without its extension is looked up with ".png" added.
    EXPECT_FALSE(Image::named(QStringLiteral("button_back_up")).isNull());
    EXPECT_FALSE(Image::named(QStringLiteral("checked")).isNull());
    // The check and radio images have the sizes the widgets are laid out for.
    EXPECT_EQ(Image::named(QStringLiteral("checked")).size().toSize(), QSize(20, 20));
    EXPECT_EQ(Image::named(QStringLiteral("RadioButton-Selected")).size().toSize(), QSize(22, 22));
}

// The account picker's group captions are the account-type table's names.
TEST(ArtTest, PickerGroupCaptionsAreTheAccountTypeNames) {
    const QHash<QString, ArtRow> rows = artTable();
    const QList<QPair<QString, int>> groups = {{QStringLiteral("seperator_zub.png"), 1},
                                               {QStringLiteral("seperator_gharz.png"), 2},
                                               {QStringLiteral("seperator_kootah.png"), 4},
                                               {QStringLiteral("seperator_taveshaccess.png"), 5}};
    for (const auto& [name, type] : groups) {
        ASSERT_TRUE(rows.contains(name)) << name.toStdString();
        EXPECT_EQ(rows.value(name).caption, Utility::getAccountName(type).value_or(QString()))
            << name.toStdString();
    }
}

// A button that a screen titles shows a captionless picture; each such
// picture is the twin of a captioned one (same kind and state), so the
// titled and the untitled uses look alike but for the word.
TEST(ArtTest, TitledButtonsHaveCaptionlessTwins) {
    const QHash<QString, ArtRow> rows = artTable();
    const QStringList titled = {QString::fromLatin1(AMSmoothAlertView::kPlainButtonUp),
                                QString::fromLatin1(AMSmoothAlertView::kPlainButtonDown),
                                QStringLiteral("buttonnumbers_up.png"),
                                QStringLiteral("buttonnumbers_down.png")};
    for (const QString& name : titled) {
        ASSERT_TRUE(rows.contains(name)) << name.toStdString();
        EXPECT_TRUE(rows.value(name).caption.isEmpty()) << name.toStdString();
    }
    int plain = 0;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (!it.key().contains(QLatin1String("_plain_"))) continue;
        ++plain;
        EXPECT_TRUE(it->caption.isEmpty()) << it.key().toStdString();
        const QString twin = QString(it.key()).remove(QStringLiteral("plain_"));
        ASSERT_TRUE(rows.contains(twin)) << twin.toStdString();
        EXPECT_FALSE(rows.value(twin).caption.isEmpty()) << twin.toStdString();
        EXPECT_EQ(rows.value(twin).kind, it->kind) << twin.toStdString();
        EXPECT_EQ(rows.value(twin).state, it->state) << twin.toStdString();
    }
    EXPECT_EQ(plain, 2);
}

// The wells and captions a panel draws for the views laid over it sit inside
// the panel, one row apart: a well where the field is, a caption beside each
// receipt value, the rows of a receipt one under the other.
TEST(ArtTest, FieldRowsLieInsideTheirPanels) {
    const QHash<QString, ArtRow> rows = artTable();
    int checked = 0;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it->fields.isEmpty()) continue;
        ASSERT_TRUE(it->grid.isValid()) << it.key().toStdString() << ": a panel with fields gives its size";
        const QRectF panel(QPointF(0, 0), it->grid);
        const QList<QRectF> frames = fieldFrames(it->fields);
        double lastBottom = 0;
        for (const QRectF& f : frames) {
            if (f.isNull()) continue;
            ++checked;
            EXPECT_TRUE(panel.contains(f)) << it.key().toStdString();
            if (it->kind == QLatin1String("receipt")) {
                EXPECT_GE(f.top(), lastBottom) << it.key().toStdString() << " rows overlap";
                lastBottom = f.bottom();
            }
        }
    }
    EXPECT_GE(checked, 30);
}

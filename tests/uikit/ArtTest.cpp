#include <QFile>
#include <QTextStream>

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "uikit/Art.h"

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

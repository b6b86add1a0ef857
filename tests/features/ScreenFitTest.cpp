// Every text fits its box, on every screen the customer can reach, at both
// screen heights; and every number-pad field a customer can type in there
// goes through an entry rule of its screen's. The walk starts at the main menu and taps every entry of
// every menu panel, so a new screen is checked without new code; each form
// reached is filled to its fields' limits first. Receipts and confirmations
// are opened from the registry with the widest replies their layouts allow.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QWheelEvent>
#include <map>
#include <ostream>

#include "BankScreenSupport.h"
#include "app/FeatureAreas.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "replies/ReplyLayout.h"
#include "shell/ArchiveViewController.h"
#include "store/AccountListDAO.h"
#include "store/ArchiveService.h"
#include "store/DataBaseEngine.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/SeedTable.h"
#include "uikit/Art.h"
#include "uikit/Palette.h"
#include "util/Utility.h"
#include "shell/FeatureMenuPanelViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/MessageViewController.h"

namespace {

// Text may run this far past its box before a customer loses a glyph.
constexpr double kSlack = 2.0;

struct Problem {
    QString screen;
    QString widget;
    double needed = 0;
    double available = 0;
    QString text;
};

QString describe(const View* v) {
    return QString::fromLatin1(v->metaObject()->className()) + QStringLiteral(" tag ") + QString::number(v->tag());
}

// The width a single line of `text` needs in `font`.
double widthOf(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The digit whose text is widest in `font`, by measure: digits differ in
// width from font to font and from weight to weight (an 8 is not always the
// widest). A screen shows a digit in its Persian or its Latin form; the wider
// of the two counts, then the Persian one (which most screens show).
QChar widestDigit(const QFont& font) {
    const QFontMetricsF metrics(font);
    char16_t best = u'0';
    std::pair<double, double> bestWidth{-1, -1};
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const double persian = metrics.horizontalAdvance(QChar(char16_t(0x06F0 + (d - u'0'))));
        const double latin = metrics.horizontalAdvance(QChar(d));
        const std::pair<double, double> width{std::max(persian, latin), persian};
        if (width > bestWidth) {
            best = d;
            bestWidth = width;
        }
    }
    return QChar(best);
}

// `n` of the widest digit of the font the screens show values in (labels,
// list rows).
QString widestDigits(int n) {
    static const QChar digit = widestDigit(Font::fontWithName(QString::fromLatin1(Palette::kLabelFontName), 17));
    return QString(n, digit);
}

void measureLabel(const QString& screen, const Label* label, QList<Problem>& out) {
    if (label->text().isEmpty()) return;
    const QRectF box = label->bounds();
    if (label->numberOfLines() == 1) {
        const double needed = widthOf(label->font(), label->text());
        if (needed > box.width() + kSlack)
            out.append({screen, describe(label), needed, box.width(), label->text()});
        return;
    }
    // A wrapped label: every line of the whole text must show, in the height.
    const QStringList all = Label(label->frame()).visibleLines(box.width());
    QStringList wrapped;
    {
        Label probe(label->frame());
        probe.setFont(label->font());
        probe.setNumberOfLines(0);
        probe.setText(label->text());
        wrapped = probe.visibleLines(box.width());
    }
    Q_UNUSED(all);
    const QStringList shown = label->visibleLines(box.width());
    const double lineHeight = QFontMetricsF(label->font()).lineSpacing();
    if (shown.size() < wrapped.size())
        out.append({screen, describe(label) + QStringLiteral(" (lines)"), double(wrapped.size()),
                    double(shown.size()), label->text()});
    else if (lineHeight * shown.size() > box.height() + kSlack)
        out.append({screen, describe(label) + QStringLiteral(" (height)"), lineHeight * shown.size(),
                    box.height(), label->text()});
    for (const QString& line : shown) {
        const double needed = widthOf(label->font(), line);
        if (needed > box.width() + kSlack) out.append({screen, describe(label), needed, box.width(), line});
    }
}

void measureField(const QString& screen, const TextField* field, QList<Problem>& out) {
    // A masked field draws its own dot for each character.
    const QString text =
        field->isSecureTextEntry() ? QString(field->text().size(), field->maskCharacter()) : field->text();
    if (text.isEmpty()) return;
    const QLineEdit* editor = field->editor();
    const QMargins margins = editor->textMargins();
    const double available = editor->contentsRect().width() - margins.left() - margins.right() - 4;
    const double needed = widthOf(editor->font(), text);
    if (needed > available + kSlack) out.append({screen, describe(field), needed, available, text});
}

void measureButton(const QString& screen, const Button* button, QList<Problem>& out) {
    const QString title = button->titleForState(0);
    if (title.isEmpty()) return;
    const double needed = widthOf(button->titleFont(), title);
    const double available = button->bounds().width();
    if (needed > available + kSlack) out.append({screen, describe(button), needed, available, title});
}

QRectF inWindow(const View* v) {
    return QRectF(QPointF(v->mapTo(v->window(), QPoint(0, 0))), QSizeF(v->bounds().size()));
}

// The part of the view the window shows: its frame cut by each ancestor's
// (a row scrolled out of its list's band shows nothing).
QRectF shownRect(const View* v) {
    QRectF r = inWindow(v);
    for (const QWidget* w = v->parentWidget(); w && w != v->window(); w = w->parentWidget())
        r &= QRectF(QPointF(w->mapTo(v->window(), QPoint(0, 0))), QSizeF(w->size()));
    return r;
}

// Where a one-line label's text is drawn, in window coordinates: as wide as
// the text (at most the box), placed by the label's alignment, one line high
// about the middle.
QRectF textRect(const Label* label) {
    const QRectF box = inWindow(label);
    const QFontMetricsF fm(label->font());
    const double w = std::min(box.width(), widthOf(label->font(), label->text()));
    const double h = std::min(box.height(), fm.height() * std::max(1, int(label->visibleLines(box.width()).size())));
    const double y = box.center().y() - h / 2;
    // 0 left, 1 centre, 2 right.
    if (label->textAlignment() == 1) return QRectF(box.center().x() - w / 2, y, w, h);
    if (label->textAlignment() == 2) return QRectF(box.right() - w, y, w, h);
    return QRectF(box.left(), y, w, h);
}

bool isInteractive(const View* v) {
    if (!v->isEnabled() || !v->isUserInteractionEnabled()) return false;
    if (qobject_cast<const TextField*>(v)) return true;
    return qobject_cast<const Button*>(v) != nullptr;
}

bool isInside(const View* v, const View* ancestor) {
    for (const QWidget* w = v; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

// A value printed beside a caption of a receipt panel's art sits on the
// caption's line, where the label draws it (Persian text is centred on its
// fallback font's taller metrics, so the baseline is the label's to say).
constexpr double kBaselineSlack = 0.5;
void measureBaselines(const QString& screen, const QList<View*>& visible, QList<Problem>& out) {
    struct Line {
        double baseline, left;
    };
    QList<Line> lines;
    for (View* v : visible)
        if (auto* image = qobject_cast<ImageView*>(v)) {
            const QRectF box = inWindow(image);
            for (const Art::CaptionLine& c : Art::captionLines(image->image().name()))
                lines.append({box.top() + c.baseline * box.height(), box.left() + c.left * box.width()});
        }
    for (View* v : visible) {
        auto* label = qobject_cast<Label*>(v);
        if (!label || label->numberOfLines() != 1 || label->text().isEmpty()) continue;
        const QRectF box = inWindow(label);
        const double baseline = box.top() + label->firstBaseline();
        const Line* best = nullptr;
        for (const Line& l : lines) {
            if (l.left < box.right() - kSlack || std::abs(l.baseline - baseline) > box.height() * 0.75) continue;
            if (!best || std::abs(l.baseline - baseline) < std::abs(best->baseline - baseline)) best = &l;
        }
        if (best && std::abs(best->baseline - baseline) > kBaselineSlack)
            out.append({screen, describe(label) + QStringLiteral(" (baseline off its caption's)"), baseline,
                        best->baseline, label->text()});
    }
}

// Every visible text of the screen: that it fits its box, stays inside the
// window, and no tappable button or field lies over it.
void measure(const QString& screen, View* root, const QRectF& window, QList<Problem>& out) {
    QList<View*> todo{root};
    QList<View*> texts;
    QList<View*> interactive;
    QList<View*> visible;
    while (!todo.isEmpty()) {
        View* v = todo.takeFirst();
        if (v->isHidden() || v->effectiveAlpha() < 0.01) continue;
        todo += v->subviews();
        visible.append(v);
        if (v == root) continue;
        if (isInteractive(v)) interactive.append(v);
        const bool hasText = (qobject_cast<Label*>(v) && !static_cast<Label*>(v)->text().isEmpty()) ||
                             (qobject_cast<TextField*>(v) && !static_cast<TextField*>(v)->text().isEmpty()) ||
                             (qobject_cast<Button*>(v) && !static_cast<Button*>(v)->titleForState(0).isEmpty());
        if (!hasText) continue;
        texts.append(v);
        const QRectF shown = shownRect(v);
        if (!shown.isEmpty() && !window.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(shown))
            out.append({screen, describe(v) + QStringLiteral(" (outside the window)"), 0, 0, QString()});
        if (auto* l = qobject_cast<Label*>(v)) measureLabel(screen, l, out);
        if (auto* f = qobject_cast<TextField*>(v)) measureField(screen, f, out);
        if (auto* b = qobject_cast<Button*>(v)) measureButton(screen, b, out);
    }
    measureBaselines(screen, visible, out);
    for (View* v : texts) {
        auto* label = qobject_cast<Label*>(v);
        if (!label || label->numberOfLines() != 1) continue;
        const QRectF text = textRect(label) & shownRect(label);
        if (text.isEmpty()) continue;
        for (View* w : interactive) {
            if (isInside(label, w)) continue;
            const QRectF over = text & shownRect(w);
            if (over.width() > kSlack && over.height() > kSlack)
                out.append({screen, describe(label) + QStringLiteral(" (under ") + describe(w) + QLatin1Char(')'),
                            over.width(), 0, label->text()});
        }
    }
}

// A problem the screen's own layout causes and that is kept as the layout
// draws it: the screen's class, the widget's tag, and why it stays.
struct Allowed {
    const char* screen;
    int tag;
    const char* why;
};
const Allowed kAllowed[] = {
    {"", 0, ""},
};

bool allowed(const Problem& p) {
    for (const Allowed& a : kAllowed) {
        if (!*a.screen) continue;
        if (p.screen.contains(QLatin1String(a.screen)) &&
            p.widget.contains(QStringLiteral(" tag ") + QString::number(a.tag)))
            return true;
    }
    return false;
}


// ---- The widest replies ------------------------------------------------------
// A reply is built from the layout tables its parser walks: a parse of the
// text so far shows, through the table watch, the first table that could not
// be read whole; that table is filled to its widths and the text parsed
// again, until every table a parse walks is read whole. So a new reply is
// checked as soon as its parser reads it through tables.

class TableLog : public replylayout::TableWatch {
public:
    struct Walk {
        const void* table;
        QList<replylayout::FieldShape> fields;
        int start;
        bool group;
        bool whole;
    };
    TableLog() { replylayout::tableWatch() = this; }
    ~TableLog() override { replylayout::tableWatch() = nullptr; }
    void walked(const void* table, const QList<replylayout::FieldShape>& fields, int start, bool group,
                bool whole) override {
        walks.append({table, fields, start, group, whole});
    }
    QList<Walk> walks;
};

// A realistic long Persian name, `width` characters of the wire's name code.
QString wireName(int width) {
    static const QMap<QChar, char> code = [] {
        QMap<QChar, char> m;
        for (char c = 33; c < 127; ++c) {
            const QString s = Utility::getUnicodeFormatPaya(c);
            if (s.size() == 1 && !m.contains(s.at(0))) m.insert(s.at(0), c);
        }
        return m;
    }();
    const QString words = QStringLiteral("محمدمهدی شمشیری مقدم کرمانشاهی حسینی شمس ");
    QString out;
    for (int i = 0; out.size() < width; ++i) {
        const QChar c = words.at(i % words.size());
        if (c == QLatin1Char(' ')) {
            if (!out.isEmpty() && out.size() < width - 1) out += QLatin1Char(' ');
            continue;
        }
        // The wire writes some letters in their Arabic forms.
        const QChar arabic = c == u'ی' ? QChar(u'ي') : c == u'ک' ? QChar(u'ك') : c;
        if (code.contains(c)) out += QLatin1Char(code.value(c));
        else if (code.contains(arabic)) out += QLatin1Char(code.value(arabic));
    }
    return out;
}

// The longest realistic name: a field wider than this is filled with spaces,
// as the bank pads a name.
constexpr int kLongestName = 25;

// A long Persian name of `width` characters, as a customer saves it.
QString longName(int width) {
    return QStringLiteral("محمدمهدی شمشیری مقدم کرمانشاهی حسینی").left(width).trimmed();
}

QString paddedName(int width) {
    return wireName(std::min(width, kLongestName)).leftJustified(width, u' ');
}

// A counted field is given this many characters at most (the longest
// tracking number, charge PIN or serial a bank sends): the counts allow far
// more.
constexpr int kCountedDigits = 16;

QString widest(const replylayout::FieldShape& f, bool headCode, int replyCode) {
    using replylayout::Kind;
    const bool name = f.flags & (replylayout::Name | replylayout::Words);
    const auto counted = [&](int maxLength, int prefix, bool hex) {
        const int n = std::min(maxLength, name ? kLongestName : kCountedDigits);
        const QString length = hex ? QString::number(n, 16).toUpper() : QString::number(n);
        return length.rightJustified(prefix, u'0') + (name ? paddedName(n) : widestDigits(n));
    };
    switch (f.kind) {
        case Kind::HeldCode:
            return replyCode < 16 ? QString::number(replyCode) + QLatin1Char('0')
                                  : QString::number(replyCode, 16).toUpper().rightJustified(2, u'0');
        case Kind::Hex:
            if (headCode) return QString::number(replyCode, 16).toUpper().rightJustified(f.width, u'0');
            return QString(f.width - 1, u'0') + QLatin1Char('1');
        case Kind::Dec:
            return QString(f.width - 1, u'0') + QLatin1Char('1');
        case Kind::DecPeek:
            return QString();
        case Kind::Raw:
            return name ? paddedName(f.width) : widestDigits(f.width);
        case Kind::Skip:
            return QString(f.width, u'0');
        case Kind::Var1:
            return counted(15, 1, true);
        case Kind::Var2:
            return counted(255, 2, true);
        case Kind::Dvar1:
            return counted(9, 1, false);
        case Kind::Dvar2:
            return counted(99, 2, false);
        case Kind::PayTime:
            return QStringLiteral("1");
    }
    return QString();
}

// What a reply's parser reads by hand past its tables, and a widest amount
// does not stand for.
QString countedAmount() {
    return QStringLiteral("F") + widestDigits(15);
}
// Replies a parser reads by hand past its head, whole: the chequebook types
// offered, a one-digit count and as many two-digit codes (each named with
// the longest name the tests' bank gives a type).
std::map<int, QString> handReadReplies() {
    return {{93, QStringLiteral("5D1") + widestDigits(10) + QStringLiteral("9111213141516171819")}};
}

// Builds the widest text `parse` reads whole (it answers whether the screen
// read it whole). `held`: the text starts with the reply code (a held
// reply), else it is an archived payload. Repeated groups are given `rows`
// rows at most. A parser that reads a part by hand, past its tables (a
// trailing amount, a leading count), is given the widest counted amount
// there: "F" and fifteen digits, which a count reads as fifteen.
QString widestReply(const std::function<bool(const QString&)>& parse, bool held, int replyCode, int rows = 15) {
    QString text;
    QMap<const void*, int> groupRows;
    bool byHand = false;
    for (int round = 0; round < 64; ++round) {
        TableLog log;
        const bool whole = parse(text);
        if (qEnvironmentVariableIsSet("FIT_DEBUG"))
            std::fprintf(stderr, "reply %d round %d: %d walks, text %s\n", replyCode, round, int(log.walks.size()),
                         qPrintable(text));
        const TableLog::Walk* open = nullptr;
        for (const TableLog::Walk& w : log.walks)
            if (!w.whole) {
                open = &w;
                break;
            }
        if (open && open->group && groupRows.value(open->table) >= rows) open = nullptr;
        if (!open) {
            if (whole || byHand) break;
            byHand = true;
            text += countedAmount();
            continue;
        }
        if (open->group) groupRows[open->table] += 1;
        QString fill;
        for (const replylayout::FieldShape& f : open->fields)
            fill += widest(f, held && open->start == 0 && f.pos == 0, replyCode);
        const QString next = text.left(open->start) + fill;
        if (next == text) break;
        text = next;
    }
    return text;
}

struct ScreenSize {
    const char* name;
    QSize size;
};
// Test names and logs show the size, not the bytes of the struct.
void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.size.width() << "x" << s.size.height();
}

class ScreenFitTest : public bank_screen_test::BankScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        windowSize_ = GetParam().size;
        BankScreenTest::SetUp();
        registerFeatureAreas();
        // The contacts file dialog stands cancelled: its list is no screen of the app's.
        ContactsPicker::setTestHook(ContactsPicker::TestHook{QString(), std::nullopt});
        // Every chequebook type the bank may offer, each with a long name.
        QString names, codes;
        for (int code = 1; code <= 99; ++code) {
            names += QStringLiteral("<string>دسته چک ۱۰۰ برگی</string>");
            codes += QStringLiteral("<integer>%1</integer>").arg(code);
        }
        ASSERT_TRUE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes,
                                    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">"
                                                   "<dict><key>desc</key><array>%1</array><key>code</key><array>%2</array>"
                                                   "</dict></plist>")
                                        .arg(names, codes)
                                        .toUtf8()));
    }

    // The customer's lists, each longer than its picker shows at once, with
    // the widest realistic entries: more accounts of each kind the pickers
    // group (ten digits; a card, sixteen with its prefix), favourites of
    // every kind under the longest names, fifteen loans from the bank and
    // five favourite loans of eighteen digits.
    static void fillLists() {
        for (int i = 0; i < 14; ++i) {
            const QString number = widestDigits(8) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(AccountListDAO::insertAccount(QList<int>{1, 2, 4}.at(i % 3), number));
            ASSERT_TRUE(AccountListDAO::insertAccount(5, number));
        }
        FavoritesAccountsDAO favorites;
        for (int i = 0; i < 10; ++i) {
            const QString name = longName(kLongestName - (i % 3));
            const QString digits = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(favorites.setFavoriteAccount({name, widestDigits(8) + digits, 1}));
            ASSERT_TRUE(favorites.setFavoriteAccount({name, QStringLiteral("601947") + widestDigits(8) + digits, 2}));
            ASSERT_TRUE(favorites.setFavoriteAccount({name, widestDigits(22) + digits, 3}));
        }
        fillLoans();
    }
    // The loan update the walk sends stores the demo bank's few loans: the
    // full lists are stored again before each entry.
    static void fillLoans() {
        QStringList loans, favoriteLoans;
        for (int i = 0; i < 15; ++i) loans.append(widestDigits(16) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(DataBaseEngine::replaceFacilityList(loans));
        for (int i = 0; i < DataBaseEngine::kMaxFavoriteFacilities; ++i)
            favoriteLoans.append(widestDigits(16) + QStringLiteral("%1").arg(50 + i));
        EXPECT_TRUE(DataBaseEngine::setFavoritesFacilities(favoriteLoans));
    }
    void TearDown() override {
        ContactsPicker::setTestHook(std::nullopt);
        BankScreenTest::TearDown();
    }

    // Each form's fields at their limits: the widest digits pasted, as a
    // customer would, and held to the field's rule.
    void fill(ViewController* screen) {
        auto* form = qobject_cast<FeatureViewController*>(screen);
        if (!form) return;
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            todo += v->subviews();
            auto* field = qobject_cast<TextField*>(v);
            if (!field || field->isHidden() || !field->isEnabled() || !field->isUserInteractionEnabled()) continue;
            const EntryRule* rule = form->entryRule(field);
            if (!rule) continue;
            // A field without a typing limit gets the longest its form's check
            // lets through, or 16 digits where the form names none.
            const int length = rule->maxLength > 0 ? rule->maxLength : rule->longest > 0 ? rule->longest : 16;
            const QString widest = rule->kind == EntryRule::Kind::Text ? QString(length, QChar(0x0645))
                                                                       : QString(length, widestDigit(field->font()));
            if (!driver().reaches(field)) continue;
            driver().clear(field);
            driver().paste(field, widest);
        }
    }

    // The alerts on screen (an error's animated alert, a system alert).
    void measureAlerts(const QString& path) {
        const QRectF window(QPointF(0, 0), driver().window()->size());
        for (View* v : driver().window()->contentView()->subviews())
            if (auto* smooth = qobject_cast<AMSmoothAlertView*>(v); smooth && driver().isVisible(smooth))
                measure(path + QStringLiteral(" > alert"), smooth, window, problems_);
        for (AlertView* alert : AlertView::visibleAlerts())
            measure(path + QStringLiteral(" > alert"), alert, window, problems_);
    }

    // The number-pad fields a customer can type in: each has an entry rule
    // of its screen's (Persian digits shown, a key at the end, a selection
    // replaced), never the field's own editing alone.
    void auditNumberPads(ViewController* screen, const QString& path) {
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            todo += v->subviews();
            auto* field = qobject_cast<TextField*>(v);
            if (!field || field->keyboardType() != KeyboardType::NumberPad) continue;
            if (!field->isEnabled() || !field->isUserInteractionEnabled() || !driver().isVisible(field))
                continue;
            ++numberPads_;
            auto* owner = dynamic_cast<BaseViewController*>(field->delegate());
            if (!owner || !owner->entryRule(field))
                unruled_.insert(QString::fromLatin1(screen->metaObject()->className()) +
                                QStringLiteral(" (") + path + QStringLiteral("): ") + describe(field));
        }
    }

    void check(ViewController* screen, const QString& path, bool filled = true) {
        driver().settle();
        auditNumberPads(screen, path);
        if (filled) fill(screen);
        const QRectF window(QPointF(0, 0), driver().window()->size());
        measure(path, screen->view(), window, problems_);
        measureAlerts(path);
        const QString png = QStringLiteral("fit_%1_%2").arg(QString::fromLatin1(GetParam().name),
                                                            QString::fromLatin1(screen->metaObject()->className()));
        if (path.contains(QLatin1String("FeatureViewController")) || qobject_cast<FeatureViewController*>(screen))
            savePngOnce(png);
        checked_.insert(QString::fromLatin1(screen->metaObject()->className()));
        checkedScreens_.insert(screen);
        scrollThrough(screen, path, png);
        ++screens_;
    }

    // A screen met again (each form's own picker) is saved the first time only.
    void savePngOnce(const QString& name) {
        if (saved_.contains(name)) return;
        saved_.insert(name);
        driver().savePng(name);
    }

    // ---- Lists longer than their band -------------------------------------------
    // A band scrolls when a row of it lies below its bottom edge.
    static bool scrolls(const View* band) {
        for (const View* content : band->subviews())
            for (const View* row : content->subviews())
                if (!row->isHidden() && content->frame().top() + row->frame().bottom() > band->bounds().bottom() + 1)
                    return true;
        return false;
    }
    static bool hasList(ViewController* screen) {
        QList<View*> todo{screen->view()};
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            if (v->isHidden()) continue;
            todo += v->subviews();
            if (v != screen->view() && scrolls(v)) return true;
        }
        return false;
    }
    static double contentTop(const View* band) {
        double top = 0;
        for (const View* content : band->subviews()) top = std::min(top, content->frame().top());
        return top;
    }
    // The mouse wheel over the band's middle, `notches` notches (down is negative).
    void wheel(View* band, int notches) {
        const QPointF inside(band->width() / 2.0, band->height() / 2.0);
        QWheelEvent event(inside, band->mapToGlobal(inside), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(band, &event);
        driver().settle();
    }
    // Each band of the screen whose list runs past it is scrolled down a
    // wheel notch at a time to its end, and every text is measured again at
    // each stop: rows in the band's middle must not run under the buttons
    // beside it either. The last stop is saved; the band goes back to its top.
    void scrollThrough(ViewController* screen, const QString& path, const QString& png) {
        QList<View*> todo{screen->view()};
        QList<View*> bands;
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            if (v->isHidden() || !driver().isVisible(v)) continue;
            todo += v->subviews();
            if (v != screen->view() && scrolls(v)) bands.append(v);
        }
        const QRectF window(QPointF(0, 0), driver().window()->size());
        for (View* band : bands) {
            // The same list in the same band (each form keeps its own
            // account picker) is scrolled through once.
            QString list = QString::fromLatin1(screen->metaObject()->className());
            QList<View*> rows{band};
            while (!rows.isEmpty()) {
                View* v = rows.takeFirst();
                rows += v->subviews();
                if (auto* b = qobject_cast<Button*>(v)) list += QLatin1Char('|') + b->titleForState(0);
                if (auto* l = qobject_cast<Label*>(v)) list += QLatin1Char('|') + l->text();
            }
            if (scrolledLists_.contains(list)) continue;
            scrolledLists_.insert(list);
            // A notch moves a list 40 points; a stop moves it the band's
            // height less two rows' worth, so every row shows whole at one stop.
            const int notches = std::max(1, int((band->height() - 80) / 40));
            int stop = 0;
            while (stop < 64) {
                const double before = contentTop(band);
                wheel(band, -notches);
                if (contentTop(band) == before) break;
                ++stop;
                measure(path + QStringLiteral(" (scrolled %1)").arg(stop), screen->view(), window, problems_);
            }
            if (stop == 0) continue;
            scrolled_.insert(QString::fromLatin1(screen->metaObject()->className()));
            savePngOnce(png + QStringLiteral("_scrolled"));
            wheel(band, 200);
        }
    }

    static QList<int> buttonTags(View* root, int from) {
        QList<int> tags;
        for (View* v : root->subviews())
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() >= from && !b->isHidden() && !tags.contains(b->tag()))
                tags.append(b->tag());
        std::sort(tags.begin(), tags.end());
        return tags;
    }

    // Brings `screen` back on top after a tap took it away; answers whether it is.
    using Reopen = std::function<bool()>;

    // A screen a tap opened, over `from`: checked once per screen, then its
    // choices are made (a chooser's options, a picker's rows).
    void opened(ViewController* from, const QString& path, int depth, const Reopen& reopen) {
        ViewController* now = top();
        // One picker may serve two buttons of a form with two lists (the
        // favourite loans and the bank's): it is checked for each.
        const QString key = QString::number(quintptr(now)) + path;
        // A choice that hands its pick back to the form: the form is checked
        // with the value it shows, and no choice is made on it again.
        const bool back = checkedScreens_.contains(now) && !navigation()->viewControllers().contains(from);
        if (now && now != from && !explored_.contains(key) && !qobject_cast<FeatureMenuPanelViewController*>(now)) {
            explored_.insert(key);
            const QString name = path + QStringLiteral(" > ") + QString::fromLatin1(now->metaObject()->className());
            check(now, name, false);
            // A list a form opens hands a row back to the form: its choices
            // are made where a menu opens it. A chooser's are made here.
            const bool list = hasList(now);
            if (!back && depth < 3 && qobject_cast<FeatureViewController*>(now) && !hasFields(now) && !(depth == 0 && list))
                choose(now, name, depth + 1, reopen);
        }
        // A screen shown over the whole window (the barcode reader) is
        // checked and closed as its own cancel would close it.
        for (ViewController* shown : {from, top(), navigation()->topViewController()}) {
            ViewController* presented = shown ? shown->presentedViewController() : nullptr;
            if (!presented) continue;
            check(presented, path + QStringLiteral(" > ") + QString::fromLatin1(presented->metaObject()->className()),
                  false);
            presented->dismissViewController(false);
            driver().settle();
        }
    }

    static bool hasFields(ViewController* screen) {
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            todo += v->subviews();
            // A field only a picker fills makes a form too.
            if (auto* f = qobject_cast<TextField*>(v); f && !f->isHidden()) return true;
        }
        return false;
    }

    // The choices of a chooser or picker: one button of each tag above 0
    // (0 goes back; rows of one kind share a tag), the topmost shown first.
    QList<int> choiceTags(ViewController* screen) const {
        QList<int> tags;
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            if (v->isHidden()) continue;
            todo += v->subviews();
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() > 0 && !tags.contains(b->tag())) tags.append(b->tag());
        }
        return tags;
    }
    Button* choice(ViewController* screen, int tag) {
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            if (v->isHidden()) continue;
            todo += v->subviews();
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() == tag && driver().reaches(b)) return b;
        }
        return nullptr;
    }

    // Makes each choice of the chooser on top once: the alert it leads to is
    // measured and a screen it opens is checked, and so on down.
    void choose(ViewController* chooser, const QString& path, int depth, const Reopen& reopen) {
        QList<int> tags = choiceTags(chooser);
        // The rows of a list lead alike: the first stands for them all.
        if (hasList(chooser)) tags = tags.mid(0, 1);
        for (int tag : tags) {
            if (top() != chooser && !reopen()) return;
            Button* button = choice(chooser, tag);
            if (!button || !driver().tap(button)) continue;
            waitForSend();
            const QString name = path + QStringLiteral(" choice ") + QString::number(tag);
            if (qEnvironmentVariableIsSet("FIT_DEBUG"))
                std::fprintf(stderr, "choose %s -> top %s, %d alerts\n", qPrintable(name),
                             top() ? top()->metaObject()->className() : "-", int(AlertView::visibleAlerts().size()));
            measureAlerts(name);
            opened(chooser, name, depth, [this, chooser, tag, reopen] {
                if (top() != chooser && !reopen()) return false;
                Button* b = choice(chooser, tag);
                if (!b || !driver().tap(b)) return false;
                waitForSend();
                return true;
            });
            dismissAlerts();
            driver().settle();
        }
    }

    // A form's other buttons (pickers, choosers, favourites): each screen one
    // opens is checked, with the test customer's full lists, and its choices
    // are made.
    void explore(ViewController* form, const QString& path, const Reopen& reopen) {
        for (int tag : buttonTags(form->view(), 2)) {
            if (top() != form && !reopen()) return;
            auto* button = qobject_cast<Button*>(form->view()->viewWithTag(tag));
            if (!button || !driver().reaches(button)) continue;
            if (!driver().tap(button)) continue;
            waitForSend();
            if (qEnvironmentVariableIsSet("FIT_DEBUG")) {
                std::string kids;
                for (View* k : driver().window()->contentView()->subviews())
                    kids += std::string(k->metaObject()->className()) + (k->isHidden() ? "(h) " : " ");
                std::fprintf(stderr, "explore %s tag %d -> top %s; window: %s\n", qPrintable(path), tag,
                             top() ? top()->metaObject()->className() : "-", kids.c_str());
            }
            measureAlerts(path + QStringLiteral(" button ") + QString::number(tag));
            opened(form, path + QStringLiteral(" button ") + QString::number(tag), 0, [this, form, tag, reopen] {
                dismissAlerts();
                if (navigation()->viewControllers().contains(form))
                    navigation()->popToViewController(form, false);
                else if (!reopen())
                    return false;
                driver().settle();
                if (top() != form) return false;
                auto* b = qobject_cast<Button*>(form->view()->viewWithTag(tag));
                if (!b || !driver().tap(b)) return false;
                waitForSend();
                return true;
            });
            dismissAlerts();
            if (top() != form && navigation()->viewControllers().contains(form))
                navigation()->popToViewController(form, false);
            driver().settle();
        }
    }

    // Opens the panel at the end of the route (main-menu tag, then entry tags)
    // again, after an entry closed it; answers whether it is on top.
    bool reopenRoute(const QList<int>& route, ViewController* panel) {
        dismissAlerts();
        navigation()->popToViewController(mainMenu(), false);
        driver().settle();
        for (int i = 0; i < route.size(); ++i) {
            if (i == 0) {
                if (!tapMainMenu(route[0])) return false;
            } else {
                auto* entry = qobject_cast<Button*>(top()->view()->viewWithTag(route[i]));
                if (!entry || !driver().tap(entry)) return false;
            }
            driver().settle();
        }
        return top() == panel;
    }

    // Taps every entry of the panel on top; each screen it opens is checked,
    // and a panel it opens is walked in turn.
    void walk(FeatureMenuPanelViewController* panel, const QString& path, int depth, const Reopen& reopenPanel) {
        check(panel, path);
        if (depth > 3) return;
        // The last entry of a column is the panel's back button.
        QList<int> tags = buttonTags(panel->view(), 1);
        if (!tags.isEmpty()) tags.removeLast();
        for (int tag : tags) {
            if (top() != panel && !reopenPanel()) {
                ADD_FAILURE() << path.toStdString() << " could not be opened again";
                return;
            }
            auto* entry = qobject_cast<Button*>(panel->view()->viewWithTag(tag));
            if (!entry || !driver().isVisible(entry)) {
                ADD_FAILURE() << path.toStdString() << ": entry " << tag << " does not show";
                continue;
            }
            Globals::setPendingCommand(QString());
            Globals::setPendingMessage(QString());
            fillLoans();
            if (!driver().tap(entry)) continue;
            // An entry that sends at once (a report, an inquiry) shows its answer when the send is done.
            waitForSend();
            ViewController* now = top();
            if (qEnvironmentVariableIsSet("FIT_DEBUG"))
                std::fprintf(stderr, "walk %s entry %d -> top %s presented %s\n", qPrintable(path), tag,
                             now ? now->metaObject()->className() : "-",
                             now && now->presentedViewController() ? now->presentedViewController()->metaObject()->className() : "-");
            // The entry's screen, opened again from the panel.
            const Reopen reopenEntry = [this, panel, tag, reopenPanel] {
                dismissAlerts();
                if (navigation()->viewControllers().contains(panel)) navigation()->popToViewController(panel, false);
                driver().settle();
                if (top() != panel && !reopenPanel()) return false;
                auto* e = qobject_cast<Button*>(panel->view()->viewWithTag(tag));
                if (!e || !driver().tap(e)) return false;
                waitForSend();
                return true;
            };
            if (now && now != panel) {
                const QString name = path + QStringLiteral(" > ") + QString::fromLatin1(now->metaObject()->className());
                if (auto* sub = qobject_cast<FeatureMenuPanelViewController*>(now)) {
                    if (!seen_.contains(sub)) {
                        seen_.insert(sub);
                        walk(sub, name, depth + 1, [this, sub, reopenEntry] { return reopenEntry() && top() == sub; });
                    }
                } else {
                    check(now, name + QStringLiteral(" #") + QString::number(tag));
                    if (qobject_cast<FeatureViewController*>(now)) {
                        const Reopen again = [this, now, reopenEntry] { return reopenEntry() && top() == now; };
                        if (hasFields(now))
                            explore(now, name, again);
                        else
                            choose(now, name, 1, again);
                    }
                }
            } else {
                measureAlerts(path + QStringLiteral(" #") + QString::number(tag));
            }
            dismissAlerts();
            if (navigation()->viewControllers().contains(panel)) navigation()->popToViewController(panel, false);
            driver().settle();
        }
    }

    void walkFromMainMenu() {
        for (int tag : FeatureRegistry::menuTags()) {
            ASSERT_TRUE(tapMainMenu(tag));
            driver().settle();
            ViewController* now = top();
            const QString name = QString::fromLatin1(now->metaObject()->className());
            if (auto* panel = qobject_cast<FeatureMenuPanelViewController*>(now)) {
                seen_.insert(panel);
                walk(panel, name, 0, [this, tag, panel] { return reopenRoute({tag}, panel); });
            } else {
                check(now, name);
            }
            dismissAlerts();
            navigation()->popToViewController(mainMenu(), false);
            driver().settle();
        }
    }

    // The screens other areas open by name that no walk reached (the
    // automatic bill-payment panel, which no menu button opens): each is
    // opened from the registry as its opener would open it, over the main
    // menu, and walked like the others.
    void walkUnreachedScreens() {
        for (const QString& name : FeatureRegistry::screenNames()) {
            if (checked_.contains(name)) continue;
            const FeatureRegistry::Screen entry = *FeatureRegistry::screen(name);
            QPointer<ViewController> screen = entry.make(mainMenu());
            ASSERT_TRUE(screen) << name.toStdString();
            const Reopen reopen = [this, screen, entry] {
                dismissAlerts();
                navigation()->popToViewController(mainMenu(), false);
                driver().settle();
                if (!screen) return false;
                if (entry.open) entry.open(screen, {});
                present(screen);
                return top() == screen.data();
            };
            ASSERT_TRUE(reopen()) << name.toStdString();
            if (auto* panel = qobject_cast<FeatureMenuPanelViewController*>(screen.data())) {
                seen_.insert(panel);
                walk(panel, name, 0, reopen);
            } else {
                check(screen, name);
                if (hasFields(screen)) explore(screen, name, reopen);
                else choose(screen, name, 1, reopen);
            }
            dismissAlerts();
            navigation()->popToViewController(mainMenu(), false);
            driver().settle();
        }
    }

    // A screen the shell opens by a reply code, pushed over the main menu as
    // the archive or a menu panel pushes it.
    void present(ViewController* screen) {
        screen->view()->setFrame(mainMenu()->view()->bounds());
        mainMenu()->presentModalViewController(screen, false);
        driver().settle();
    }
    void close(ViewController* screen) {
        Q_UNUSED(screen);
        dismissAlerts();
        navigation()->popToViewController(mainMenu(), false);
        driver().settle();
    }

    static int archive(int code, const QString& payload) {
        CommonResponseDTO r;
        r.commandType = code;
        r.accountType = 1;
        r.accountNumber = widestDigits(10);
        r.nextSegment = payload;
        r.receiveDate = QStringLiteral("881228");
        r.receiveTime = QStringLiteral("2358");
        EXPECT_TRUE(DataBaseEngine::archiveInsert(r));
        return DataBaseEngine::getArchiveMaxID();
    }

    // Every receipt the archive opens, each with the widest reply its layout
    // allows, and every confirmation of a held reply likewise.
    void checkReceiptsAndConfirmations() {
        QMap<QString, QPointer<ViewController>> kept;
        const auto screenFor = [&](const QString& name, const FeatureRegistry::Factory& make) -> ViewController* {
            QPointer<ViewController>& screen = kept[name];
            if (!screen) screen = make(mainMenu());
            return screen.data();
        };
        for (int code : FeatureRegistry::receiptCodes()) {
            const FeatureRegistry::Receipt receipt = *FeatureRegistry::receipt(code);
            ViewController* screen = screenFor(receipt.name, receipt.make);
            ASSERT_TRUE(screen) << code;
            const auto show = [&](const QString& payload) {
                const int id = archive(code, payload);
                if (receipt.open) receipt.open(screen, id);
                present(screen);
                return id;
            };
            const QString reply = widestReply(
                [&](const QString& payload) {
                    show(payload);
                    const bool whole = AlertView::visibleAlerts().isEmpty();
                    close(screen);
                    return whole;
                },
                false, code);
            show(reply);
            checkShown(screen, QStringLiteral("receipt %1 %2").arg(code).arg(receipt.name), code);
            close(screen);
        }
        for (int code : FeatureRegistry::confirmCodes()) {
            const FeatureRegistry::Confirm confirm = *FeatureRegistry::confirm(code);
            ViewController* screen = screenFor(confirm.name, confirm.make);
            ASSERT_TRUE(screen) << code;
            const auto show = [&](const QString& text) {
                Globals::setPendingReply(text, code);
                if (confirm.open) confirm.open(screen, text, code);
                present(screen);
            };
            QString reply = widestReply(
                [&](const QString& text) {
                    show(text);
                    const bool whole = AlertView::visibleAlerts().isEmpty();
                    close(screen);
                    return whole;
                },
                true, code);
            const std::map<int, QString> handRead = handReadReplies();
            if (const auto whole = handRead.find(code); whole != handRead.end()) reply = whole->second;
            show(reply);
            const QString path = QStringLiteral("confirmation %1 %2").arg(code).arg(confirm.name);
            checkShown(screen, path, code);
            // Its other buttons (the chequebook types, add to favourites):
            // the list or alert each opens, over the widest reply.
            explore(screen, path, [&] {
                close(screen);
                show(reply);
                return top() == screen;
            });
            close(screen);
            Globals::setPendingReply(QString(), 0);
        }
    }

    // A receipt or confirmation on screen: it read its reply whole (no
    // alert), and its texts fit.
    void checkShown(ViewController* screen, const QString& path, int code) {
        const QRectF window(QPointF(0, 0), driver().window()->size());
        auditNumberPads(screen, path);
        if (!AlertView::visibleAlerts().isEmpty())
            ADD_FAILURE() << path.toStdString() << ": the widest reply was not read whole";
        measure(path, screen->view(), window, problems_);
        measureAlerts(path);
        checkedScreens_.insert(screen);
        driver().savePng(QStringLiteral("fit_%1_%2_%3")
                             .arg(QString::fromLatin1(GetParam().name))
                             .arg(code)
                             .arg(QString::fromLatin1(screen->metaObject()->className())));
        ++screens_;
    }

    // The archive with more replies than its first page holds: a reply of
    // every kind the archive draws, newest first, half of them read; both
    // pages are checked.
    void checkArchive() {
        QList<int> kinds;
        for (int code = 0; code < 256; ++code)
            if (ArchiveService::findImageNameBasedCMD({{QString::number(code), QStringLiteral("0"), QStringLiteral("1")}}, 1)
                    .value(0) != QLatin1String("archive_empty.jpg"))
                kinds.append(code);
        // Two full pages at a time, until every kind has shown.
        const int full = 2 * ArchiveViewController::kPageSize;
        for (int first = 0; first < kinds.size(); first += full) {
            for (const QStringList& row : ArchiveService::getCMDs()) ASSERT_TRUE(ArchiveService::removeArchive(row.value(2).toInt()));
            for (int i = 0; i < full; ++i) {
                const int id = archive(kinds.at((first + i) % kinds.size()), QString());
                if (i % 2) {
                    ASSERT_TRUE(ArchiveService::setRead(id));
                }
            }
            ASSERT_TRUE(tapMainMenu(MainViewController::kArchive));
            auto* page = topAs<ArchiveViewController>();
            ASSERT_NE(page, nullptr);
            const QRectF window(QPointF(0, 0), driver().window()->size());
            for (int n = 1; page; ++n) {
                const QString path = QStringLiteral("ArchiveViewController page %1").arg(n);
                measure(path, page->view(), window, problems_);
                driver().savePng(QStringLiteral("fit_%1_ArchiveViewController_%2_%3")
                                     .arg(QString::fromLatin1(GetParam().name))
                                     .arg(first / full + 1)
                                     .arg(n));
                ++screens_;
                for (Button* item : page->itemButtons())
                    EXPECT_TRUE(item->tag() > 0 && driver().reaches(item)) << path.toStdString() << ": an item does not show";
                Button* next = page->nextButton();
                if (!next) break;
                ASSERT_TRUE(driver().tap(next));
                driver().settle();
                page = topAs<ArchiveViewController>();
                ASSERT_NE(page, nullptr);
            }
            navigation()->popToViewController(mainMenu(), false);
            driver().settle();
        }
        EXPECT_EQ(screens_, 2 * ((kinds.size() + full - 1) / full));
    }

    // After a walk: the number-pad fields met, none without a rule.
    void reportNumberPads() {
        EXPECT_GT(numberPads_, 0);
        for (const QString& field : unruled_)
            ADD_FAILURE() << "a number-pad field without an entry rule: " << field.toStdString();
    }

    void report() {
        const QString size = QStringLiteral("%1x%2").arg(GetParam().size.width()).arg(GetParam().size.height());
        // A problem seen again at another stop of a scrolled list is told once.
        QSet<QString> told;
        static const QRegularExpression stop(QStringLiteral(" \\(scrolled \\d+\\)"));
        for (const Problem& p : problems_) {
            if (allowed(p)) continue;
            const QString key = QString(p.screen).remove(stop) + p.widget + p.text;
            if (told.contains(key)) continue;
            told.insert(key);
            ADD_FAILURE() << size.toStdString() << " " << p.screen.toStdString() << ": " << p.widget.toStdString()
                          << " needs " << p.needed << " of " << p.available << " \"" << p.text.toStdString() << "\"";
        }
    }

    QList<Problem> problems_;
    int screens_ = 0;
    int numberPads_ = 0;
    QSet<QString> unruled_;
    QSet<QObject*> seen_;
    QSet<QString> explored_;
    // The classes of the screens checked, and of those whose list was scrolled.
    QSet<QString> checked_;
    QSet<QString> scrolled_;
    QSet<QObject*> checkedScreens_;
    QSet<QString> scrolledLists_;
    QSet<QString> saved_;
};

const ScreenSize kSizes[] = {{"568", QSize(320, 568)}, {"480", QSize(320, 480)}};

}  // namespace

TEST_P(ScreenFitTest, EveryTextFitsItsBoxOnEveryScreen) {
    fillLists();
    walkFromMainMenu();
    walkUnreachedScreens();
    EXPECT_GT(screens_, 20);
    for (const QString& name : FeatureRegistry::screenNames())
        EXPECT_TRUE(checked_.contains(name)) << name.toStdString() << " was not checked";
    // The full lists ran past their bands, and were scrolled through.
    for (const char* list : {"AccountListViewController", "FavoritesAccountViewController", "FacilityViewController"})
        EXPECT_TRUE(scrolled_.contains(QLatin1String(list))) << list;
    report();
    reportNumberPads();
}

TEST_P(ScreenFitTest, EveryReceiptAndConfirmationFitsTheWidestReply) {
    checkReceiptsAndConfirmations();
    EXPECT_GT(screens_, 20);
    report();
    reportNumberPads();
}

// A real contract number, whose digits differ in width, beside the star that
// adds it to the favourite loans: no digit runs under the star.
TEST_P(ScreenFitTest, AnEighteenDigitContractShowsWholeBesideTheLoanStar) {
    const QString contract = QStringLiteral("123456789012345678");
    const QString name = QStringLiteral("KQV=CH1VV") + QString(31, u'=');
    const std::map<int, QString> replies = {
        {45, QStringLiteral("2D10100200300") + contract + QStringLiteral("6150000" "6106200") + name +
                 QStringLiteral("000001000123000045000789")},
        {55, QStringLiteral("3710100200300") + contract + QStringLiteral("6150000" "050101" "060101") + name},
    };
    for (const auto& [code, reply] : replies) {
        const FeatureRegistry::Confirm confirm = *FeatureRegistry::confirm(code);
        QPointer<ViewController> screen = confirm.make(mainMenu());
        ASSERT_TRUE(screen) << code;
        Globals::setPendingReply(reply, code);
        if (confirm.open) confirm.open(screen, reply, code);
        present(screen);
        EXPECT_TRUE(AlertView::visibleAlerts().isEmpty()) << code;
        EXPECT_TRUE(driver().visibleLabels().contains(Utility::englishToPersianDigit(contract))) << code;
        const QRectF window(QPointF(0, 0), driver().window()->size());
        measure(QStringLiteral("confirmation %1 %2").arg(code).arg(confirm.name), screen->view(), window, problems_);
        driver().savePng(QStringLiteral("fit_%1_%2_contract").arg(QString::fromLatin1(GetParam().name)).arg(code));
        close(screen);
        Globals::setPendingReply(QString(), 0);
    }
    report();
}

TEST_P(ScreenFitTest, TheArchiveFitsMoreRepliesThanAPageOfEveryKind) {
    checkArchive();
    report();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFitTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

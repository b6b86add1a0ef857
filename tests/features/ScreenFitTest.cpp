// Every text fits its box, on every screen the customer can reach, at both
// screen heights. The walk starts at the main menu and taps every entry of
// every menu panel, so a new screen is checked without new code; each form
// reached is filled to its fields' limits first. Receipts and confirmations
// are opened from the registry with the widest replies their layouts allow.
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>
#include <QSet>

#include "BankScreenSupport.h"
#include "app/FeatureAreas.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "replies/ReplyLayout.h"
#include "shell/ArchiveViewController.h"
#include "store/DataBaseEngine.h"
#include "uikit/Art.h"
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
    const QString text = field->isSecureTextEntry() ? QString(field->text().size(), QChar(0x2022)) : field->text();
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
        if (!window.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inWindow(v)))
            out.append({screen, describe(v) + QStringLiteral(" (outside the window)"), 0, 0, QString()});
        if (auto* l = qobject_cast<Label*>(v)) measureLabel(screen, l, out);
        if (auto* f = qobject_cast<TextField*>(v)) measureField(screen, f, out);
        if (auto* b = qobject_cast<Button*>(v)) measureButton(screen, b, out);
    }
    measureBaselines(screen, visible, out);
    for (View* v : texts) {
        auto* label = qobject_cast<Label*>(v);
        if (!label || label->numberOfLines() != 1) continue;
        const QRectF text = textRect(label);
        for (View* w : interactive) {
            if (isInside(label, w)) continue;
            const QRectF over = text & inWindow(w);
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
        return length.rightJustified(prefix, u'0') + (name ? paddedName(n) : QString(n, u'8'));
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
            return name ? paddedName(f.width) : QString(f.width, u'8');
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
            text += QStringLiteral("F") + QString(15, u'8');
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

class ScreenFitTest : public bank_screen_test::BankScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        windowSize_ = GetParam().size;
        BankScreenTest::SetUp();
        registerFeatureAreas();
        // The contacts file dialog stands cancelled: its list is no screen of the app's.
        ContactsPicker::setTestHook(ContactsPicker::TestHook{QString(), std::nullopt});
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
            const QString widest =
                rule->kind == EntryRule::Kind::Text ? QString(length, QChar(0x0645)) : QString(length, u'8');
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

    void check(ViewController* screen, const QString& path, bool filled = true) {
        driver().settle();
        if (filled) fill(screen);
        const QRectF window(QPointF(0, 0), driver().window()->size());
        measure(path, screen->view(), window, problems_);
        measureAlerts(path);
        if (path.contains(QLatin1String("FeatureViewController")) || qobject_cast<FeatureViewController*>(screen))
            driver().savePng(QStringLiteral("fit_%1_%2").arg(QString::fromLatin1(GetParam().name),
                                                             QString::fromLatin1(screen->metaObject()->className())));
        ++screens_;
    }

    static QList<int> buttonTags(View* root, int from) {
        QList<int> tags;
        for (View* v : root->subviews())
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() >= from && !b->isHidden() && !tags.contains(b->tag()))
                tags.append(b->tag());
        std::sort(tags.begin(), tags.end());
        return tags;
    }

    // A form's other buttons (pickers, choosers, favourites): each screen one
    // opens is checked, with whatever list the demo customer has.
    void explore(ViewController* form, const QString& path) {
        for (int tag : buttonTags(form->view(), 2)) {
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
            ViewController* now = top();
            if (now && now != form && !explored_.contains(now)) {
                explored_.insert(now);
                check(now, path + QStringLiteral(" > ") + QString::fromLatin1(now->metaObject()->className()), false);
            }
            // A screen shown over the whole window (the barcode reader) is
            // checked and closed as its own cancel would close it.
            for (ViewController* shown : {form, top(), navigation()->topViewController()}) {
                ViewController* presented = shown ? shown->presentedViewController() : nullptr;
                if (!presented) continue;
                check(presented, path + QStringLiteral(" > ") + QString::fromLatin1(presented->metaObject()->className()),
                      false);
                presented->dismissViewController(false);
                driver().settle();
            }
            dismissAlerts();
            if (top() != form && navigation()->viewControllers().contains(form))
                navigation()->popToViewController(form, false);
            driver().settle();
        }
    }

    // Taps every entry of the panel on top; each screen it opens is checked,
    // and a panel it opens is walked in turn.
    // Opens the panel at the end of the route (main-menu tag, then entry tags)
    // again, after an entry closed it; answers whether it is on top.
    bool reopen(const QList<int>& route, ViewController* panel) {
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

    void walk(FeatureMenuPanelViewController* panel, const QString& path, int depth, const QList<int>& route) {
        check(panel, path);
        if (depth > 3) return;
        // The last entry of a column is the panel's back button.
        QList<int> tags = buttonTags(panel->view(), 1);
        if (!tags.isEmpty()) tags.removeLast();
        for (int tag : tags) {
            if (top() != panel && !reopen(route, panel)) {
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
            if (!driver().tap(entry)) continue;
            // An entry that sends at once (a report, an inquiry) shows its answer when the send is done.
            waitForSend();
            ViewController* now = top();
            if (qEnvironmentVariableIsSet("FIT_DEBUG"))
                std::fprintf(stderr, "walk %s entry %d -> top %s presented %s\n", qPrintable(path), tag,
                             now ? now->metaObject()->className() : "-",
                             now && now->presentedViewController() ? now->presentedViewController()->metaObject()->className() : "-");
            if (now && now != panel) {
                const QString name = path + QStringLiteral(" > ") + QString::fromLatin1(now->metaObject()->className());
                if (auto* sub = qobject_cast<FeatureMenuPanelViewController*>(now)) {
                    if (!seen_.contains(sub)) {
                        seen_.insert(sub);
                        walk(sub, name, depth + 1, route + QList<int>{tag});
                    }
                } else {
                    check(now, name + QStringLiteral(" #") + QString::number(tag));
                    if (qobject_cast<FeatureViewController*>(now)) explore(now, name);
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
                walk(panel, name, 0, {tag});
            } else {
                check(now, name);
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
        r.accountNumber = QStringLiteral("8888888888");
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
            const QString reply = widestReply(
                [&](const QString& text) {
                    show(text);
                    const bool whole = AlertView::visibleAlerts().isEmpty();
                    close(screen);
                    return whole;
                },
                true, code);
            show(reply);
            checkShown(screen, QStringLiteral("confirmation %1 %2").arg(code).arg(confirm.name), code);
            close(screen);
            Globals::setPendingReply(QString(), 0);
        }
    }

    // A receipt or confirmation on screen: it read its reply whole (no
    // alert), and its texts fit.
    void checkShown(ViewController* screen, const QString& path, int code) {
        const QRectF window(QPointF(0, 0), driver().window()->size());
        if (!AlertView::visibleAlerts().isEmpty())
            ADD_FAILURE() << path.toStdString() << ": the widest reply was not read whole";
        measure(path, screen->view(), window, problems_);
        measureAlerts(path);
        driver().savePng(QStringLiteral("fit_%1_%2_%3")
                             .arg(QString::fromLatin1(GetParam().name))
                             .arg(code)
                             .arg(QString::fromLatin1(screen->metaObject()->className())));
        ++screens_;
    }

    void report() {
        const QString size = QStringLiteral("%1x%2").arg(GetParam().size.width()).arg(GetParam().size.height());
        for (const Problem& p : problems_) {
            if (allowed(p)) continue;
            ADD_FAILURE() << size.toStdString() << " " << p.screen.toStdString() << ": " << p.widget.toStdString()
                          << " needs " << p.needed << " of " << p.available << " \"" << p.text.toStdString() << "\"";
        }
    }

    QList<Problem> problems_;
    int screens_ = 0;
    QSet<QObject*> seen_;
    QSet<QObject*> explored_;
};

const ScreenSize kSizes[] = {{"568", QSize(320, 568)}, {"480", QSize(320, 480)}};

}  // namespace

TEST_P(ScreenFitTest, EveryTextFitsItsBoxOnEveryScreen) {
    walkFromMainMenu();
    EXPECT_GT(screens_, 20);
    report();
}

TEST_P(ScreenFitTest, EveryReceiptAndConfirmationFitsTheWidestReply) {
    checkReceiptsAndConfirmations();
    EXPECT_GT(screens_, 20);
    report();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFitTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

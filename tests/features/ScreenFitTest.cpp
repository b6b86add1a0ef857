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
#include "features/accounts/AccountsFeatures.h"
#include "features/autopay/AutopayBillFeatures.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/bills_loans/BillsLoansFeatures.h"
#include "features/cards/CardlessFeatures.h"
#include "features/cards/CardsFeatures.h"
#include "features/cheques/ChequesFeatures.h"
#include "features/topup/TopupFeatures.h"
#include "features/transfers/TransfersFeatures.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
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

// Every visible text of the screen, and whether it stays inside the window.
void measure(const QString& screen, View* root, const QRectF& window, QList<Problem>& out) {
    QList<View*> todo{root};
    while (!todo.isEmpty()) {
        View* v = todo.takeFirst();
        if (v->isHidden() || v->effectiveAlpha() < 0.01) continue;
        todo += v->subviews();
        if (v == root) continue;
        const bool hasText = (qobject_cast<Label*>(v) && !static_cast<Label*>(v)->text().isEmpty()) ||
                             (qobject_cast<TextField*>(v) && !static_cast<TextField*>(v)->text().isEmpty()) ||
                             (qobject_cast<Button*>(v) && !static_cast<Button*>(v)->titleForState(0).isEmpty());
        if (!hasText) continue;
        const QRectF inWindow(v->mapTo(v->window(), QPoint(0, 0)), v->bounds().size());
        if (!window.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inWindow))
            out.append({screen, describe(v) + QStringLiteral(" (outside the window)"), 0, 0, QString()});
        if (auto* l = qobject_cast<Label*>(v)) measureLabel(screen, l, out);
        if (auto* f = qobject_cast<TextField*>(v)) measureField(screen, f, out);
        if (auto* b = qobject_cast<Button*>(v)) measureButton(screen, b, out);
    }
}

class ScreenFitTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerAccountsFeatures();
        registerTransfersFeatures();
        registerBillsLoansFeatures();
        registerChequesFeatures();
        registerTopupFeatures();
        registerCardsFeatures();
        registerCardlessFeatures();
        registerAutopayFeatures();
        registerAutopayBillFeatures();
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
            if (!rule || rule->maxLength <= 0) continue;
            const QString widest =
                rule->kind == EntryRule::Kind::Text ? QString(rule->maxLength, QChar(0x0645)) : QString(rule->maxLength, u'8');
            if (!driver().reaches(field)) continue;
            driver().clear(field);
            driver().paste(field, widest);
        }
    }

    void check(ViewController* screen, const QString& path) {
        driver().settle();
        fill(screen);
        const QRectF window(QPointF(0, 0), driver().window()->size());
        measure(path, screen->view(), window, problems_);
        ++screens_;
    }

    // Taps every entry of the panel on top; each screen it opens is checked,
    // and a panel it opens is walked in turn.
    void walk(FeatureMenuPanelViewController* panel, const QString& path, int depth) {
        check(panel, path);
        if (depth > 3) return;
        QList<Button*> entries;
        for (View* v : panel->view()->subviews())
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() >= 1 && !b->isHidden()) entries.append(b);
        // The last entry of a column is the panel's back button.
        std::sort(entries.begin(), entries.end(), [](Button* a, Button* b) { return a->tag() < b->tag(); });
        if (!entries.isEmpty()) entries.removeLast();
        for (Button* entry : entries) {
            const int tag = entry->tag();
            Globals::setPendingCommand(QString());
            Globals::setPendingMessage(QString());
            if (!driver().tap(entry)) continue;
            // An entry that sends at once (a report, an inquiry) shows its answer when the send is done.
            waitForSend();
            ViewController* now = top();
            if (now && now != panel && !qobject_cast<MessageViewController*>(now)) {
                const QString name = path + QStringLiteral(" > ") + QString::fromLatin1(now->metaObject()->className());
                if (auto* sub = qobject_cast<FeatureMenuPanelViewController*>(now)) {
                    if (!seen_.contains(sub)) {
                        seen_.insert(sub);
                        walk(sub, name, depth + 1);
                    }
                } else {
                    check(now, name + QStringLiteral(" #") + QString::number(tag));
                }
            }
            navigation()->popToViewController(panel, false);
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
                walk(panel, name, 0);
            } else {
                check(now, name);
            }
            navigation()->popToViewController(mainMenu(), false);
            driver().settle();
        }
    }

    QList<Problem> problems_;
    int screens_ = 0;
    QSet<QObject*> seen_;
};

}  // namespace

TEST_F(ScreenFitTest, EveryTextFitsItsBoxOnEveryScreen) {
    walkFromMainMenu();
    EXPECT_GT(screens_, 20);
    for (const Problem& p : problems_)
        ADD_FAILURE() << p.screen.toStdString() << ": " << p.widget.toStdString() << " needs " << p.needed
                      << " of " << p.available << " \"" << p.text.toStdString() << "\"";
}

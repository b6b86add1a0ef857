#include "platform/ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/Font.h"

// The Qt editor inside a field: every key that would change the text goes
// through the field's change filter instead.
class TextFieldEditor : public QLineEdit {
public:
    explicit TextFieldEditor(TextField* owner) : QLineEdit(owner), owner_(owner) {
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setDragEnabled(false);
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_MacShowFocusRect, false);
        QPalette p = palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Window, Qt::transparent);
        setPalette(p);
        setAutoFillBackground(false);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyRelease) heardRelease(static_cast<QKeyEvent*>(e));
        if (e->type() != QEvent::KeyPress) return QLineEdit::event(e);
        auto* k = static_cast<QKeyEvent*>(e);
        const bool repeat = isRepeat(k);
        // A key held down repeats in the field it was pressed in: where the
        // form moved on by itself, its repeats do nothing until a key is
        // pressed anew.
        if (repeat && owner_->repeatsStop_) {
            e->accept();
            return true;
        }
        if (!repeat && !isModifier(k->key())) owner_->repeatsStop_ = false;
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Tab and Shift+Tab move between the screen's fields, never to a button.
            e->accept();
            const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
            // The form's own move already made the first Tab's move.
            const bool stays = owner_->tabStays_ && !back;
            owner_->tabStays_ = false;
            if (owner_->isEnabled() && !stays) owner_->focusNextField(!back);
            return true;
        }
        // The edit a key makes knows whether the key is a repeat of one held down.
        QPointer<TextField> owner(owner_);
        owner_->keyRepeats_ = repeat;
        const bool handled = QLineEdit::event(e);
        if (owner) owner->keyRepeats_ = false;
        return handled;
    }

    // The last key released in a field: its keyboard code and when.
    struct Release {
        quint32 scanCode = 0;
        quint64 time = 0;
    };
    static Release& lastRelease() {
        static Release release;
        return release;
    }
    static void heardRelease(const QKeyEvent* k) { lastRelease() = {k->nativeScanCode(), k->timestamp()}; }
    // Whether a key press is a repeat of a key held down. Qt marks a repeat
    // when it sees it coming, which on X11 it often does not: the window
    // system reports each repeat as a release and a press of the same key at
    // the same instant, which no two strokes of a finger make. A key event
    // made without a keyboard (no keyboard code) says it itself.
    static bool isRepeat(const QKeyEvent* k) {
        if (k->isAutoRepeat()) return true;
        const Release& r = lastRelease();
        return k->nativeScanCode() != 0 && k->nativeScanCode() == r.scanCode && k->timestamp() == r.time;
    }

    static bool isModifier(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
               key == Qt::Key_Meta;
    }

    void keyPressEvent(QKeyEvent* e) override {
        e->accept();
        if (!owner_->isEnabled()) return;
        if (!owner_->isFirstResponder()) owner_->becomeFirstResponder();
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                owner_->pressReturn();
                return;
            case Qt::Key_Backspace:
                owner_->deleteBackward();
                return;
            case Qt::Key_Delete:
                owner_->deleteForward();
                return;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (owner_->isSecret())
                    moveWithinSecret(e);
                else
                    keyToQt(e);
                return;
            default:
                break;
        }
        if (e == QKeySequence::Paste) {
            owner_->paste(QApplication::clipboard()->text());
            return;
        }
        if (e == QKeySequence::SelectAll) {
            selectAll();
            return;
        }
        if (e == QKeySequence::Copy) {
            // A secret never goes to the clipboard. (Cut is no key here: a
            // shortcut edits nothing, and Shift+Delete only deletes.)
            if (!owner_->isSecret()) keyToQt(e);
            return;
        }
        const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::NoModifier) return;  // no editing shortcuts, no undo
        const QString text = e->text();
        if (text.isEmpty()) return;
        for (QChar c : text)
            if (c.category() == QChar::Other_Control) return;
        owner_->insertText(text);
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        e->accept();
        if (!e->commitString().isEmpty()) owner_->insertText(e->commitString());
    }

    // A disabled field takes the tap and does nothing with it: no caret, no
    // selection, and the field that was being edited stays so.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !owner_->isEnabled()) {
            e->accept();  // and no middle-click paste
            return;
        }
        owner_->tabStays_ = false;
        if (!owner_->isFirstResponder()) owner_->becomeFirstResponder();
        QLineEdit::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!owner_->isEnabled()) {
            e->accept();
            return;
        }
        QLineEdit::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !owner_->isEnabled()) {
            e->accept();
            return;
        }
        if (owner_->isSecret()) {
            // Qt's release offers what a drag, a double-click or a triple-click
            // selected to other programs (the X primary selection); with drag
            // and drop off, all else it does is call up an on-screen keyboard.
            e->accept();
            if (qApp->autoSipEnabled() && rect().contains(e->position().toPoint()))
                QGuiApplication::inputMethod()->show();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
        noteOffered();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton || !owner_->isEnabled()) return;
        QLineEdit::mouseDoubleClickEvent(e);
        // A number is one word: its "," and "/" do not cut it into parts.
        if (owner_->keyboardType() == KeyboardType::NumberPad) selectAll();
    }
    void focusOutEvent(QFocusEvent* e) override {
        // Editing ends only when the app says so, not when the window loses focus.
        QLineEdit::focusOutEvent(e);
    }

private:
    // Qt offers other programs the selection whenever it takes a key or ends a
    // mouse selection, in a field shown in clear; the field keeps a note of it.
    void keyToQt(QKeyEvent* e) {
        QLineEdit::keyPressEvent(e);
        if (e->isAccepted()) noteOffered();
    }
    void noteOffered() {
        if (echoMode() == QLineEdit::Normal && hasSelectedText()) owner_->offered_ = selectedText();
    }

    // A caret key in a secret field. Some keys Qt takes leave the selection
    // as it was (Ctrl+Up and Ctrl+Down ask for a completion the field has
    // none of), and Qt would then offer it. So Qt gets the key only with
    // nothing selected and without Shift, and the selection is kept here,
    // where nothing is offered. A key with Shift draws it again from its
    // anchor to where the caret went. A key without Shift is first tried on
    // a masked copy of the editor, which offers nothing: where the copy keeps
    // its selection so does the field; a step to the previous or next
    // character puts the caret where the copy's went (its start or end on
    // most desktops); any other move is made on the text itself. So the
    // caret and the selection end as in a field shown in clear.
    void moveWithinSecret(QKeyEvent* e) {
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        const bool selected = hasSelectedText();
        const int start = selectionStart(), end = selectionEnd(), caret = cursorPosition();
        const int anchor = !selected ? caret : caret == start ? end : start;
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                        quint16(e->count()));
        if (selected && !extend) {
            QLineEdit masked;
            masked.setEchoMode(QLineEdit::Password);
            masked.setText(text());
            masked.setLayoutDirection(layoutDirection());
            masked.setCursorMoveStyle(cursorMoveStyle());
            masked.setSelection(anchor, caret - anchor);
            QKeyEvent copy(plain.type(), plain.key(), plain.modifiers(), plain.text(), plain.isAutoRepeat(),
                           quint16(plain.count()));
            QApplication::sendEvent(&masked, &copy);
            if (masked.hasSelectedText()) return;
            if (plain.matches(QKeySequence::MoveToPreviousChar) || plain.matches(QKeySequence::MoveToNextChar)) {
                deselect();
                setCursorPosition(masked.cursorPosition());
                return;
            }
        }
        deselect();
        keyToQt(&plain);
        if (extend) setSelection(anchor, cursorPosition() - anchor);
    }

    TextField* owner_;
};

namespace {

// Counts the fields' leavings, so a screen knows which of its fields was left last.
quint64 leaveCount = 0;

// The ink of `text` drawn in `font`: its top and bottom relative to the
// baseline (negative above it), fallback fonts included. Empty text: none.
std::optional<QPair<double, double>> inkAroundBaseline(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return std::nullopt;
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    double top = 0, bottom = 0;
    bool any = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
            const QRectF ink = raw.boundingRect(glyphs[i]).translated(0, at[i].y() - line.ascent());
            if (ink.isEmpty()) continue;
            top = any ? std::min(top, ink.top()) : ink.top();
            bottom = any ? std::max(bottom, ink.bottom()) : ink.bottom();
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return QPair<double, double>(top, bottom);
}

// What the field's ink is measured on: the mask character of a masked field;
// else a sample of the kind of text it holds (Persian words, Persian digits or
// Latin text), so the text does not jump as each character comes.
QString inkSample(const QString& text) {
    bool arabic = false, words = false;
    for (QChar c : text) {
        if (c.script() != QChar::Script_Arabic) continue;
        arabic = true;
        words = words || c.isLetter();
    }
    if (words) return QStringLiteral("کلید تبادل پیام");
    if (arabic) return QStringLiteral("۰۱۲۳۴۵۶۷۸۹");
    return QStringLiteral("0123456789");
}

}  // namespace

TextField::TextField(const QRectF& frame) : Control(frame), editor_(new TextFieldEditor(this)) {
    editor_->setFont(Font::systemFontOfSize(17));
    textColor_ = editor_->palette().color(QPalette::Text);
    setTextAlignment(0);
    // The text's ink is centred anew whenever it may change script.
    connect(editor_, &QLineEdit::textChanged, this, [this] { centreText(); });
    placeEditor();
}

TextField::~TextField() {
    // No delegate calls from here: the screen may be half destroyed.
    if (editing_ && View::currentFirstResponder() == this) setFirstResponderView(nullptr);
}

QLineEdit* TextField::editor() const {
    return editor_;
}

QString TextField::text() const {
    return editor_->text();
}
void TextField::setText(const QString& text) {
    editor_->setText(text);
}
QFont TextField::font() const {
    return editor_->font();
}
void TextField::setFont(const QFont& font) {
    editor_->setFont(font);
    centreText();
}

void TextField::setTextColor(const QColor& color) {
    textColor_ = color;
    applyLook();
}

void TextField::applyLook() {
    // Disabled: the desktop's greyed box and greyed text, still readable.
    // A field only a picker fills stays enabled and keeps its look.
    const bool enabled = isEnabled();
    QPalette p = editor_->palette();
    p.setColor(QPalette::Text, enabled ? textColor_ : QColor(0x70, 0x70, 0x70));
    editor_->setPalette(p);
    if (enabled)
        setBackgroundColor(border_ == 0 ? QColor(Qt::transparent) : QColor(Qt::white));
    else
        setBackgroundColor(QColor(0x9A, 0x9A, 0x9A, 0x90));
    setCornerRadius(border_ == 0 && enabled ? 0 : 5);
    update();
}

void TextField::setTextAlignment(qint64 alignment) {
    alignment_ = static_cast<int>(alignment);
    // Vertically the text is placed by centreText(), from the top.
    Qt::Alignment a = Qt::AlignAbsolute | Qt::AlignTop;
    a |= alignment_ == 1 ? Qt::AlignHCenter : alignment_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
    editor_->setAlignment(a);
}

QString TextField::placeholder() const {
    return editor_->placeholderText();
}
void TextField::setPlaceholder(const QString& placeholder) {
    editor_->setPlaceholderText(placeholder);
}

void TextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    editor_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    // The echo mode sets or clears Qt's own hints: a secret keeps them.
    applySecretHints();
    centreText();
}

QChar TextField::maskCharacter() const {
    return QChar(char16_t(editor_->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, editor_)));
}

void TextField::setSecret(bool secret) {
    secret_ = secret;
    applySecretHints();
}

// Qt asks the input method not to learn, predict or capitalise only a masked
// field's text (the password echo mode's hints), and takes that back when the
// field shows its text again. A secret shown in clear asks the same; a field
// that holds no secret any more asks none of it.
void TextField::applySecretHints() {
    constexpr Qt::InputMethodHints kSecretHints =
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    const Qt::InputMethodHints hints = editor_->inputMethodHints();
    editor_->setInputMethodHints(isSecret() ? hints | kSecretHints : hints & ~kSecretHints);
}

void TextField::setEnabled(bool enabled) {
    // A disabled field is drawn as it was (its text must stay readable), but
    // a click gives its editor no keyboard focus, so no caret shows there and
    // the focus stays where it was. Its editing, if any, ends.
    if (!enabled) resignFirstResponder();
    Control::setEnabled(enabled);
    applyLook();
    editor_->setFocusPolicy(enabled ? Qt::ClickFocus : Qt::NoFocus);
    editor_->setCursor(enabled ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (!enabled && editor_->hasFocus()) editor_->clearFocus();
}

void TextField::setBorderStyle(int style) {
    border_ = style;
    // Style 0 draws nothing; any other style a thin rounded frame, like the phone's.
    applyLook();
}

void TextField::resizeEvent(QResizeEvent* event) {
    Control::resizeEvent(event);
    placeEditor();
}

void TextField::showEvent(QShowEvent* event) {
    Control::showEvent(event);
    if (editing_ && View::currentFirstResponder() == this && !editor_->hasFocus())
        editor_->setFocus(Qt::OtherFocusReason);
}

void TextField::placeEditor() {
    editor_->setGeometry(rect().adjusted(border_ ? 4 : 0, 0, border_ ? -4 : 0, 0));
    centreText();
}

void TextField::centreText() {
    // The editor would centre the font's line box, and a Persian font's box
    // is tall and deep, so its glyphs sat high. Instead the glyphs' own ink
    // is centred, with the baseline put where the ink's middle meets the
    // field's middle. The editor, aligned to the top, puts the baseline one
    // point plus the font's ascent below its top margin.
    const QString sample = secure_ ? QString(maskCharacter()) : inkSample(editor_->text());
    const QFont font = editor_->font();
    const auto ink = inkAroundBaseline(sample, font);
    if (!ink) return;
    constexpr int kEditorTopInset = 1;
    const double baseline = editor_->height() / 2.0 - (ink->first + ink->second) / 2.0;
    const int top = std::max(0, int(std::lround(baseline - kEditorTopInset - QFontMetrics(font).ascent())));
    const QMargins m = editor_->textMargins();
    if (m.top() != top || m.bottom() != 0) editor_->setTextMargins(m.left(), top, m.right(), 0);
}

bool TextField::becomeFirstResponder() {
    if (editing_) return true;
    if (!isEnabled()) return false;
    if (delegate_ && !delegate_->textFieldShouldBeginEditing(this)) return false;
    // The old field's editing ends before this one's begins.
    if (View* current = View::currentFirstResponder()) {
        if (current != this && !current->resignFirstResponder()) return false;
    }
    QPointer<TextField> self(this);
    editing_ = true;
    repeatsStop_ = false;
    setFirstResponderView(this);
    editor_->setFocus(Qt::OtherFocusReason);
    if (delegate_) delegate_->textFieldDidBeginEditing(this);
    if (self) sendActionsForControlEvents(ControlEvent::EditingDidBegin);
    return true;
}

bool TextField::becomeFirstResponderSelected() {
    if (!becomeFirstResponder()) return false;
    editor_->selectAll();
    return true;
}

bool TextField::advanceFocusTo(TextField* next, bool carriedKey) {
    if (!next) return false;
    if (carriedKey) {
        if (!next->becomeFirstResponder()) return false;
        next->editor_->end(false);
        next->tabStays_ = false;
    } else {
        if (!next->becomeFirstResponderSelected()) return false;
        next->tabStays_ = true;
    }
    next->repeatsStop_ = true;
    return true;
}

bool TextField::isReachable() const {
    const QWidget* top = window();
    return top && isVisibleTo(top) && isEnabled() && isUserInteractionEnabled() && effectiveAlpha() >= 0.01;
}

bool TextField::resignFirstResponder() {
    tabStays_ = false;
    repeatsStop_ = false;
    if (!editing_) return true;
    editing_ = false;
    leftAt_ = ++leaveCount;
    if (View::currentFirstResponder() == this) setFirstResponderView(nullptr);
    editor_->clearFocus();
    editor_->deselect();
    QPointer<TextField> self(this);
    if (delegate_) delegate_->textFieldDidEndEditing(this);
    if (self) sendActionsForControlEvents(ControlEvent::EditingDidEnd);
    return true;
}

QList<TextField*> TextField::tabWalk() const {
    QWidget* top = window();
    auto shown = [this, top](const TextField* f) {
        // A field a click cannot reach (one that only shows a pick) is not
        // reached by Tab either: typing there would bypass the picker.
        return f == this || (f && f->window() == top && f->isReachable());
    };
    QList<TextField*> fields;
    const QList<TextField*> declared = delegate_ ? delegate_->tabOrder(this) : QList<TextField*>();
    if (declared.contains(this)) {
        // The screen's own order, such as a number split over several fields
        // walked in the order its digits are typed.
        for (TextField* f : declared)
            if (shown(f) && !fields.contains(f)) fields.append(f);
    } else {
        for (TextField* f : top->findChildren<TextField*>())
            if (shown(f)) fields.append(f);
        // The screen's reading order: top to bottom, and right to left along a row.
        auto place = [top](const TextField* f) { return f->mapTo(top, QPoint(0, 0)); };
        std::stable_sort(fields.begin(), fields.end(), [&](const TextField* a, const TextField* b) {
            const QPoint pa = place(a), pb = place(b);
            if (pa.y() != pb.y()) return pa.y() < pb.y();
            return pa.x() + a->width() > pb.x() + b->width();
        });
    }
    return fields;
}

bool TextField::focusNextField(bool forward) {
    const QList<TextField*> fields = tabWalk();
    const qsizetype at = fields.indexOf(this);
    if (fields.size() < 2 || at < 0) return false;
    const qsizetype n = fields.size();
    TextField* next = fields.at((at + (forward ? 1 : n - 1)) % n);
    return next->becomeFirstResponderSelected();
}

bool TextField::tabWithoutEditing(QWidget* screen, bool forward) {
    if (!screen) return false;
    const QList<TextField*> fields = screen->findChildren<TextField*>();
    if (auto* editing = qobject_cast<TextField*>(View::currentFirstResponder());
        editing && fields.contains(editing))
        return editing->focusNextField(forward);
    TextField* left = nullptr;
    for (TextField* f : fields)
        if (f->leftAt_ > 0 && (!left || f->leftAt_ > left->leftAt_)) left = f;
    if (left) {
        if (left->focusNextField(forward)) return true;
        // The only field the screen has: Tab comes back to it.
        return left->isReachable() && left->becomeFirstResponderSelected();
    }
    // No field left yet: the first of the form's order. A field the screen
    // declared an order for starts that order; else the reading order's first.
    for (TextField* f : fields) {
        if (!f->isReachable()) continue;
        const QList<TextField*> walk = f->tabWalk();
        for (TextField* first : walk)
            if (first->isReachable()) return first->becomeFirstResponderSelected();
    }
    return false;
}

void TextField::forgetLeftFields(QWidget* screen) {
    if (!screen) return;
    for (TextField* f : screen->findChildren<TextField*>()) f->leftAt_ = 0;
}

bool TextField::applyChange(TextRange range, const QString& replacement) {
    // The first Tab after the form's own move stays only until the customer
    // changes the field: a key or paste the filter refuses, or one that
    // leaves the text as it was, keeps it.
    QPointer<TextField> self(this);
    const QString was = text();
    const bool selected = editor_->hasSelectedText();
    const bool applied = filterChange(range, replacement);
    if (self && (text() != was || (selected && !editor_->hasSelectedText()))) tabStays_ = false;
    return applied;
}

bool TextField::filterChange(TextRange range, const QString& replacement) {
    // The number pad's digits: Latin and Persian. Other scripts' digits
    // (Arabic-Indic, say) are refused, as the forms' own checks refuse them.
    // A paste into a plain number field goes to the delegate first, which may
    // read a number written with separators; the field itself never takes
    // anything but digits.
    const bool padDigits = keyboard_ != KeyboardType::NumberPad ||
                           std::all_of(replacement.begin(), replacement.end(), [](QChar c) {
                               const char16_t u = c.unicode();
                               return (u >= u'0' && u <= u'9') || (u >= u'\u06F0' && u <= u'\u06F9');
                           });
    // A secret's paste is never read as a written number: it is what its keys
    // would take or nothing, and refused silently, as a password's always was.
    const bool delegateReads = range.cause == TextRange::Cause::Paste && !isSecret() && delegate_;
    if (!padDigits && !delegateReads) {
        if (!isSecret()) refuseEdit();
        return false;
    }
    const QString before = text();
    range.location = std::clamp(range.location, 0, int(before.size()));
    range.length = std::clamp(range.length, 0, int(before.size()) - range.location);
    QPointer<TextField> self(this);
    if (delegate_ && !delegate_->shouldChangeCharactersInRange(this, range, replacement)) return false;
    if (!self) return false;
    if (!padDigits) {
        refuseEdit();
        return false;
    }
    // The filter answered yes: apply the change to the text as it now stands.
    QString now = text();
    const int loc = std::min(range.location, int(now.size()));
    const int len = std::min(range.length, int(now.size()) - loc);
    now.replace(loc, len, replacement);
    editor_->setText(now);
    editor_->setCursorPosition(loc + replacement.size());
    sendActionsForControlEvents(ControlEvent::EditingChanged);
    return true;
}

void TextField::insertText(const QString& text) {
    insert(text, TextRange::Cause::Key);
}

void TextField::insert(const QString& text, TextRange::Cause cause) {
    if (text.isEmpty()) return;
    TextRange r;
    r.cause = cause;
    r.repeated = keyRepeats_ && cause == TextRange::Cause::Key;
    if (editor_->hasSelectedText()) {
        r.location = editor_->selectionStart();
        r.length = editor_->selectionLength();
        r.selected = true;
    } else {
        r.location = editor_->cursorPosition();
    }
    applyChange(r, text);
}

void TextField::deleteBackward() {
    TextRange r;
    r.cause = TextRange::Cause::Backspace;
    r.repeated = keyRepeats_;
    if (editor_->hasSelectedText()) {
        r.location = editor_->selectionStart();
        r.length = editor_->selectionLength();
        r.selected = true;
    } else {
        const int c = editor_->cursorPosition();
        if (c <= 0) return;
        const QString t = text();
        const bool pair = c >= 2 && t.at(c - 1).isLowSurrogate() && t.at(c - 2).isHighSurrogate();
        r.length = pair ? 2 : 1;
        r.location = c - r.length;
    }
    applyChange(r, QString());
}

void TextField::deleteForward() {
    TextRange r;
    r.cause = TextRange::Cause::Delete;
    r.repeated = keyRepeats_;
    if (editor_->hasSelectedText()) {
        r.location = editor_->selectionStart();
        r.length = editor_->selectionLength();
        r.selected = true;
    } else {
        const int c = editor_->cursorPosition();
        const QString t = text();
        if (c >= t.size()) return;
        const bool pair = c + 1 < t.size() && t.at(c).isHighSurrogate() && t.at(c + 1).isLowSurrogate();
        r.location = c;
        r.length = pair ? 2 : 1;
    }
    applyChange(r, QString());
}

void TextField::paste(const QString& text) {
    QPointer<TextField> self(this);
    editRefused_ = false;
    insert(text, TextRange::Cause::Paste);
    if (!self) return;
    const bool refused = editRefused_;
    editRefused_ = false;
    if (refused && delegate_) delegate_->textFieldDidRefusePaste(this);
}

void TextField::pressReturn() {
    QPointer<TextField> self(this);
    if (delegate_) delegate_->textFieldShouldReturn(this);
    if (self) sendActionsForControlEvents(ControlEvent::EditingDidEndOnExit);
}

int TextField::cursorPosition() const {
    return editor_->cursorPosition();
}
void TextField::setCursorPosition(int position) {
    editor_->setCursorPosition(position);
}
void TextField::setSelection(int start, int length) {
    editor_->setSelection(start, length);
}

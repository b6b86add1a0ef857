#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include "platform/ui/Control.h"

class QLineEdit;
class TextField;

// A range of UTF-16 units in a text, as the change filter sees it.
// `selected`: the range is what the customer selected, which the edit replaces
// (or a deletion removes); otherwise it is where the caret stands, and a
// deletion's range is the character beside it.
struct TextRange {
    int location = 0;
    int length = 0;
    bool selected = false;
    // What made the edit: a key (or an input-method commit), a paste, or a
    // deletion before or after the caret. A paste may be read as its number's
    // written form; a key never is.
    enum class Cause { Key, Paste, Backspace, Delete };
    Cause cause = Cause::Key;
    // A key's edit only: the key is held down and this is one of its repeats.
    // A form that carries a key into the next field carries no repeat.
    bool repeated = false;
};

// What a screen hears from its text fields. Every change the user makes (a
// key, a paste, a deletion) is first offered to the change filter; the text is
// changed only when it answers true. Setting the text in code is not filtered.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField*) { return true; }
    virtual void textFieldDidBeginEditing(TextField*) {}
    virtual void textFieldDidEndEditing(TextField*) {}
    virtual bool textFieldShouldReturn(TextField*) { return true; }
    virtual bool shouldChangeCharactersInRange(TextField*, TextRange, const QString& replacement) {
        Q_UNUSED(replacement);
        return true;
    }
    // A paste was refused (TextField::refuseEdit, or a number-pad field's own
    // check): the customer is told, once per paste.
    virtual void textFieldDidRefusePaste(TextField*) {}
    // The fields Tab walks from `field`, in order, where the screen has
    // declared one that holds it; empty for the window's reading order.
    virtual QList<TextField*> tabOrder(const TextField* field) const {
        Q_UNUSED(field);
        return {};
    }
};

// Keyboard kinds and return keys, numbered as the screens number them.
namespace KeyboardType {
constexpr int Default = 0;
constexpr int NumberPad = 4;
}  // namespace KeyboardType

// A one-line text field. It becomes the first responder when tapped or asked;
// making another field first responder ends this one's editing first. Enter
// acts as the return key; Tab and Shift+Tab move to the next and the previous
// field, around at the ends: along the order the delegate declares for the
// field, else in the window's reading order (top to bottom, right to left).
// A field reached by Tab, Shift+Tab, Enter or the form's own move has its
// whole text selected, so the next key replaces it; a click places the caret.
// A number-pad field takes only digits from the keys (a desktop keyboard has
// more keys than the phone's pad); a paste into it is its delegate's to read,
// and a double-click selects its whole number.
// Undo, drag and drop and the context menu are off, so no change bypasses the
// filter.
// A secret field (a password, a PIN, a CVV2, a key; every masked field is
// one) keeps its text inside the app: no key copies or cuts it, and its
// selection is never offered to other programs as the window system's primary
// selection. It can still be selected, for the next key or paste to replace.
// A paste into it is taken as it stands or not at all: never read through
// separators, and refused without a word. Masked or shown in clear, it asks
// the input method to treat its text as sensitive: no prediction, no history,
// no capitals put in.
class TextField : public Control {
    Q_OBJECT
public:
    explicit TextField(const QRectF& frame = QRectF());
    ~TextField() override;

    QString text() const;
    void setText(const QString& text);
    QFont font() const;
    void setFont(const QFont& font);
    void setTextColor(const QColor& color);
    int textAlignment() const { return alignment_; }
    void setTextAlignment(qint64 alignment);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    // The dot a masked field draws for each character it holds.
    QChar maskCharacter() const;
    // Masked or shown in clear, a field holding a secret; a masked field always is.
    bool isSecret() const { return secret_ || secure_; }
    void setSecret(bool secret);
    // What the field last offered other programs as the primary selection
    // (X11): the text still selected when Qt had taken a key or ended a mouse
    // selection in a field shown in clear; empty while it offered none. Where
    // the window system has no primary selection, what it would have offered.
    QString offeredSelection() const { return offered_; }
    int keyboardType() const { return keyboard_; }
    void setKeyboardType(int type) { keyboard_ = type; }
    int returnKeyType() const { return returnKey_; }
    void setReturnKeyType(int type) { returnKey_ = type; }
    int autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(int type) { autocorrection_ = type; }
    int borderStyle() const { return border_; }
    void setBorderStyle(int style);
    void setContentVerticalAlignment(int a) { vAlign_ = a; }
    void setContentHorizontalAlignment(int a) { hAlign_ = a; }
    int contentVerticalAlignment() const { return vAlign_; }
    int contentHorizontalAlignment() const { return hAlign_; }

    TextFieldDelegate* delegate() const { return delegate_; }
    // Not owned; the delegate (the screen) outlives its fields.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFirstResponder() const override { return editing_; }
    bool isEditing() const { return editing_; }

    // What the keyboard does, each through the change filter.
    void insertText(const QString& text);  // at the caret, replacing a selection
    void deleteBackward();
    void deleteForward();
    void paste(const QString& text);
    void pressReturn();
    // Tab and Shift+Tab: the next (or previous) shown field takes the editing,
    // along the delegate's declared order when it has one for this field, else
    // the window's reading order. Answers whether one did.
    bool focusNextField(bool forward);
    // Tab and Shift+Tab while no field of `screen` (a screen's view) takes
    // the keys, as after Enter left one: the field after (before) the one of
    // the screen left last, along the same order as focusNextField; when none
    // was left since the screen was shown, the first of that order. Answers
    // whether a field took the editing.
    static bool tabWithoutEditing(QWidget* screen, bool forward);
    // The screen is shown anew: none of its fields counts as left.
    static void forgetLeftFields(QWidget* screen);
    // Takes the editing with the whole text selected, as a field does when
    // Tab, Enter or the form's own move reaches it.
    bool becomeFirstResponderSelected();
    // The form's own forward move from this field to `next` (a full group, a
    // date's last digit). The first Tab pressed in `next` stays in it: the
    // form already made the move the customer's Tab asks for. That holds
    // until a key or paste changes `next`, a click there, or the editing
    // leaves it; a key or paste refused or changing nothing (Ctrl+Z, a letter
    // in a digit field) keeps it. `carriedKey`: the key that filled this
    // field was put into `next` and counts as a key typed there (the caret
    // then follows it, nothing selected, and Tab moves on). Either way the
    // repeats of a key held down (auto-repeat) do nothing in `next` until a
    // key is pressed anew.
    bool advanceFocusTo(TextField* next, bool carriedKey = false);
    // Whether a click can reach the field: shown in its window, enabled,
    // taking clicks and not transparent. Tab and Enter go only to such a field.
    bool isReachable() const;
    // Called by the delegate while it answers the change filter: the edit is
    // refused. When the edit is a paste, the delegate is told once it returns.
    void refuseEdit() { editRefused_ = true; }
    int cursorPosition() const;
    void setCursorPosition(int position);
    void setSelection(int start, int length);

    QLineEdit* editor() const;

    // A disabled field is drawn greyed (its text still readable) and takes
    // neither the editing nor the keyboard focus; a tap on it changes nothing.
    // Code may still set its text.
    void setEnabled(bool enabled) override;

private:
    bool applyChange(TextRange range, const QString& replacement);
    bool filterChange(TextRange range, const QString& replacement);
    // The fields Tab walks from this one, in order, this one included.
    QList<TextField*> tabWalk() const;
    void insert(const QString& text, TextRange::Cause cause);
    void placeEditor();
    void centreText();
    void applyLook();
    void applySecretHints();
    friend class TextFieldEditor;
    QLineEdit* editor_;
    TextFieldDelegate* delegate_ = nullptr;
    int alignment_ = 0;
    bool secure_ = false;
    bool secret_ = false;
    int keyboard_ = KeyboardType::Default;
    int returnKey_ = 0;
    int autocorrection_ = 0;
    int border_ = 0;
    int vAlign_ = 0, hAlign_ = 0;
    bool editing_ = false;
    bool tabStays_ = false;     // the form's own move just brought the editing here
    bool repeatsStop_ = false;  // ... so a held key's repeats do nothing here
    QString offered_;           // see offeredSelection()
    bool keyRepeats_ = false;   // the key being handled is a held key's repeat
    quint64 leftAt_ = 0;        // when the editing last left this field (0: not since shown)
    bool editRefused_ = false;  // set by refuseEdit during one edit
    QColor textColor_ = Qt::black;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A field that took the editing before its screen was in the window gets
    // the keyboard's focus once it shows.
    void showEvent(QShowEvent* event) override;
};

#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

class AccountListViewController;
class ArchiveViewController;
class Button;
class Control;
class FavoritesAccountViewController;
class HelpViewController;
class MBProgressHUD;
class MessageViewController;
class TapGestureRecognizer;
class View;

// A form field's rule: what it holds and how long it may be. The screen's filter
// applies it to the text an edit would leave, so a paste, an input-method commit or a
// replaced selection is held to it as a single key is; an edit whose result
// breaks it is refused whole and the field stays as it was. An edit over a
// selection replaces it; with nothing selected, a digit kind's key or paste
// goes to the end of the text, as on the phone's number pad. A paste into a
// Digits, Amount or Date field is read as the number's written form
// (PastedNumber) before the rule holds it; a refused paste is told in an alert.
// A secret field's paste (TextField::isSecret, and the Secret kind) is never
// read so: it is taken as it stands or refused, silently.
// A date is never cut anew: an edit over part of it retypes the whole date.
struct EntryRule {
    enum class Kind {
        Digits,  // Latin or Persian digits, shown in Persian
        Amount,  // digits grouped by "," as they are typed (AmountEntry)
        Date,    // six digits shown as yy/mm/dd
        Secret,  // digits kept as typed (the field masks them)
        Text,    // any characters, placed by the field itself where the edit is
    };
    Kind kind = Kind::Digits;
    int maxLength = -1;    // the most characters (digits for Amount and Date); -1: no limit
    int exactLength = -1;  // the length a send needs, where the form has one (checked at send)
    // For a field without a typing limit: the longest entry its form's check
    // lets through, which the field is sized to show whole.
    int longest = -1;
    // Digits of an IBAN: a paste may begin with the "IR" it is written with.
    bool ibanPrefix = false;
};

// The base of every screen: the full-screen background, the header of three
// buttons (sound, help, messages), the notice page (`message`), the help page,
// the account and favourites pickers, the keyboard handling and the way
// screens open and close each other (one stack; "present" is a push with the
// curl, "dismiss" a pop), and the field rules its forms declare (EntryRule).
//
// Children (notice page, help page, archive screen, pickers) are made on first
// use with this screen as their QObject parent, kept and reused. The notice
// page and the pickers get this screen's view bounds once, when made; the help
// page and the archive screen each time they are opened.
//
// Threads: every method here is for the main thread, except those marked
// "any thread", which a send running under the progress overlay may call: they
// hand their work to the main thread (in call order) and do nothing when the
// screen is gone by then.
class BaseViewController : public ViewController, public TextFieldDelegate {
    Q_OBJECT
public:
    explicit BaseViewController(QObject* parent = nullptr);
    ~BaseViewController() override;

    // ---- Life cycle ------------------------------------------------------------
    // Subclasses call these first (registration and activation do not call
    // viewWillAppear, so their header is not refreshed).
    // viewDidLoad: background "background" over the view's bounds, a tap
    // anywhere but on a button closes the keyboard, the header (message button
    // hidden), and the keyboard closes when the app goes to the background.
    void viewDidLoad() override;
    // Sound button image from "sound", message button shown exactly when
    // "MESSAGE" is "YES".
    void viewWillAppear(bool animated) override;
    // dismissKeyboard; a screen closed (off its stack) forgets which field
    // was left last (see TextField::tabWithoutEditing).
    void viewWillDisappear(bool animated) override;
    void handleEnteredBackground();  // dismissKeyboard
    bool shouldAutorotateToInterfaceOrientation(int orientation) const { return orientation == 1; }
    bool prefersStatusBarHidden() const { return true; }

    // ---- Header ----------------------------------------------------------------
    Button* btnSound() const { return btnSound_; }      // tag -1
    Button* btnHelp() const { return btnHelp_; }        // tag -2
    Button* btnMessage() const { return btnMessage_; }  // tag -3, hidden unless a reply waits
    // -3 archive, -2 help, -1 sound toggle; any other tag nothing.
    void buttonClicked(Button* sender);
    // "sound" "off" or "" → "on"; anything else, absence included → "off".
    void changeSoundStatus();
    void setSoundButonImage();
    void messageButtonVisibility();
    // When the message button shows: "MESSAGE" = "NO" and the button hides;
    // then the archive screen (made once, sized each time) is pushed.
    void archive();
    // The help page (made once, sized each time) with strHelpMessage, pushed.
    void help();
    // Any thread: unhides the message button (after a send the gateway took).
    void showMessageButton();

    QString strHelpMessage() const { return strHelpMessage_; }
    void setStrHelpMessage(const QString& text) { strHelpMessage_ = text; }

    // A form sets it when it shows a validation message, so it keeps its
    // fields when it appears again; the form's viewWillAppear resets it.
    bool ValidationError() const { return validationError_; }
    void setValidationError(bool value) { validationError_ = value; }
    // Set and cleared by the bill payment form around the barcode reader.
    bool backFromBarcode() const { return backFromBarcode_; }
    void setBackFromBarcode(bool value) { backFromBarcode_ = value; }

    // ---- Notice page and pickers ----------------------------------------------
    // Any thread: the notice page (made once per screen) shows `text`, pushed.
    void message(const QString& text);
    // Reloads the account lists; none → the accounts-missing notice; else the
    // account picker (made once per screen) gets `cmd`, `destination` and
    // `removeAccount` ("" for none) and is pushed.
    void getAccountList(int cmd, bool destination, const QString& removeAccount);
    // Reloads the account lists and answers whether none is stored.
    bool isAccountsEmpty();
    // Kinds 1 accounts, 2 cards, 3 IBANs (favourites table), 4 secondary
    // accounts of card `pan`. None stored → favoritesMessageShown YES and the
    // kind's notice; any other kind → the flag only. Otherwise the favourites
    // picker (made once per screen through FeatureRegistry) is prepared and pushed.
    void favoriteAccount(bool selectable, int type, const QString& pan);
    // The notice each kind shows when it has nothing stored; "" for other kinds.
    static QString favoritesEmptyNotice(int type);

    // The kept children (nullptr until first made).
    AccountListViewController* accountListViewController() const;
    // The favourites picker is a feature screen; forms cast it to its class.
    ViewController* favoritesAccountViewController() const;
    MessageViewController* messageViewController() const;
    HelpViewController* helpViewController() const;
    ArchiveViewController* archiveViewController() const;

    // ---- Navigation ------------------------------------------------------------
    // Push with the curl (the flag is not used).
    void presentModalViewController(ViewController* controller, bool animated);
    // Pop with the curl (the flag is not used).
    void dismissModalViewControllerAnimated(bool animated);
    // Any thread: push / pop with the curl on this screen's stack. A screen
    // to push is made on the main thread (from a send: inside onMain).
    void pushForm(ViewController* controller);
    void popForm();
    // A truly modal screen over the window (contacts picker, barcode reader).
    void presentModal(ViewController* controller);
    // Closes this screen (a pop). Forms override it to empty their fields
    // first; from a send thread use onMain([this] { back(); }).
    virtual void back();

    // Any thread: runs `work` on the main thread (at once when already there),
    // skipped when this screen is gone by then.
    void onMain(std::function<void()> work);
    // The send pattern's overlay: a progress overlay over this view in the
    // app's colour, running `work` on its own thread and hiding when it returns.
    MBProgressHUD* showProgress(std::function<void()> work);

    // ---- Field rules --------------------------------------------------------------------
    // A form declares each field's rule once; the screen's filter
    // (shouldChangeCharactersInRange) then holds every edit of that field to it.
    // It also steps the field's font down until its longest entry (the typing
    // limit, else `longest`) fits the field's width.
    void setEntryRule(TextField* field, EntryRule rule);
    // A date field: six digits shown as yy/mm/dd (the Date rule, six digits
    // needed at send). Once an edit leaves the date whole the focus moves on to
    // `next`, when there is one.
    void setDateEntry(TextField* field, TextField* next = nullptr);
    // The rule of a field; nullptr for a field without one.
    const EntryRule* entryRule(const TextField* field) const;
    // The text an insertion leaves in `field` under `rule`: over a selected
    // range, the field's text as shown with the range replaced; with nothing
    // selected, the replacement appended at the end (wherever the caret is),
    // as the phone's number pad does; then, for the digit kinds, separators
    // dropped and digits in Latin form. A paste into a Digits, Amount or Date
    // field is first read as written (PastedNumber). Over a selection that is
    // not the whole of a date, the replacement starts the date anew. For
    // Text, the range is replaced where it is. No value when the replacement
    // holds a character the kind does not take, or the result is longer than
    // the rule allows.
    static std::optional<QString> composedEntry(const TextField* field, TextRange range,
                                                const QString& replacement, const EntryRule& rule);
    // A rule of the screen's own on top of the field's (the 16 digits of a
    // number beginning 601947, say): `composed` is what the field would hold,
    // in Latin digits. The field's rule holds first.
    virtual bool acceptsEntry(TextField* field, const QString& composed) const;
    enum class EntryResult {
        NoRule,    // the field has no rule
        Refused,   // the edit broke a rule: the field is as it was
        Applied,   // the rule set the field's new text itself
        LetField,  // the field may apply the edit itself (a deletion, a Text edit)
    };
    // Applies the field's rule to one edit. A deletion is never refused: over
    // a selection it removes the selection (an amount grouped anew, a date
    // emptied unless the whole of it was selected); with nothing selected a
    // grouped amount follows AmountEntry (Backspace drops its last digit,
    // Delete the digit after the caret) and any other field deletes the
    // character itself. A refused edit is reported to the field
    // (TextField::refuseEdit), which tells a refused paste.
    EntryResult applyEntry(TextField* field, TextRange range, const QString& replacement);

    // A field with a rule follows it; any other change is allowed.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    // Called once after each edit of the customer's (a key, a paste, a
    // deletion) has changed a field's text, whether the field's rule set the
    // text or the field applied the edit itself; never for text set in code.
    // Forms override it to keep in step what they show or send beside the
    // field (a bill's amount, a picked account's type).
    virtual void entryEdited(TextField* field);

    // ---- Keyboard --------------------------------------------------------------
    // Screens with fields override it to resign all of them.
    virtual void dismissKeyboard() {}
    // The view tagged field-tag + 1 in the field's superview takes the
    // editing, its text selected, when it is a text field a click can reach
    // (TextField::isReachable: not a field only a picker fills); else the
    // field resigns. Answers false.
    bool textFieldShouldReturn(TextField* field) override;
    // A refused paste: the alert over the form says so; every field stays.
    void textFieldDidRefusePaste(TextField* field) override;
    static QString pasteRefusedNotice();
    // The order Tab and Shift+Tab walk the form's fields, declared once where
    // the form builds them: the order the form is filled, where it differs
    // from reading the screen top to bottom and right to left (a number split
    // over several fields is walked in the order its digits are typed).
    // Enter is not affected. Fields left out keep the reading order.
    void setTabOrder(const QList<TextField*>& fields);
    QList<TextField*> tabOrder(const TextField* field) const override;
    // Beginning and ending an edit do not slide the screen: a desktop window
    // has no on-screen keyboard to clear.
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    // For a field's editing-did-end-on-exit: the sender resigns.
    void exitDoneEditing(Control* sender);
    void txtDidEndOnExit(Control* sender) { exitDoneEditing(sender); }
    // Slides this view up (or back) so a field low on the screen would stay
    // clear of a phone's keyboard, over 0.3 s. The editing calls above no
    // longer use it.
    void animateTextField(TextField* field, bool up);
    // How far: 130 points when the field's bottom lies below two thirds of the
    // view's height, 55 below half, else 0 (both strict).
    static int keyboardSlideDistance(double fieldBottom, double viewHeight);

    // The texts the base shows.
    static QString accountsMissingNotice();

protected:
    // Sets the tag and the action (buttonClicked), adds it to the view.
    Button* addButton(Button* button, int tag);
    // The header row: sound -1, help -2, messages -3 (hidden).
    void createButton();

private:
    Button* btnSound_ = nullptr;
    Button* btnHelp_ = nullptr;
    Button* btnMessage_ = nullptr;
    QString strHelpMessage_;
    bool validationError_ = false;
    bool backFromBarcode_ = false;
    TapGestureRecognizer* tap_ = nullptr;
    // Kept as QObject pointers so this header needs none of the children's.
    QPointer<QObject> helpViewController_;
    QPointer<QObject> archiveViewController_;
    QPointer<QObject> messageViewController_;
    QPointer<QObject> accountListViewController_;
    QPointer<ViewController> favoritesAccountViewController_;
    QHash<const TextField*, EntryRule> entryRules_;
    QHash<const TextField*, QPointer<TextField>> dateNext_;  // where a whole date hands the focus on
    // The fields whose own edits (EditingChanged) reach entryEdited.
    QHash<const TextField*, QPointer<TextField>> heardFields_;
    void hearEdits(TextField* field);
    QList<QPointer<TextField>> tabOrder_;
};

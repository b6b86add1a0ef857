#pragma once
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "messaging/GPRS.h"
#include "shell/BaseViewController.h"
#include "shell/FeatureRegistry.h"

class Button;
class ImageView;
class Label;
class MBProgressHUD;
class TextField;

// The frame every feature screen is built on (menu panels, forms,
// confirmation screens, receipts): the common layout pieces on the design
// grid, the one button action, digit entry, taking back a pick of the account
// picker, and the send path.
//
// The send path keeps widgets on the main thread: a form checks its fields
// and builds its request(s) on the main thread (`passesCheck`, `fieldDigits`,
// `fieldAccountType`), and hands the worker a snapshot of values only. The
// worker (`Progress`, or `ProgressWork` for a form that sends more than one
// request) runs on the overlay's thread: it never reads a field or a flag of
// the screen, and everything it does to the screen (the message button, the
// close) goes through `onMain`.

// How a form takes back a pick of the account picker (see takeAccountPick).
// Declared here so that `{}` can name the frame's own rule in a default argument.
struct FeatureTakeBackRule {
    int emptyTag = -1;              // the tag an emptied field gets
    int resetAccType = -1;          // the picker's accType after a pick was taken
    bool resetDestination = false;  // the picker's Destination goes back to NO
    bool resetClosed = false;       // a pick taken also sets backFromAccountList NO
    // The fields also stay while the screen's ValidationError is set / while
    // favoritesMessageShown is set; the flag is reset to NO afterwards.
    bool keepOnValidationError = false;
    bool keepOnFavoritesMessage = false;
};

class FeatureViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit FeatureViewController(QObject* parent = nullptr);
    ~FeatureViewController() override;

    // The one action of the screen's buttons, switching on the tag; tags a
    // screen does not list do nothing.
    virtual void btnClicked(Button* sender);

    // ---- Layout pieces (grid units) --------------------------------------------------
    // The screen's background picture, centred, added to the view.
    ImageView* addBackground(int width, int height, const QString& imageName);
    // The back/send row: two 82 x 23 buttons from (left, top).
    QList<Button*> createBackSendRow(int left, int top, int backTag, int sendTag);
    // A receipt's back button: one 82 x 23 back button at x 75.
    Button* createReceiptBackButton(int top, int tag = 1);
    // A picker button: 18 x 18, the search images.
    Button* createPickerButton(int left, int top, int tag);
    // A digit field with this screen as its delegate.
    TextField* createDigitField(int left, int top, int width, int height);
    // A label in the screens' font on a clear background (alignment 0 left,
    // 1 centre, 2 right), empty; added to the view.
    Label* createFrameLabel(int left, int top, int width, int height, int fontSize, const QColor& color,
                            qint64 alignment);

    // Opens a child screen kept by this screen: made on first use, sized to
    // this view's bounds, pushed.
    void openChild(QPointer<ViewController>& child,
                   const std::function<ViewController*(QObject* parent)>& make);

    // ---- Screens of other feature areas -------------------------------------------
    // Opens the screen registered under `name` (FeatureRegistry::registerScreen):
    // made on first use with this screen as parent and kept in `kept`, sized
    // to this view's bounds, given `args` by its `open`, pushed. Answers false
    // (nothing happens) when no area registered the name.
    bool openRegisteredScreen(QPointer<ViewController>& kept, const QString& name, const QVariantMap& args);
    // What the kept screen hands back under `key` (its `result`); an invalid
    // QVariant when it was never made or the name is not registered.
    static QVariant registeredScreenResult(const QPointer<ViewController>& kept, const QString& name,
                                           const QString& key);

    // ---- Digit entry ------------------------------------------------------------------
    // A field's Digits rule with `limit` (-1: no limit), for a number-pad field
    // that declared none: a non-empty replacement is refused when it is not
    // all digits (Latin or Persian) or when the text it leaves (composedEntry:
    // over a selection, the selection replaced; else appended at the end) is
    // longer than `limit`; otherwise that text is shown in Persian digits and
    // the change itself refused (already applied). A paste is read as a
    // number written with separators first (composedEntry). A deletion is
    // allowed.
    static bool digitEntry(TextField* field, TextRange range, const QString& replacement, int limit);
    // The length limit of a field, -1 for none; screens override it.
    virtual int digitLimit(TextField* field) const;
    // A field with a rule follows it (BaseViewController's rules); other
    // number-pad fields take digit entry; other fields take any change.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;

    // ---- Taking back a pick of the account picker ---------------------------------
    // Each form states its rule: what an emptied field's tag becomes, how the
    // picker is reset after a pick, and which flags keep the fields besides
    // keepFormOnReturn. The default is the frame's: tag -1, accType -1.
    using TakeBackRule = FeatureTakeBackRule;
    // An emptied field: "" and tag `tag`.
    static void emptyField(TextField* field, int tag = -1);
    static void emptyField(Label* field, int tag = -1);
    // A pick of the account picker as a value.
    struct AccountPick {
        QString number;  // "" when the picker closed without a pick
        int accType = 0;
    };
    // When the picker holds a pick: the pick, and the picker reset (number
    // "", accType rule.resetAccType, Destination NO and backFromAccountList
    // NO when the rule says so). Else no value and the picker as it was.
    std::optional<AccountPick> takePickedAccount(const TakeBackRule& rule = {});
    // When the picker closed itself: its pick (number "" for none), taken as
    // takePickedAccount takes it, Destination NO when the rule says so and
    // backFromAccountList NO. Else no value and the picker as it was.
    std::optional<AccountPick> takeClosedAccountPick(const TakeBackRule& rule = {});
    // Number variant (single-picker forms): a pick goes into `field` (its type
    // as the tag) and the picker's pick is reset (accType to
    // rule.resetAccType, Destination NO when the rule says so); else, unless
    // the form is to be kept (keepFormOnReturn, or the flags the rule names),
    // the field is emptied. Ends with the flags the rule names NO and
    // keepFormOnReturn NO, whatever happened.
    void takeAccountPick(TextField* field, const TakeBackRule& rule = {});
    void takeAccountPick(Label* field, const TakeBackRule& rule = {});
    // Flag variant (forms with several pickers): when the picker closed
    // itself, a pick goes into the field `fieldFor(CMD, Destination)` names
    // and the picker is reset as in the number variant (Destination NO
    // whenever the picker closed, when the rule says so); else `takeOtherPick`
    // (the favourites picker, when the form has one) may take its pick and
    // answers whether it had closed; else, unless the form is to be kept,
    // every field of `fields` is emptied. Ends as the number variant does.
    void takeAccountPickOrKeep(const std::function<TextField*(int cmd, bool destination)>& fieldFor,
                               const QList<TextField*>& fields,
                               const std::function<bool()>& takeOtherPick = {},
                               const TakeBackRule& rule = {});
    // The favourites picker's hand-back (see FeatureRegistry::FavoritesPicker):
    // when it closed itself, its pick (number "" for none), the picker reset;
    // else no value. For takeAccountPickOrKeep's `takeOtherPick`.
    std::optional<FeatureRegistry::FavoritesPick> takeFavoritesPick();
    // Whether the emptying step is skipped under `rule` just now.
    bool keepsFormOnReturn(const TakeBackRule& rule) const;
    // A pick shown in a field: its number as the text, its type as the tag.
    // The customer may type over it: an edit of his makes the field a typed
    // account again (tag 0) until the next pick (see entryEdited).
    void showAccountPick(TextField* field, const QString& number, int accType);
    // After a customer's edit: a field that held a pick holds a typed account.
    void entryEdited(TextField* field) override;

    // ---- Keyboard -----------------------------------------------------------------------
    // Every text field of the screen resigns (forms may narrow it).
    void dismissKeyboard() override;

    // ---- The send path ----------------------------------------------------------------
    struct Request {
        int cmd = 0;       // the request code
        QString text;      // string form; "" for the byte form
        QByteArray bytes;  // byte form

        // Whether the builder made a request at all (an empty one was refused).
        bool built() const { return !text.isEmpty() || !bytes.isEmpty(); }
    };
    // What the customer reads when a request could not be built from the
    // form's values: nothing was sent, and the form keeps its input.
    static QString notBuiltText();
    // A request the builder refused: the notice says so, the form keeps its
    // input (ValidationError, as after a failed check) and nothing is sent. Answers whether `request`
    // was built (true: go on and send it).
    bool checkBuilt(const Request& request);
    // A failed check: its message on the notice page, nothing sent, the
    // screen stays. Answers whether `checkMessage` is "" (all is well).
    bool passesCheck(const QString& checkMessage);
    // The form's check: "" when the form may be sent, else the message of its
    // first failing rule. A form whose check has a name of its own (say
    // isValiData) answers through it; the frame's answers "".
    virtual QString formCheck();
    // passesCheck on the form's check.
    bool passesFormCheck();
    // As passesCheck, with the screen's ValidationError set exactly when
    // `checkMessage` is not "" (so that the form keeps its input on return).
    bool passesFormCheck(const QString& checkMessage);
    // A field's digits in Latin form, left-padded with "0" to `width`.
    static QString fieldDigits(const TextField* field, int width);
    // The account type a field received from the picker, else 0.
    static int fieldAccountType(const TextField* field);
    // The PIN of every request head.
    static QString userPass();

    // How a worker's send reports its outcome.
    enum class SendMode {
        Normal,  // a failure leaves its text in pendingMessage (or an alert)
        Quiet,   // a lookup nobody reads: no alert, pendingMessage as it was,
                 // and the message button untouched
    };
    // Sends the built request under the progress overlay (only when the
    // transfer type is "GPRS"), shows the message button when the gateway
    // took it and closes the screen once it has been sent, whatever the
    // outcome: ProgressWork of sendOnWorker + closeOnMain. A request that was
    // not built is not sent and the form stays (checkBuilt); nullptr then.
    MBProgressHUD* Progress(const Request& request);
    // Runs `work` on the progress overlay's thread; the overlay hides when it
    // returns. `work` holds the values it needs (read and built on the main
    // thread) and uses only sendOnWorker, closeOnMain and onMain on this
    // screen; it may read the store (what an earlier send of it stored),
    // never a widget or a flag of a screen.
    MBProgressHUD* ProgressWork(std::function<void()> work);
    MBProgressHUD* HUD() const;
    // On the worker: sends one request, only when the transfer type is
    // "GPRS"; in Normal mode shows the message button (on the main thread)
    // when the gateway took it. Answers how it went (true when the gateway
    // took it). Requests sent one after the other from one worker leave in
    // that order, each reply handled (stored or held) before the next request
    // leaves. A request that was not built sends nothing and, in Normal mode,
    // shows notBuiltText on the main thread.
    SendResult sendOnWorker(const Request& request, SendMode mode = SendMode::Normal);
    // On the worker: queues back() to the main thread.
    void closeOnMain();
    // The overlay's work of Progress: on the send thread.
    void sendAndClose(const Request& request);

private:
    // The number variant of the take-back, for either kind of text view.
    template <typename Field>
    void takeAccountPickInto(Field* field, const TakeBackRule& rule);

    QPointer<MBProgressHUD> HUD_;
    // The fields a pick has filled, whose tag a customer's edit resets.
    QList<QPointer<TextField>> accountFields_;
};

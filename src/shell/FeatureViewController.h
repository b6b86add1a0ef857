#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "shell/BaseViewController.h"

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
// and builds its request on the main thread (`passesCheck`, `fieldDigits`,
// `fieldAccountType`), then `Progress` sends the built request on the
// overlay's thread and closes the screen, whatever the outcome.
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

    // ---- Digit entry ------------------------------------------------------------------
    // A non-empty replacement is refused when the field already holds `limit`
    // characters (-1: no limit) or is not all digits (Latin or Persian);
    // otherwise it is appended to the end of the text, the whole text shown in
    // Persian digits, and the change itself refused (already applied).
    // A deletion is allowed.
    static bool digitEntry(TextField* field, const QString& replacement, int limit);
    // The length limit of a field, -1 for none; screens override it.
    virtual int digitLimit(TextField* field) const;
    // Digit entry for number-pad fields; other fields take any change.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;

    // ---- Taking back a pick of the account picker ---------------------------------
    // An emptied field: "" and tag -1.
    static void emptyField(TextField* field);
    // Number variant (single-picker forms): a pick goes into `field` (its type
    // as the tag) and the picker's pick is reset; else, unless the form is to
    // be kept, the field is emptied. Ends with keepFormOnReturn NO.
    void takeAccountPick(TextField* field);
    // Flag variant (forms with several pickers): when the picker closed
    // itself, a pick goes into the field `fieldFor(CMD, Destination)` names;
    // else `takeOtherPick` (the favourites picker, when the form has one)
    // may take its pick and answers whether it had closed; else, unless the
    // form is to be kept, every field of `fields` is emptied. Ends with
    // keepFormOnReturn NO.
    void takeAccountPickOrKeep(const std::function<TextField*(int cmd, bool destination)>& fieldFor,
                               const QList<TextField*>& fields,
                               const std::function<bool()>& takeOtherPick = {});

    // ---- The send path ----------------------------------------------------------------
    struct Request {
        int cmd = 0;       // the request code
        QString text;      // string form; "" for the byte form
        QByteArray bytes;  // byte form
    };
    // A failed check: its message on the notice page, nothing sent, the
    // screen stays. Answers whether `checkMessage` is "" (all is well).
    bool passesCheck(const QString& checkMessage);
    // A field's digits in Latin form, left-padded with "0" to `width`.
    static QString fieldDigits(const TextField* field, int width);
    // The account type a field received from the picker, else 0.
    static int fieldAccountType(const TextField* field);
    // The PIN of every request head.
    static QString userPass();
    // Sends the built request under the progress overlay (only when the
    // transfer type is "GPRS"), shows the message button when the gateway
    // took it and closes the screen in every case.
    MBProgressHUD* Progress(const Request& request);
    MBProgressHUD* HUD() const;
    // The overlay's work: on the send thread.
    void sendAndClose(const Request& request);

private:
    QPointer<MBProgressHUD> HUD_;
};

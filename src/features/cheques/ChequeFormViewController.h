#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "features/cheques/ChequeEntry.h"
#include "features/cheques/ChequePanel.h"
#include "shell/FeatureViewController.h"

class Button;
class Label;
class TextField;

// What the cheque forms share: a background panel whose captions name the
// rows, the rows laid over it (fields on the left of each caption, an
// account row with its picker button), the cheque-number typing rules, and
// the way a form keeps its input: a validation message sets ValidationError,
// so coming back from the notice page finds every field as it was typed.
class ChequeFormViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChequeFormViewController(QObject* parent = nullptr);
    ~ChequeFormViewController() override;

    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    void dismissKeyboard() override;

    // Empties every field and account row (tag -1).
    virtual void makeNull();

    const ChequeEntry& entry() const { return entry_; }

protected:
    // The panel (centred on the screen, moved down `paddingTop` points) and
    // the grid rectangle it covers.
    void addPanel(int width, int height, const QString& imageName, double paddingTop = 0);
    const ChequePanel& panel() const { return panel_; }
    int rowTop(int captionY) const { return panel_.rowTop(captionY); }
    int wellLeft() const { return panel_.wellLeft(); }
    int wellWidth() const { return panel_.wellWidth(); }

    // A digit field filling the well of the row at `captionY`.
    TextField* addRowField(int captionY);
    // The two serial parts side by side in the row's well.
    void addSerialRow(int captionY);
    // An account row: the picked number (tag = account type, -1 for none)
    // with its 18 x 18 picker button tagged `pickerTag` at the well's left.
    Label* addAccountRow(int captionY, int pickerTag);
    // A value label in the row's well (confirmation screens).
    Label* addValueRow(int captionY, qint64 alignment = 0, bool wide = false);
    // The back/send row, centred at `captionY` inside the panel.
    void addBackSendRow(int captionY, int backTag, int sendTag);
    // Showing again: unless a help page or a validation message asks to keep
    // the form, it is emptied; both flags are reset.
    void emptyUnlessKept();
    // Showing again: a pick of the account picker goes into `row` (into
    // `destinationRow`, where the form has one, when the picker was opened for
    // the destination); without a pick, `emptyUnlessKept`.
    void takeAccountPickOrEmpty(Label* row, Label* destinationRow = nullptr);
    // The buttons of an account form: 0 back, 1 `send` (the keyboard closed
    // first), 3 the account picker with request 12's list. Answers whether
    // the button was one of them.
    bool accountFormButton(Button* sender, const std::function<void()>& send);
    // A pick of the account picker into `row`; no pick empties it.
    static void takePick(Label* row, const QString& number, int type);
    static void emptyRow(Label* row);
    // The account type a row received from the picker, else 0.
    static int rowAccountType(const Label* row);
    // A row's account in Latin digits, left-padded with "0" to 10.
    static QString rowAccount(const Label* row);
    static QString padded(const QString& latinDigits, int width);

    ChequeEntry entry_;
    QList<TextField*> fields_;
    QList<Label*> accountRows_;

private:
    ChequePanel panel_;
};

#pragma once
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class TextField;

// The first step of a Tavesh transfer (CMD 26) and of a Dexal card transfer
// (CMD 172): source from the account picker, destination typed or picked
// (account picker or favourites), amount and an optional payer id. The menu
// sets CMD before every opening. The destination's account type rides in the
// tag of txtTo: the picker's type for a picked number, 0 for anything typed or
// taken from the favourites. A typed number's type is decided by the prefix
// rules at each send and goes into the request only, never into the tag.
class TransferViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit TransferViewController(QObject* parent = nullptr);
    ~TransferViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;
    void dismissKeyboard() override;
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    int CMD() const { return CMD_; }
    void setCMD(int cmd) { CMD_ = cmd; }

    TextField* txtFrom() const { return txtFrom_; }
    TextField* txtTo() const { return txtTo_; }
    TextField* txtCost() const { return txtCost_; }
    TextField* txtIdentity() const { return txtIdentity_; }
    Button* btnSearchFrom() const { return btnSearchFrom_; }
    Button* btnFavorite() const { return btnFavorite_; }
    Button* btnSearchTo() const { return btnSearchTo_; }

    // The first failing check's message, "" when the form may be sent; sets
    // ValidationError exactly when a message results.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    // Checks, then shows the message or sends with the destination's type of now.
    void transferSend();

    // The checks on plain values (Latin digits), for the form and its tests.
    struct Input {
        int cmd = 26;
        QString from;
        QString to;
        QString cost;  // without ","
        int fromTag = 0;
        int toTag = 0;
        QString payer{};  // the payer id, "" when none
    };
    static QString check(const Input& in);
    // The destination's type by its prefix; `current` when no rule applies.
    static int prefixTag(const QString& to, int current);
    static QString helpText(int cmd);

private:
    void createTextFields();
    void createSearchButtons();
    void setDestinationRule();
    void makeNull();
    bool takeFavoritePick();
    QString removeAccountFor(const TextField* other) const;
    // The destination's type for this send: the picked account's while the
    // pick stands, else what the prefix rules give the number `to` on screen.
    int destinationType(const QString& to) const;

    int CMD_ = 26;
    TextField* txtFrom_ = nullptr;
    TextField* txtTo_ = nullptr;
    TextField* txtCost_ = nullptr;
    TextField* txtIdentity_ = nullptr;
    Button* btnSearchFrom_ = nullptr;
    Button* btnFavorite_ = nullptr;
    Button* btnSearchTo_ = nullptr;
};

#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "shell/FeatureViewController.h"

class Button;
class MBProgressHUD;
class View;

// The account picker: the user's own accounts and cards in groups by account
// type (1 Zub deposits, 2 interest-free savings, 4 short-term deposits, 5 the
// bank's centralised cards), one button per account. The request code `CMD`
// given by the opener decides which groups show, the help text, and what a
// tap does: for the main menu's balance (2) and last transactions (48) the
// picker sends the request itself and closes; for every other code it keeps
// the pick (`accountNumber`, `accType`), sets `backFromAccountList` and closes,
// and the opener reads the pick when it appears again.
//
// The groups lie in a scrolling area above the fixed back button, so a long
// list never runs under it.
class AccountListViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit AccountListViewController(QObject* parent = nullptr);
    ~AccountListViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Nothing to show: the picker closes itself at once.
    void viewDidAppear(bool animated) override;

    // ---- Set by the opener -------------------------------------------------------
    int CMD() const { return CMD_; }
    void setCMD(int cmd) { CMD_ = cmd; }
    bool Destination() const { return Destination_; }
    void setDestination(bool destination) { Destination_ = destination; }
    QString removeAccount() const { return removeAccount_; }
    void setRemoveAccount(const QString& account) { removeAccount_ = account; }

    // ---- The pick, read back by the opener -------------------------------------
    // Persian digits, leading zeros removed; a card as "601947" + its ten digits.
    QString accountNumber() const { return accountNumber_; }
    void setAccountNumber(const QString& number) { accountNumber_ = number; }
    int accType() const { return accType_; }
    void setAccType(int type) { accType_ = type; }
    // YES once the picker closed itself (pick, back button, nothing to show).
    bool backFromAccountList() const { return backFromAccountList_; }
    void setBackFromAccountList(bool value) { backFromAccountList_ = value; }

    int accountShowed() const { return accountShowed_; }
    QList<View*> subViews() const;

    // ---- Building ---------------------------------------------------------------
    void createBackButton();
    void clearSubViews();
    void showAccount();
    // One group: its separator and a button per entry from grid y `top`;
    // answers the grid y where the next group starts (`top` for an empty list).
    int createAccountButtonFromTop(int top, QStringList accountList, const QString& normalImage,
                                   const QString& pressImage, int accountType, const QString& imageName);

    // ---- Taps and the send ------------------------------------------------------
    // Tag 0: back. An account: keep the pick, then hand it back or send.
    void btnClicked(Button* sender) override;
    // The balance / last-transactions send of the pick under the progress
    // overlay: the pick is read and the request built here, on the main
    // thread; the overlay's thread sends it, shows the message button when
    // the gateway took it, and the picker closes whatever the outcome.
    void Progress();
    using FeatureViewController::Progress;
    // The request of a pick: the account in Latin digits, padded to 10 when
    // shorter, the stored password and the type; balance (2) as text, last
    // transactions (48) as bytes. No value for any other code.
    static std::optional<Request> balanceAccNumber(int cmd, const QString& account, int accountType);

    // ---- The scrolling area of the groups ---------------------------------------
    View* groupsView() const { return groupsView_; }
    View* groupsContent() const { return groupsContent_; }
    // How far the groups are scrolled, in points, and how far they can be.
    double scrollOffset() const { return scrollOffset_; }
    double maximumScrollOffset() const;
    void setScrollOffset(double offset);

    // ---- The decisions, apart from the screen -----------------------------------
    // Groups shown for a request code, in the order laid out.
    static QList<int> groupsForCMD(int cmd);
    // Only the main menu's balance and last transactions send from the picker.
    static bool sendsFromPicker(int cmd) { return cmd == 2 || cmd == 48; }
    static QString helpTextForCMD(int cmd);
    // The title of a stored entry: without leading zeros, or for a card
    // "601947" + the stored ten digits unchanged; Persian digits.
    static QString buttonTitle(const QString& entry, int accountType);
    // The entry to leave out: a card number typed with its prefix loses only
    // a leading "601947".
    static QString storedFormOfRemoveAccount(const QString& removeAccount);
    static constexpr const char* kCardPrefix = "601947";

private:
    void addGroupView(View* view);
    void layoutContent(int bottomGridY);

    int CMD_ = 0;
    bool Destination_ = false;
    QString removeAccount_;
    QString accountNumber_;
    int accType_ = 0;
    bool backFromAccountList_ = false;
    int accountShowed_ = 0;
    QList<QPointer<View>> subViews_;
    Button* btnBack_ = nullptr;
    View* groupsView_ = nullptr;
    View* groupsContent_ = nullptr;
    double scrollOffset_ = 0;
};

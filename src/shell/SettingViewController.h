#pragma once
#include <QPointer>
#include <QString>

#include "shell/BaseViewController.h"
#include "uikit/MBProgressHUD.h"
#include "util/CustomerInfosDTO.h"

class Button;
class ChangePassViewController;
class ExchangeKeyViewController;
class VersionViewController;

// The settings menu: update the account list from the bank (request 0), the
// password change, the exchange key, the version page, and back.
class SettingViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit SettingViewController(QObject* parent = nullptr);
    ~SettingViewController() override;

    void viewDidLoad() override;
    // Shows a waiting pendingMessage on the notice page.
    void viewWillAppear(bool animated) override;

    // Tag 0 back, 1 update the accounts, 2 password, 3 exchange key, 4 version.
    void btnClicked(Button* sender);
    // The back button (tag 0): a pop.
    void exit();

    void Progress();
    void ChangePass();
    void SetKey();
    void Version();

    // The account-list update, run on the overlay's thread; `pass` and `infos`
    // are read before it starts.
    void getAccountList(const QString& pass, const CustomerInfosDTO& infos);
    using BaseViewController::getAccountList;

    MBProgressHUD* HUD() const { return HUD_.data(); }
    ChangePassViewController* changePassViewController() const;
    ExchangeKeyViewController* exchangeKeyViewController() const;
    VersionViewController* versionViewController() const;

    static QString helpText();

private:
    void createButtons();
    // Makes the screen on first use (sized then), keeps it and pushes it.
    template <class T>
    void openChild(QPointer<ViewController>& field);

    QPointer<MBProgressHUD> HUD_;
    QPointer<ViewController> changePassViewController_;
    QPointer<ViewController> exchangeKeyViewController_;
    QPointer<ViewController> versionViewController_;
};

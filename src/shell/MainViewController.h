#pragma once
#include <QPointer>
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class SettingViewController;

// The main menu: nine buttons. Balance and last transactions open the account
// picker (request codes 2 and 48), the log button opens the message archive,
// settings opens the settings menu, and the five feature entries open the menu
// their feature area registered; an entry nobody registered does nothing.
class MainViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit MainViewController(QObject* parent = nullptr);
    ~MainViewController() override;

    void viewDidLoad() override;
    // Shows a waiting pendingMessage on the notice page.
    void viewWillAppear(bool animated) override;

    // Button tags, top to bottom.
    enum Tag {
        kBalance = 1,
        kLastTransactions = 2,
        kTransfer = 3,
        kBillFacility = 4,
        kArchive = 5,
        kMobileCharge = 6,
        kChequeCard = 7,
        kBankPayment = 8,
        kSetting = 9,
    };
    void btnClicked(Button* sender);

    // Each makes its screen on first use, keeps it, sizes it to this view and pushes it.
    void transferPanel();
    void billFacility();
    void mobileCharge();
    void chequeCard();
    void bankPayment();
    void setting();

    ViewController* transferPanelViewController() const { return transferPanelViewController_.data(); }
    SettingViewController* settingViewController() const;
    ViewController* billFacilityViewController() const { return billFacilityViewController_.data(); }
    ViewController* mobileChargeViewController() const { return mobileChargeViewController_.data(); }
    ViewController* chequeCardViewController() const { return chequeCardViewController_.data(); }
    ViewController* bankPaymentPanelViewController() const { return bankPaymentPanelViewController_.data(); }

    static QString helpText();

private:
    void createButtons();
    // The feature menu registered for `tag`, made once into `field`; nothing
    // happens while no feature registered it.
    void openFeatureMenu(int tag, QPointer<ViewController>& field);

    QPointer<ViewController> transferPanelViewController_;
    QPointer<ViewController> settingViewController_;
    QPointer<ViewController> billFacilityViewController_;
    QPointer<ViewController> mobileChargeViewController_;
    QPointer<ViewController> chequeCardViewController_;
    QPointer<ViewController> bankPaymentPanelViewController_;
};

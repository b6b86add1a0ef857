#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

class Button;
class ChargeBuyPanelViewController;

// The mobile top-up menu (main-menu tag 6): buying charge opens a new buy
// panel each time, so every purchase starts from empty forms; the inquiry of
// the last purchases is sent at once, without a form, and closes the menu.
// This menu does not show a waiting notice: the main menu under it does.
class MobileChargeViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit MobileChargeViewController(QObject* parent = nullptr);
    ~MobileChargeViewController() override;

    void viewDidLoad() override;
    // A failed inquiry's text waits for the main menu under this one.
    bool showsPendingMessage() const override { return false; }
    void btnClicked(Button* sender) override;

    void chargeBuy();
    ChargeBuyPanelViewController* chargeBuyPanelViewController() const;
    static QString helpText();

private:
    void createButtons();
    void chargeInquiry();

    QPointer<ChargeBuyPanelViewController> chargeBuyPanelViewController_;
};

#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

class Button;
class ChargeBuyViewController;
class ChargeBuyTopUpGPRSViewController;

// The buy panel: a charge PIN paid from an account, or a direct top-up
// (internet packages included). Made anew at each opening from the top-up
// menu; its two forms are made on first use and live as long as it does.
class ChargeBuyPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit ChargeBuyPanelViewController(QObject* parent = nullptr);
    ~ChargeBuyPanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;

    ChargeBuyViewController* chargeBuyViewController() const;
    ChargeBuyTopUpGPRSViewController* chargeBuyTopUpGPRSViewController() const;
    static QString helpText();

private:
    QPointer<ViewController> chargeBuyViewController_;
    QPointer<ViewController> chargeBuyTopUpGPRSViewController_;
};

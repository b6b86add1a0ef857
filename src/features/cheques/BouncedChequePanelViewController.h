/*
 * Declares the bounced-cheque menu panel. It keeps the two forms it opens in guarded pointers, so
 * the accessors return null rather than a dangling pointer once a form has been deleted.
 */
#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The bounced-cheque panel: funding a bounced cheque and its report.
class BouncedChequePanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit BouncedChequePanelViewController(QObject* parent = nullptr);
    ~BouncedChequePanelViewController() override;

    void viewDidLoad() override;
    // 1 fund supply; 2 report; 3 back.
    void btnClicked(Button* sender) override;
    void bouncedChequeCost();
    void bouncedChequeReport();

    ViewController* bouncedChequeViewController() const { return bouncedChequeViewController_.data(); }
    ViewController* bouncedChequeReportViewController() const {
        return bouncedChequeReportViewController_.data();
    }

private:
    // QPointer members that Qt clears when the child object is deleted, which is why the accessors
    // read them through data().
    QPointer<ViewController> bouncedChequeViewController_;
    QPointer<ViewController> bouncedChequeReportViewController_;
};

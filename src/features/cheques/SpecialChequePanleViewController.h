#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The special-cheque menu: confirm and assign, edit, delete and amount
// reservation. A held first reply of one of them (111, 115, 133, 137) opens
// that operation's second step the next time the menu shows.
class SpecialChequePanleViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit SpecialChequePanleViewController(QObject* parent = nullptr);
    ~SpecialChequePanleViewController() override;

    void viewDidLoad() override;
    QList<int> firstStepCodes() const override { return {111, 115, 133, 137}; }
    // 1 confirm; 2 edit; 3 delete; 4 reservation; 5 back.
    void btnClicked(Button* sender) override;
    void specialChequeConfirm();
    void specialChequeEdit();
    void specialChequeDelete();
    void specialChequeClosed();

    ViewController* specialChequeConfirmViewController() const {
        return specialChequeConfirmViewController_.data();
    }
    ViewController* specialChequeClosedViewController() const {
        return specialChequeClosedViewController_.data();
    }
    ViewController* specialChequeEditViewController() const {
        return specialChequeEditViewController_.data();
    }
    ViewController* specialChequeDeleteViewController() const {
        return specialChequeDeleteViewController_.data();
    }

private:
    QPointer<ViewController> specialChequeConfirmViewController_;
    QPointer<ViewController> specialChequeClosedViewController_;
    QPointer<ViewController> specialChequeEditViewController_;
    QPointer<ViewController> specialChequeDeleteViewController_;
};

#pragma once
#include <QHash>
#include <QPointer>
#include <QVariantMap>

#include "shell/FeatureMenuPanelViewController.h"

// The cheque-and-card services menu (main-menu entry 7): cheque confirmation
// and inquiry, bounced cheques, chequebook requests and special cheques, and
// three card services whose screens the card area registers by name. A held
// chequebook reply (93) opens its confirmation here.
class ChequeCardViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit ChequeCardViewController(QObject* parent = nullptr);
    ~ChequeCardViewController() override;

    void viewDidLoad() override;
    // The waiting notice; a card picked for blocking; a held reply 93;
    // keepFormOnReturn NO. Each may push a screen, in that order.
    void viewWillAppear(bool animated) override;
    QList<int> firstStepCodes() const override { return {93}; }
    // Tags 1-9, one operation per row; other tags do nothing.
    void btnClicked(Button* sender) override;

    void chequeConfirm();
    void chequeInquiry();
    void cardBlock();
    void cardSecondaryAccount();
    void BouncedCheque();
    void chequebookRequest();
    void SpecialCheque();
    void cardlessWithdraw();
    // The card-blocking screen for the picked card.
    void disableTaveshCard(const QString& cardNumber, int accType);
    void chequeBookIssuanceConfirm();

    ViewController* chequeConfirmViewController() const { return chequeConfirmViewController_.data(); }
    ViewController* chequeInquiryViewController() const { return chequeInquiryViewController_.data(); }
    ViewController* bouncedChequePanelViewController() const {
        return bouncedChequePanelViewController_.data();
    }
    ViewController* chequeBookRequestViewController() const {
        return chequeBookRequestViewController_.data();
    }
    ViewController* specialChequePanleViewController() const {
        return specialChequePanleViewController_.data();
    }

private:
    // A card screen another area registered by name; answers whether one was.
    bool openCardScreen(const QString& name, const QVariantMap& args);

    QPointer<ViewController> chequeConfirmViewController_;
    QPointer<ViewController> chequeInquiryViewController_;
    QPointer<ViewController> bouncedChequePanelViewController_;
    QPointer<ViewController> chequeBookRequestViewController_;
    QPointer<ViewController> specialChequePanleViewController_;
    QHash<QString, QPointer<ViewController>> cardScreens_;
};

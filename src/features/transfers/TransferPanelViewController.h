#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

class TransferViewController;

// The transfer menu (main-menu entry 3): Tavesh transfer (26), Dexal card
// transfer (172), the Paya menu, the IBAN lookup, the favourites management
// and back. It takes over the held transfer inquiries 7, 27 and 173.
class TransferPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit TransferPanelViewController(QObject* parent = nullptr);
    ~TransferPanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    QList<int> firstStepCodes() const override { return {7, 27, 173}; }

    void transfer();
    void dexal();
    void paya();
    void GetIBAN();
    void favoriteAccounts();

    TransferViewController* transferViewController() const;
    ViewController* payaViewController() const { return payaViewController_.data(); }
    ViewController* getIBANViewController() const { return getIBANViewController_.data(); }
    ViewController* selectAccountType() const { return selectAccountType_.data(); }

    static QString helpText();

private:
    void openTransfer(int cmd);
    QPointer<ViewController> transferViewController_;
    QPointer<ViewController> payaViewController_;
    QPointer<ViewController> getIBANViewController_;
    QPointer<ViewController> selectAccountType_;
};

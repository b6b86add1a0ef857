#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The bills-and-loans menu: bill payment, the loan-list update (52), loan
// instalments, standing loan payments and their cancellation, favourite loans.
// It takes over the held loan replies 45, 55 and 59 and opens their
// confirmation screens (through the feature registry) when it appears.
class BillFacilityViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit BillFacilityViewController(QObject* parent = nullptr);
    ~BillFacilityViewController() override;

    void viewDidLoad() override;
    QList<int> firstStepCodes() const override { return {45, 55, 59}; }
    void btnClicked(Button* sender) override;

    void billPayment();
    void facilitiesPayment();
    void regularFacilitiesPayment();
    void deleteRegularFacilitiesPayment();
    void favoritesFacilities();
    // The loan-list update: request 52 under the overlay; the menu closes
    // whatever the outcome.
    void getFacilityList();

    ViewController* billPaymentViewController() const { return billPaymentViewController_.data(); }
    ViewController* facilityPaymentViewController() const { return facilityPaymentViewController_.data(); }
    ViewController* regularFacilityPaymentViewControl() const {
        return regularFacilityPaymentViewControl_.data();
    }
    ViewController* delRegularFacilityPaymentViewControl() const {
        return delRegularFacilityPaymentViewControl_.data();
    }
    ViewController* favoritesFacilitiesViewController() const {
        return favoritesFacilitiesViewController_.data();
    }

    static QString helpText();

private:
    void createButtons();
    QPointer<ViewController> billPaymentViewController_;
    QPointer<ViewController> facilityPaymentViewController_;
    QPointer<ViewController> regularFacilityPaymentViewControl_;
    QPointer<ViewController> delRegularFacilityPaymentViewControl_;
    QPointer<ViewController> favoritesFacilitiesViewController_;
};

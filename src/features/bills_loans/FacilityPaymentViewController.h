#pragma once
#include "features/bills_loans/FacilityFormViewController.h"

// The loan instalment form: account, contract number and amount, sent as the
// inquiry 44; the bank's reply 45 is held for the confirmation screen.
class FacilityPaymentViewController : public FacilityFormViewController {
    Q_OBJECT
public:
    explicit FacilityPaymentViewController(QObject* parent = nullptr);
    ~FacilityPaymentViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    // Checks the fields; on a message shows it and keeps them; else sends 44.
    void facilityPayment();
};

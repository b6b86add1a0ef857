#pragma once
#include <QPointer>

#include "shell/FeatureViewController.h"

class FacilityViewController;

// Cancelling a standing loan payment, step 1: the contract number, sent as
// request 58; the bank's list of the contract's standing payments (reply 59)
// is held for the confirmation screen. Only the form's own back empties it.
class DelRegularFacilityPaymentViewControl : public FeatureViewController {
    Q_OBJECT
public:
    explicit DelRegularFacilityPaymentViewControl(QObject* parent = nullptr);
    ~DelRegularFacilityPaymentViewControl() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    // Empties the contract field, then closes.
    void back() override;
    void sendRegularFacilitiesDelete();
    void favoritesFacilities(int kind);

    // "" or the message; a contract is 1 to 18 digits.
    static QString checkContract(const QString& contract);

    TextField* txtContractNo() const { return txtContractNo_; }
    FacilityViewController* facilityViewController() const;

private:
    TextField* txtContractNo_ = nullptr;
    bool isFacilityNULL_ = false;
    QPointer<FacilityViewController> facilityViewController_;
};

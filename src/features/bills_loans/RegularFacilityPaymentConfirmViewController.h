#pragma once
#include "replies/RegularFacilityConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// The standing loan payment confirmation: the held reply 55 on screen
// (account, contract, the loan holder's name, first and last dates, amount);
// confirming sends request 56 with the same values.
class RegularFacilityPaymentConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit RegularFacilityPaymentConfirmViewController(QObject* parent = nullptr);
    ~RegularFacilityPaymentConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void getRegularFacilityPayment();

    Label* lblSrcAccType() const { return lblSrcAccType_; }
    Label* lblSrcAccNo() const { return lblSrcAccNo_; }
    Label* lblFacilityNo() const { return lblFacilityNo_; }
    Label* lblFacilityOwnerName() const { return lblFacilityOwnerName_; }
    Label* lblFDate() const { return lblFDate_; }
    Label* lblSDate() const { return lblSDate_; }
    Label* lblAmount() const { return lblAmount_; }

private:
    RegularFacilityConfirmDTO regularFacilityConfirmDTO_;
    Label* lblSrcAccType_ = nullptr;
    Label* lblSrcAccNo_ = nullptr;
    Label* lblFacilityNo_ = nullptr;
    Label* lblFacilityOwnerName_ = nullptr;
    Label* lblFDate_ = nullptr;
    Label* lblSDate_ = nullptr;
    Label* lblAmount_ = nullptr;
};

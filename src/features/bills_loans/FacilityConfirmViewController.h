#pragma once
#include "replies/FacilityConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// The loan instalment confirmation: the held reply 45 on screen (account,
// contract, the loan holder's name, amount); confirming sends request 46 with
// the three codes the reply carried. The contract may be added to the
// favourite loans.
class FacilityConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit FacilityConfirmViewController(QObject* parent = nullptr);
    ~FacilityConfirmViewController() override;

    void viewDidLoad() override;
    // Empties the screen, then parses the held reply and shows it.
    bool setData() override;
    void btnClicked(Button* sender) override;
    void getFacilityPayment();
    void addToFacility();
    // Stores the shown contract number as a favourite loan and tells the user.
    static void addToFacility(BaseViewController* screen, const QString& shownNumber);

    Label* lblSrcAccType() const { return lblSrcAccType_; }
    Label* lblSrcAccNo() const { return lblSrcAccNo_; }
    Label* lblFacilityNo() const { return lblFacilityNo_; }
    Label* lblFacilityOwnerName() const { return lblFacilityOwnerName_; }
    Label* lblAmount() const { return lblAmount_; }
    const FacilityConfirmDTO& facilityConfirmDTO() const { return facilityConfirmDTO_; }

private:
    FacilityConfirmDTO facilityConfirmDTO_;
    Label* lblSrcAccType_ = nullptr;
    Label* lblSrcAccNo_ = nullptr;
    Label* lblFacilityNo_ = nullptr;
    Label* lblFacilityOwnerName_ = nullptr;
    Label* lblAmount_ = nullptr;
};

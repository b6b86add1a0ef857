#pragma once
#include "replies/CardSecondaryAccountConnectionConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// Linking an account to a card, step 2: the held reply 65 on screen (the
// card, the account to link, the fee and the account it is taken from), and
// the confirming request 66 built from it.
class CardSecondaryAccountConnectionConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountConnectionConfirmViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountConnectionConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    // 0 back, 1 send.
    void btnClicked(Button* sender) override;

    void getSecondaryAccountConnectivityConfirm();

    const CardSecondaryAccountConnectionConfirmDTO& dto() const { return dto_; }
    Label* lblPin() const { return lblPin_; }
    Label* lblAccNo() const { return lblAccNo_; }
    Label* lblCommisionFee() const { return lblCommisionFee_; }
    Label* lblAccNoCom() const { return lblAccNoCom_; }

    // A fee as shown: without its leading zeros (a zero fee as 0), grouped by
    // three, Persian digits.
    static QString shownFee(const QString& fee);

private:
    CardSecondaryAccountConnectionConfirmDTO dto_;
    Label* lblPin_ = nullptr;
    Label* lblAccNo_ = nullptr;
    Label* lblCommisionFee_ = nullptr;
    Label* lblAccNoCom_ = nullptr;
};

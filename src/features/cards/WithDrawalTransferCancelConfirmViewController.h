#pragma once
#include <QList>

#include "replies/WithDrawalTransferCancelConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Button;
class Label;

// The second step of cancelling a cardless-withdrawal order: the order the
// bank found (held reply 85: number, amount, creation and expiry);
// confirming sends 86 with the reply's values and the registered mobile
// number.
class WithDrawalTransferCancelConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferCancelConfirmViewController(QObject* parent = nullptr);
    ~WithDrawalTransferCancelConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;

    void withDrawalTransferConfirm();

    const WithDrawalTransferCancelConfirmDTO& dto() const { return dto_; }
    // In screen order: number, amount, creation, expiry.
    QList<Label*> labels() const;

private:
    void createFields();
    void createVerticakButtons();

    WithDrawalTransferCancelConfirmDTO dto_;
    Label* lblTranferNo_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblCreationDate_ = nullptr;
    Label* lblExpirationDate_ = nullptr;
};

#pragma once
#include "replies/CardSecondaryAccountConnectionReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// An account linked to a card (reply 67): the card, the linked account, the
// transaction number, the fee and the account it was taken from.
class CardSecondaryAccountConnectionReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountConnectionReceiptViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountConnectionReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblpan() const { return lblpan_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblCommisionFee() const { return lblCommisionFee_; }
    Label* lblAccountCom() const { return lblAccountCom_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    CardSecondaryAccountConnectionReceiptDTO record_;
    Label* lblpan_ = nullptr;
    Label* lblAccount_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblCommisionFee_ = nullptr;
    Label* lblAccountCom_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};

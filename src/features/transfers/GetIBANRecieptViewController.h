#pragma once
#include <QList>

#include "replies/GetIBANRecieptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The IBAN receipt (reply 35): the account, its owner and the IBAN as "IR",
// two check digits, five groups of four and a last group of two.
class GetIBANRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit GetIBANRecieptViewController(QObject* parent = nullptr);
    ~GetIBANRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNO() const { return lblAccountNO_; }
    Label* lblAccountOwnerName() const { return lblAccountOwnerName_; }
    QList<Label*> lblSheba() const { return lblSheba_; }
    Label* lblReceieDateTime() const { return lblReceieDateTime_; }

private:
    GetIBANRecieptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNO_ = nullptr;
    Label* lblAccountOwnerName_ = nullptr;
    QList<Label*> lblSheba_;
    Label* lblReceieDateTime_ = nullptr;
};

#pragma once
#include <QList>
#include <QString>

#include "shell/FeatureViewController.h"

// When the bank pays an automatic bill: on the deadline, 5 or 10 days before
// it, or as soon as the bill is issued. The activation form opens it and reads
// the choice back (`billPaymentTime`, the code; `billPaymentTimeDesc`, the
// button's title) when it appears again.
class BankpaymentBillPaymentTimeViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillPaymentTimeViewController(QObject* parent = nullptr);
    ~BankpaymentBillPaymentTimeViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    QString billPaymentTime() const { return billPaymentTime_; }
    void setBillPaymentTime(const QString& code) { billPaymentTime_ = code; }
    QString billPaymentTimeDesc() const { return billPaymentTimeDesc_; }
    void setBillPaymentTimeDesc(const QString& text) { billPaymentTimeDesc_ = text; }
    bool backFromBillPaymentTime() const { return backFromBillPaymentTime_; }
    void setBackFromBillPaymentTime(bool value) { backFromBillPaymentTime_ = value; }

    // The four choices by tag 1..4: the titles and the codes sent for them.
    static QStringList titles();
    static QStringList codes();
    QList<Button*> choiceButtons() const { return choices_; }

private:
    void createButtons();
    QString billPaymentTime_;
    QString billPaymentTimeDesc_;
    bool backFromBillPaymentTime_ = false;
    QList<Button*> choices_;
};

#pragma once
#include <QList>

#include "replies/BankpaymentChargeDeactivationInitialaizeDTO.h"
#include "shell/FeatureConfirmViewController.h"
#include "uikit/RadioButton.h"

class Label;
class TextField;

// The second step of cancelling (99 -> 100) or editing (105 -> 106) an
// automatic charge: the account's orders by tracking number, at most five
// shown with a radio button each; one is chosen or a number typed, and the
// bank is asked for that order's details.
class BankpaymentChargeDeactivationEditionConfirmViewController : public FeatureConfirmViewController,
                                                                  public RadioButtonDelegate {
    Q_OBJECT
public:
    explicit BankpaymentChargeDeactivationEditionConfirmViewController(QObject* parent = nullptr);
    ~BankpaymentChargeDeactivationEditionConfirmViewController() override;

    // The held reply's code (99 or 105) picks the operation.
    int command() const { return command_; }
    void setCommand(int command) { command_ = command; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) override;

    void sendDelete();

    const BankpaymentChargeDeactivationInitialaizeDTO& dto() const { return dto_; }
    Label* accountNo() const { return accountNo_; }
    TextField* transactionNo() const { return transactionNo_; }
    QList<Label*> transNo() const { return transNo_; }
    QList<RadioButton*> radios() const { return radios_; }
    // How many listed orders the screen offers: the list as read, at most five.
    int shownCount() const;

    static QString helpText();
    static constexpr const char* kGroup = "first group";
    // The most digits of a tracking number.
    static constexpr int kTrackingDigits = 12;

private:
    void createLabels();

    int command_ = 99;
    BankpaymentChargeDeactivationInitialaizeDTO dto_;
    Label* accountNo_ = nullptr;
    TextField* transactionNo_ = nullptr;
    QList<Label*> transNo_;
    QList<RadioButton*> radios_;
};

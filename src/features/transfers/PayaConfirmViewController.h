/*
 * Declares the Paya confirmation screen, which is both a confirm-step controller and the delegate
 * of its own confirmation alert. The label and field pointers are created by createFields during
 * viewDidLoad and stay null until then. The accessors expose them and record_, the last reply
 * loaded by setData. alert_ is a QPointer, so confirmAlert() returns null once the alert object is
 * destroyed.
 */
#pragma once
#include <QList>
#include <QPointer>

#include "platform/ui/AlertView.h"
#include "replies/PayaConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;
class TextField;

// The second step of a Paya transfer (71 -> 72): what the bank understood,
// the IBAN owner's name to confirm or type, and the IBAN as a favourite.
class PayaConfirmViewController : public FeatureConfirmViewController, public AlertViewDelegate {
    Q_OBJECT
public:
    explicit PayaConfirmViewController(QObject* parent = nullptr);
    ~PayaConfirmViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void back() override;
    void dismissKeyboard() override;
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    void addToFavoriteAccount();
    void PayaConfirmSend();

    const PayaConfirmDTO& payaConfirmDTO() const { return record_; }
    Label* lblFrom() const { return lblFrom_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblPayerID() const { return lblPayerID_; }
    QList<Label*> lblIban() const { return lblIban_; }
    Label* lblBankName() const { return lblBankName_; }
    TextField* txtName() const { return txtName_; }
    Label* lblDate() const { return lblDate_; }
    Label* lblAmount() const { return lblAmount_; }
    AlertView* confirmAlert() const { return alert_.data(); }

    static QString nameMessage();

private:
    void createFields();
    void makeNull();

    PayaConfirmDTO record_;
    Label* lblFrom_ = nullptr;
    Label* lblAccountType_ = nullptr;
    Label* lblPayerID_ = nullptr;
    // Holds seven labels, one per IBAN group, in left-to-right order.
    QList<Label*> lblIban_;
    Label* lblBankName_ = nullptr;
    TextField* txtName_ = nullptr;
    Label* lblDate_ = nullptr;
    Label* lblAmount_ = nullptr;
    QPointer<AlertView> alert_;
};

/*
 * Declares the confirm step of Paya cancellation: a FeatureConfirmViewController whose setData
 * fills labels from a PayaCancelConfirmDTO and reports whether it was read whole. Its send builds
 * the final request from that same stored record, and the accessors expose each label and the
 * record.
 */
#pragma once
#include <QList>

#include "replies/PayaCancelConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// Paya cancellation, step 3 (77 -> 78): the transfer to cancel, as the bank
// describes it, and the confirmation.
class PayaCancelConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit PayaCancelConfirmViewController(QObject* parent = nullptr);
    ~PayaCancelConfirmViewController() override;

    void viewDidLoad() override;
    // Returns the record's readWhole flag and keeps the record in record_ for
    // PayaCancelConfirmSend.
    bool setData() override;
    void btnClicked(Button* sender) override;

    void PayaCancelConfirmSend();

    const PayaCancelConfirmDTO& payaCancelConfirmDTO() const { return record_; }
    Label* lblFrom() const { return lblFrom_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblPayerID() const { return lblPayerID_; }
    QList<Label*> lblIban() const { return lblIban_; }
    Label* lblBankName() const { return lblBankName_; }
    Label* lblName() const { return lblName_; }
    Label* lblDate() const { return lblDate_; }
    Label* lblAmount() const { return lblAmount_; }

private:
    PayaCancelConfirmDTO record_;
    Label* lblFrom_ = nullptr;
    Label* lblAccountType_ = nullptr;
    Label* lblPayerID_ = nullptr;
    // Seven labels that show the IBAN in pieces, left to right.
    QList<Label*> lblIban_;
    Label* lblBankName_ = nullptr;
    Label* lblName_ = nullptr;
    Label* lblDate_ = nullptr;
    Label* lblAmount_ = nullptr;
};

/*
 * Declares the bounced-cheque report receipt. It holds seven row labels that viewDidLoad creates
 * and setData fills, and the accessors return each of them, null before the view has loaded.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/BouncedChequeReportReceiptDTO.h"

class Label;

// The receipt of a bounced cheque's report (reply 91). Its dates arrive
// without leading zeros; an absent one shows "۰".
class BouncedChequeReportReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit BouncedChequeReportReceiptViewController(QObject* parent = nullptr);
    ~BouncedChequeReportReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccount() const { return lblAccount_; }
    Label* lblChequeReportDate() const { return lblChequeReportDate_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblChequeCashDate() const { return lblChequeCashDate_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    // These labels are listed in their on-screen order, account first and the receive stamp last.
    // Only viewDidLoad assigns them.
    Label* lblAccount_ = nullptr;
    Label* lblChequeReportDate_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblChequeCashDate_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};

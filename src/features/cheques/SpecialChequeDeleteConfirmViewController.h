/*
 * Declares the deletion step of a special cheque. dto_ holds the parsed reply between setData and
 * sendConfirm. Its labels are null until viewDidLoad.
 */
#pragma once
#include "features/cheques/ChequeSecondStepViewController.h"
#include "replies/SpecialChequeDeleteConfirmDTO.h"

class Label;

// Special cheque deletion, second step: the cheque of the held reply 137;
// send deletes it (request 138). The reply 139 is archived.
class SpecialChequeDeleteConfirmViewController : public ChequeSecondStepViewController {
    Q_OBJECT
public:
    explicit SpecialChequeDeleteConfirmViewController(QObject* parent = nullptr);
    ~SpecialChequeDeleteConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void sendConfirm() override;  // specialChequeDeleteConfirm

    // Meaningful only after setData.
    const SpecialChequeDeleteConfirmDTO& dto() const { return dto_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblName() const { return lblName_; }
    Label* lblNationalCode() const { return lblNationalCode_; }

private:
    // Overwritten on each setData; read back by sendConfirm.
    SpecialChequeDeleteConfirmDTO dto_;
    // All six labels are created in viewDidLoad and dereferenced by setData.
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblName_ = nullptr;
    Label* lblNationalCode_ = nullptr;
};

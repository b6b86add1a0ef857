/*
 * Declares the confirmation step of a special cheque assignment. dto_ keeps the parsed reply
 * between setData and sendConfirm. The labels are created in viewDidLoad and stay null before it.
 */
#pragma once
#include "features/cheques/ChequeSecondStepViewController.h"
#include "replies/SpecialChequeConfirmConfirmDTO.h"

class Label;

// Special cheque, confirm and assign, second step: the held reply 111 on
// screen; send confirms it (request 112). The reply 113 is archived.
class SpecialChequeConfirmConfirmViewController : public ChequeSecondStepViewController {
    Q_OBJECT
public:
    explicit SpecialChequeConfirmConfirmViewController(QObject* parent = nullptr);
    ~SpecialChequeConfirmConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void sendConfirm() override;  // specialChequeConfirm

    // Meaningful only after setData has run.
    const SpecialChequeConfirmConfirmDTO& dto() const { return dto_; }
    Label* lblAccNo() const { return lblAccNo_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblNationalCode() const { return lblNationalCode_; }
    Label* lblName() const { return lblName_; }
    Label* lblClosedPermission() const { return lblClosedPermission_; }

private:
    // Replaced on each setData; sendConfirm reads it without parsing again.
    SpecialChequeConfirmConfirmDTO dto_;
    // Null until viewDidLoad; setData dereferences all eight.
    Label* lblAccNo_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblNationalCode_ = nullptr;
    Label* lblName_ = nullptr;
    // Left empty by setData when the reply was cut short.
    Label* lblClosedPermission_ = nullptr;
};

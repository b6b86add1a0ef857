/*
 * Declares the second step of the special cheque amount reservation. dto_ holds the parsed reply
 * from setData until sendConfirm reads it back. The label pointers stay null until viewDidLoad
 * creates them, and the accessors only expose them and the reply.
 */
#pragma once
#include "features/cheques/ChequeSecondStepViewController.h"
#include "replies/SpecialChequeClosedConfirmDTO.h"

class Label;

// Special cheque, amount reservation, second step: the cheque as the bank
// knows it (held reply 115); send reserves its amount (request 116). The
// reply 117 is archived.
class SpecialChequeClosedConfirmViewController : public ChequeSecondStepViewController {
    Q_OBJECT
public:
    explicit SpecialChequeClosedConfirmViewController(QObject* parent = nullptr);
    ~SpecialChequeClosedConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void sendConfirm() override;  // specialChequeClosedConfirm

    // Valid only after setData; before that it holds a default-constructed reply.
    const SpecialChequeClosedConfirmDTO& dto() const { return dto_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerialFirst() const { return lblSerialFirst_; }
    Label* lblSerialSec() const { return lblSerialSec_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblExpName() const { return lblExpName_; }
    Label* lblBnfName() const { return lblBnfName_; }
    Label* lblNationalCode() const { return lblNationalCode_; }

private:
    // Overwritten on each setData; sendConfirm reads it as it stands.
    SpecialChequeClosedConfirmDTO dto_;
    // All nine labels are null until viewDidLoad; setData must not run before it.
    Label* lblTransactionNo_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblSerialFirst_ = nullptr;
    Label* lblSerialSec_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblExpName_ = nullptr;
    Label* lblBnfName_ = nullptr;
    Label* lblNationalCode_ = nullptr;
};

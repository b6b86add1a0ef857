/*
 * Declares the edit receipt screen, which adds only its own panel image, help text and record
 * source to the shared special-cheque leaf receipt.
 */
#pragma once
#include "features/cheques/SpecialChequeLeafReceiptViewController.h"
#include "replies/SpecialChequeEditReceiptDTO.h"

// The receipt of a special cheque's edit (reply 135).
class SpecialChequeEditReceiptViewController : public SpecialChequeLeafReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeEditReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeEditReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;
};

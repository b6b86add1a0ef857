/*
 * Declares the deletion receipt screen, which adds only its own panel image, help text and record
 * source to the shared special-cheque leaf receipt.
 */
#pragma once
#include "features/cheques/SpecialChequeLeafReceiptViewController.h"
#include "replies/SpecialChequeDeleteReceiptDTO.h"

// The receipt of a special cheque's deletion (reply 139).
class SpecialChequeDeleteReceiptViewController : public SpecialChequeLeafReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeDeleteReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeDeleteReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;
};

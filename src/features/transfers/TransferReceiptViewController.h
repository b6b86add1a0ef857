#pragma once
#include <QList>

#include "replies/TransferReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of a transfer: reply 9 (Tavesh) or 175 (Dexal card transfer).
class TransferReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit TransferReceiptViewController(QObject* parent = nullptr);
    ~TransferReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const TransferReceiptDTO& transferReceiptDTO() const { return record_; }
    // In screen order: source type, source, payer id, destination type,
    // destination, owner, amount, tracking number, fee, transfer time, receive time.
    QList<Label*> labels() const { return labels_; }

private:
    TransferReceiptDTO record_;
    QList<Label*> labels_;
};

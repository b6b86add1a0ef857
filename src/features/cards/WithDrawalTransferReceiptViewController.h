#pragma once
#include <QList>

#include "replies/WithDrawalTransferReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of an issued cardless-withdrawal order (reply 83). It is where
// the user finds the 16-digit order number that a cancellation asks for, so
// the number shows whole, leading zeros included.
class WithDrawalTransferReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferReceiptViewController(QObject* parent = nullptr);
    ~WithDrawalTransferReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const WithDrawalTransferReceiptDTO& withDrawalTransferReceiptDTO() const { return dto_; }
    // In screen order: account, card, order number, amount, commission,
    // creation, expiry, receive stamp.
    QList<Label*> labels() const { return labels_; }

private:
    WithDrawalTransferReceiptDTO dto_;
    QList<Label*> labels_;
};

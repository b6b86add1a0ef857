#pragma once
#include <QList>

#include "replies/WithDrawalTransferCancelReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of a cancelled cardless-withdrawal order (reply 87).
class WithDrawalTransferCancelReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferCancelReceiptViewController(QObject* parent = nullptr);
    ~WithDrawalTransferCancelReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const WithDrawalTransferCancelReceiptDTO& withDrawalTransferCancelReceiptDTO() const { return dto_; }
    // In screen order: order number, amount, receive stamp.
    QList<Label*> labels() const { return labels_; }

private:
    WithDrawalTransferCancelReceiptDTO dto_;
    QList<Label*> labels_;
};

#pragma once
#include <QList>

#include "replies/PayaReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of a confirmed Paya transfer (reply 73).
class PayaReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit PayaReceiptViewController(QObject* parent = nullptr);
    ~PayaReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const PayaReceiptDTO& payaReceiptDTO() const { return record_; }
    // In screen order: type, account, payer id, owner, bank, date, retry,
    // amount, tracking number, receive time.
    QList<Label*> labels() const { return labels_; }
    QList<Label*> lblIban() const { return lblIban_; }

private:
    PayaReceiptDTO record_;
    QList<Label*> labels_;
    QList<Label*> lblIban_;
};

#pragma once
#include <QList>

#include "replies/PayaCancelReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of a cancelled Paya transfer (reply 79).
class PayaCancelReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit PayaCancelReceiptViewController(QObject* parent = nullptr);
    ~PayaCancelReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const PayaCancelReceiptDTO& payaCancelReceiptDTO() const { return record_; }
    // In screen order: type, account, amount, date, receive time.
    QList<Label*> labels() const { return labels_; }
    QList<Label*> lblIban() const { return lblIban_; }

private:
    PayaCancelReceiptDTO record_;
    QList<Label*> labels_;
    QList<Label*> lblIban_;
};

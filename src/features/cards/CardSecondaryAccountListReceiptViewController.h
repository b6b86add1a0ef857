/*
 * Declares the receipt screen for the linked-accounts reply. setData copies the archived record
 * into record_ and writes it into the labels made in viewDidLoad, which the accessors expose.
 */
#pragma once
#include <QList>

#include "replies/CardSecondaryAccountListReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The accounts linked to a card (reply 63): the card and the first eight
// accounts the bank listed.
class CardSecondaryAccountListReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountListReceiptViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountListReceiptViewController() override;

    // The number of account labels viewDidLoad builds, and the cap on how many listed accounts
    // setData shows.
    static constexpr int kShownAccounts = 8;

    void viewDidLoad() override;
    void setData() override;

    Label* lblCardNO() const { return lblCardNO_; }
    QList<Label*> lblSecondaryAccount() const { return lblSecondaryAccount_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    CardSecondaryAccountListReceiptDTO record_;
    Label* lblCardNO_ = nullptr;
    QList<Label*> lblSecondaryAccount_;
    Label* lblReceiveDate_ = nullptr;
};

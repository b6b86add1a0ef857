/*
 * Declares the step where the transfer to cancel is chosen: a FeatureConfirmViewController that
 * also serves as RadioButtonDelegate for the kGroup radios, so radio picks reach
 * radioButtonSelectedAtIndex. It keeps the PayaCancelDTO read by setData for sendDelete and
 * exposes its labels, field and radios.
 */
#pragma once
#include <QList>

#include "replies/PayaCancelDTO.h"
#include "shell/FeatureConfirmViewController.h"
#include "uikit/RadioButton.h"

class Label;
class TextField;

// Paya cancellation, step 2 (75 -> 76): the tracking number of the transfer
// to cancel, chosen among the first three listed or typed.
class PayaCancelEnterTransViewController : public FeatureConfirmViewController, public RadioButtonDelegate {
    Q_OBJECT
public:
    explicit PayaCancelEnterTransViewController(QObject* parent = nullptr);
    ~PayaCancelEnterTransViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) override;

    void sendDelete();

    const PayaCancelDTO& payaCancelDTO() const { return record_; }
    Label* accountNo() const { return accountNo_; }
    TextField* transactionNo() const { return transactionNo_; }
    QList<Label*> transNo() const { return transNo_; }
    QList<RadioButton*> radios() const { return radios_; }

    // The radios are created with this group id, and the observer registers under it, so both must
    // use the same string.
    static constexpr const char* kGroup = "first group";

private:
    void createLabels();

    PayaCancelDTO record_;
    Label* accountNo_ = nullptr;
    TextField* transactionNo_ = nullptr;
    // The three tracking-number labels, parallel to radios_ by index.
    QList<Label*> transNo_;
    QList<RadioButton*> radios_;
};

#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "replies/DelRegularFacilityConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"
#include "uikit/RadioButton.h"

class Label;
class LoanScrollView;

// Cancelling a standing loan payment, step 2: the held reply 59 lists the
// contract's standing payments, one row each (date, number, a radio button of
// "first group") in a scrolling band. Choosing a row copies its number into
// the payment-number field, which the user may also type; confirming sends
// request 60.
class DelRegularFacilityPaymentConfirmVIewControl : public FeatureConfirmViewController,
                                                    public RadioButtonDelegate {
    Q_OBJECT
public:
    explicit DelRegularFacilityPaymentConfirmVIewControl(QObject* parent = nullptr);
    ~DelRegularFacilityPaymentConfirmVIewControl() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Empties the screen (rows, selection, the payment number), then parses
    // the held reply and lays out one row per listed payment.
    bool setData() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) override;
    void sendDelete();

    // "yyyy/MM/dd" of an 8-digit date; a shorter text as it is (Persian digits).
    static QString shownFirstDate(const QString& yyyyMMdd);
    static QString radioGroup() { return QStringLiteral("first group"); }

    Label* contractNo() const { return contractNo_; }
    TextField* paymentNo() const { return paymentNo_; }
    QList<Label*> payDates() const;
    QList<Label*> payNos() const;
    QList<RadioButton*> radios() const;
    LoanScrollView* rowsView() const { return rowsView_; }
    QString accountNumber() const { return accountNumber_; }
    int accpunType() const { return accpunType_; }

private:
    Label* contractNo_ = nullptr;
    TextField* paymentNo_ = nullptr;
    LoanScrollView* rowsView_ = nullptr;
    QList<QPointer<Label>> payDates_;
    QList<QPointer<Label>> payNos_;
    QList<QPointer<RadioButton>> radios_;
    QString accountNumber_;
    int accpunType_ = 0;
};

#pragma once
#include "features/bills_loans/FacilityFormViewController.h"

// The standing loan payment form: account, contract number, first and last
// payment dates (yy/MM/dd) and amount, sent as the inquiry 54; the bank's
// reply 55 is held for the confirmation screen.
class RegularFacilityPaymentViewControl : public FacilityFormViewController {
    Q_OBJECT
public:
    explicit RegularFacilityPaymentViewControl(QObject* parent = nullptr);
    ~RegularFacilityPaymentViewControl() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    void regularFacilityPayment();

    // The shared checks, then the dates (Latin digits, "/" removed) against
    // `today` (yyMMdd), compared as full Persian dates.
    static QString checkDates(const QString& firstDate, const QString& lastDate, const QString& today);

    TextField* txtFirstDate() const { return txtFirstDate_; }
    TextField* txtLastDate() const { return txtLastDate_; }
    void favoritesFacilities(int kind) { getFacilities(kind); }

protected:
    QList<TextField*> extraFields() const override { return {txtFirstDate_, txtLastDate_}; }

private:
    QString dateDigits(const TextField* field) const;
    TextField* txtFirstDate_ = nullptr;
    TextField* txtLastDate_ = nullptr;
};

#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class FacilityViewController;
class Label;

// What the loan instalment form and the standing payment form share: the
// paying account (a label the account picker fills), the contract number
// (typed or from the loan picker), the amount with its "," groups, the first
// checks and the way the form keeps or empties its fields when it appears.
class FacilityFormViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FacilityFormViewController(QObject* parent = nullptr);
    ~FacilityFormViewController() override;

    // Base steps; a pick of the account picker, else of the loan picker,
    // else the fields are emptied unless a picker's empty-list notice, a
    // help page or a failed check is what the form comes back from.
    void viewWillAppear(bool animated) override;

    // Opens the loan picker of `kind` (1 favourites, 2 the bank's list).
    void getFacilities(int kind);

    // "" or the message of the first failing check; sets ValidationError
    // exactly when there is a message.
    QString checkValidation(const QString& account, const QString& contract, const QString& amount);
    // The shared checks alone (account, contract, amount).
    static QString checkFields(const QString& account, const QString& contract, const QString& amount);
    // After every other check: a contract of at most 18 digits (the request's
    // width), an amount of at most 12.
    static QString checkBounds(const QString& contract, const QString& amount);

    Label* lblAccount() const { return lblAccount_; }
    TextField* txtContractNo() const { return txtContractNo_; }
    TextField* txtAmount() const { return txtAmount_; }
    FacilityViewController* facilityViewController() const;
    bool isFacilityNULL() const { return isFacilityNULL_; }

    // The request's values from the fields (Latin digits, padded).
    QString accountDigits() const;
    int accountType() const;
    QString contractDigits() const;
    QString amountDigits() const;

protected:
    // The back (tag 0) and pay (tag 1) buttons side by side at `top`.
    void createBackPayRow(int top);
    // The star that opens the favourite loans, at (left, top), tagged `tag`.
    void createFavouritesButton(int left, int top, int tag);
    // The rules of the contract and amount fields, once both are made.
    void setContractAndAmountRules();
    // The form's own fields emptied with the shared ones.
    virtual QList<TextField*> extraFields() const { return {}; }
    Label* lblAccount_ = nullptr;
    TextField* txtContractNo_ = nullptr;
    TextField* txtAmount_ = nullptr;
    bool isFacilityNULL_ = false;

private:
    QPointer<FacilityViewController> facilityViewController_;
};

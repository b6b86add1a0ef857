#pragma once
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class ChargeAmountsViewController;
class ChargeOpratorsViewController;
class Label;

// The PIN-charge form: buys a prepaid charge PIN of a chosen operator and
// amount, paid from an account (operation 40). It has no typed field: the
// account comes from the account picker (code 34), the operator from the
// operator chooser, the amount from the amount chooser. A failed check keeps
// what was picked (ValidationError), so the user only adds what is missing.
class ChargeBuyViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChargeBuyViewController(QObject* parent = nullptr);
    ~ChargeBuyViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    // Empties the form, then closes it.
    void back() override;

    void makeNull();
    // "" when the purchase may be sent, else the first failing check's message.
    QString checkValidation() const;
    QString formCheck() override { return checkValidation(); }
    // The request text of operation 40 from what the form shows.
    QString buildRequest() const;

    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblAmount() const { return lblAmount_; }
    QString CompanyCode() const { return CompanyCode_; }
    ChargeOpratorsViewController* chargeOpratorsViewController() const;
    ChargeAmountsViewController* chargeAmountsViewController() const;

    static QString helpText();
    static QString noOperatorText();

private:
    void createButtons();
    void createTextFields();
    void getOperatorName();
    void getChargeAmount();

    Label* lblAccountNo_ = nullptr;  // tag: the account type, -1 when empty
    Label* lblOperator_ = nullptr;
    Label* lblAmount_ = nullptr;
    QString CompanyCode_;
    QPointer<ChargeOpratorsViewController> chargeOpratorsViewController_;
    QPointer<ChargeAmountsViewController> chargeAmountsViewController_;
};

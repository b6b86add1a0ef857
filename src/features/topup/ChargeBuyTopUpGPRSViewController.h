#pragma once
#include <QPointer>
#include <QString>

#include "platform/ui/ContactsPicker.h"
#include "shell/FeatureViewController.h"

class Button;
class ChargeAmountsViewController;
class ChargeOpratorsViewController;
class ChargeTypeViewController;
class Label;
class TextField;

// The direct top-up form (operation 68): a normal or amazing top-up, or an
// internet package, of any mobile number, a contact's, or (left empty) the
// phone's own SIM, paid from an account. Five pickers: account (code 34),
// top-up type, operator (direct top-up operators only), amount (code 36), and
// the contacts picker. A failed check, and a contact pick, keep the fields.
class ChargeBuyTopUpGPRSViewController : public FeatureViewController, public ContactsPickerDelegate {
    Q_OBJECT
public:
    explicit ChargeBuyTopUpGPRSViewController(QObject* parent = nullptr);
    ~ChargeBuyTopUpGPRSViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;
    void dismissKeyboard() override;
    // The amount holds at most 12 digits (15 characters with its ","), the
    // mobile at most 11 digits; a mobile not beginning with "0" at most 10.
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    void makeNull();
    // "" when the top-up may be sent, else the message of the last failing step.
    QString checkValidation();
    QString formCheck() override { return checkValidation(); }
    // The request bytes of operation 68 from what the form shows.
    QByteArray buildRequest() const;
    // The internet package an amount buys ("," and Persian digits allowed); "" for none.
    static QString fetchGPRSChargeLabel(const QString& amount);

    // Contacts picker.
    void peoplePickerNavigationControllerDidCancel(ContactsPicker* picker) override;
    void peoplePickerNavigationControllerDidSelectPerson(ContactsPicker* picker,
                                                         const VCard& person) override;
    void displayPerson(const VCard& person);

    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblOperator() const { return lblOperator_; }
    TextField* txtAmount() const { return txtAmount_; }
    TextField* txtMobile() const { return txtMobile_; }
    Label* lblChargeTypeLabel() const { return lblChargeTypeLabel_; }
    Button* btnOperator() const { return btnOperator_; }
    Button* btnAMountCharge() const { return btnAMountCharge_; }
    Button* btnContact() const { return btnContact_; }
    QString CompanyCode() const { return CompanyCode_; }
    QString profileID() const { return profileID_; }
    ChargeOpratorsViewController* chargeOpratorsViewController() const;
    ChargeAmountsViewController* chargeAmountsViewController() const;
    ChargeTypeViewController* chargeTypeViewController() const;
    ContactsPicker* picker() const { return picker_; }

    static QString helpText();

private:
    void createButtons();
    void createTextFields();
    void getChargeType();
    void getOperatorName();
    void getChargeAmount();
    void showPicker();
    void takeChargeType(const QString& type);
    void takeOperator(const QString& code);

    Label* lblAccountNo_ = nullptr;  // tag: the account type, -1 when empty
    Label* lblChargeType_ = nullptr;
    Label* lblOperator_ = nullptr;
    TextField* txtAmount_ = nullptr;
    TextField* txtMobile_ = nullptr;
    Label* lblChargeTypeLabel_ = nullptr;
    Button* btnChargeType_ = nullptr;
    Button* btnOperator_ = nullptr;
    Button* btnAMountCharge_ = nullptr;
    Button* btnContact_ = nullptr;
    QString CompanyCode_;
    QString profileID_;
    QPointer<ChargeOpratorsViewController> chargeOpratorsViewController_;
    QPointer<ChargeAmountsViewController> chargeAmountsViewController_;
    QPointer<ChargeTypeViewController> chargeTypeViewController_;
    ContactsPicker* picker_ = nullptr;
};

#pragma once
#include <QPointer>
#include <QString>

#include "platform/ui/ContactsPicker.h"
#include "shell/FeatureViewController.h"

class Button;
class Label;
class TextField;

// Activation of an automatic mobile charge (operation 96): a standing order
// that charges a mobile number from an account. Five pickers: the account
// (code 96), the operator, the SIM type and the charge type (the top-up
// choosers, found by name, in their automatic-payment modes) and a contact.
// The form keeps its fields while it is open, after a failed check too, and
// is emptied when it closes.
class BankPaymentActivationViewController : public FeatureViewController, public ContactsPickerDelegate {
    Q_OBJECT
public:
    explicit BankPaymentActivationViewController(QObject* parent = nullptr);
    ~BankPaymentActivationViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;
    void dismissKeyboard() override;
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    void makeNull();
    // "" when the order may be sent, else the message of the first failing check.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    // The request bytes of operation 96 from what the form shows.
    QByteArray buildRequest() const;
    void bankPaymentChargeActivationSend();

    // Contacts.
    void peoplePickerNavigationControllerDidCancel(ContactsPicker* picker) override;
    void peoplePickerNavigationControllerDidSelectPerson(ContactsPicker* picker,
                                                         const VCard& person) override;
    void displayPerson(const VCard& person);

    Label* lblAccountNumber() const { return lblAccountNumber_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    TextField* txtMobileNo() const { return txtMobileNo_; }
    TextField* txtAmount() const { return txtAmount_; }
    TextField* txtExpireDate() const { return txtExpireDate_; }
    TextField* txtAMountLimitted() const { return txtAMountLimitted_; }
    Button* btnChargeType() const { return btnChargeType_; }
    Button* btnContact() const { return btnContact_; }
    QString CompanyCode() const { return CompanyCode_; }
    QString SimType() const { return SimType_; }
    QString ChargeType() const { return ChargeType_; }
    ContactsPicker* picker() const { return picker_; }

    static QString helpText();
    static constexpr const char* kOperatorChooser = "ChargeOpratorsViewController";
    static constexpr const char* kChargeTypeChooser = "ChargeTypeViewController";

private:
    void createTextFields();
    void createSearchButtons();
    void createVerticakButtons();
    void getOperatorName(const QString& mode);
    void getChargeType();
    void showPicker();
    bool takeOperatorPick();
    bool takeChargeTypePick();
    void resetChooser(const QPointer<ViewController>& kept, const char* name, const QVariantMap& args);

    Label* lblAccountNumber_ = nullptr;  // tag: the account type
    Label* lblOperator_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    TextField* txtMobileNo_ = nullptr;
    TextField* txtAmount_ = nullptr;
    TextField* txtExpireDate_ = nullptr;
    TextField* txtAMountLimitted_ = nullptr;
    Button* btnSearchAccount_ = nullptr;
    Button* btnOperator_ = nullptr;
    Button* btnSimType_ = nullptr;
    Button* btnChargeType_ = nullptr;
    Button* btnContact_ = nullptr;
    QString CompanyCode_;
    QString SimType_;
    QString ChargeType_;
    QPointer<ViewController> chargeOpratorsViewController_;
    QPointer<ViewController> chargeTypeViewController_;
    ContactsPicker* picker_ = nullptr;
};

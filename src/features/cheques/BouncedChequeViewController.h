#pragma once
#include "features/cheques/ChequeFormViewController.h"

class Label;
class TextField;

// Bounced-cheque fund supply (request 88): the Zub account whose cheque
// bounced, the cheque's series and serial, the account that supplies the
// money and the amount. The reply 89 is archived.
class BouncedChequeViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit BouncedChequeViewController(QObject* parent = nullptr);
    ~BouncedChequeViewController() override;

    void viewDidLoad() override;
    // A pick fills the row of the picker button that opened the picker
    // (Destination YES: the supplier); coming back without one empties that
    // row alone.
    void viewWillAppear(bool animated) override;
    // 0 back; 1 send; 3 the account picker (12); 4 the supplier picker (88).
    void btnClicked(Button* sender) override;

    static QString checkValidation(const QString& account, const QString& chequeSeri,
                                   const QString& chequeSerial, const QString& serialSecPart,
                                   const QString& supplierAccount, const QString& chequeAmount);
    void bouncedCheque();

    Label* lblAccount() const { return lblAccount_; }
    Label* lblSupplierAccount() const { return lblSupplierAccount_; }
    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
    TextField* txtAmount() const { return entry_.amount; }

private:
    Label* lblAccount_ = nullptr;
    Label* lblSupplierAccount_ = nullptr;
};

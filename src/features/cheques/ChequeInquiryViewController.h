#pragma once
#include "features/cheques/ChequeFormViewController.h"

class Label;
class TextField;

// Cheque inquiry (request 18): the data and status of one cheque leaf of a
// Zub account, named by series and serial. The reply 19 is archived.
class ChequeInquiryViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit ChequeInquiryViewController(QObject* parent = nullptr);
    ~ChequeInquiryViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 3 the account picker (code 12); 1 send; 0 back.
    void btnClicked(Button* sender) override;

    static QString checkValidation(const QString& account, const QString& chequeSeri,
                                   const QString& chequeSerial, const QString& serialSecPart);
    void chequeInquiry();

    Label* lblAccount() const { return lblAccount_; }
    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }

private:
    Label* lblAccount_ = nullptr;
};

#pragma once
#include "features/cheques/ChequeFormViewController.h"

class Label;
class TextField;

// The report of a bounced cheque whose balance was supplied (request 90);
// the reply 91 is archived.
class BouncedChequeReportViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit BouncedChequeReportViewController(QObject* parent = nullptr);
    ~BouncedChequeReportViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 0 back; 1 send; 3 the account picker (12).
    void btnClicked(Button* sender) override;

    static QString checkValidation(const QString& account, const QString& chequeSeri,
                                   const QString& chequeSerial, const QString& serialSecPart);
    void bouncedChequeReport();

    Label* lblAccount() const { return lblAccount_; }
    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }

private:
    Label* lblAccount_ = nullptr;
};

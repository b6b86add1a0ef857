#pragma once
#include "features/cheques/ChequeFormViewController.h"

class Label;
class TextField;

// Cheque confirmation (request 12): the user registers a cheque drawn on one
// of his Zub accounts (series, serial, date and amount), so that the bank
// pays only a cheque that matches. The reply 13 is archived.
class ChequeConfirmViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit ChequeConfirmViewController(QObject* parent = nullptr);
    ~ChequeConfirmViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 3 the account picker (code 12); 1 send; 0 back.
    void btnClicked(Button* sender) override;

    // "" or the message of the first failing rule (Latin digits given).
    static QString checkValidation(const QString& account, const QString& chequeSeri,
                                   const QString& chequeSerial, const QString& serialSecPart,
                                   const QString& chequeDate, const QString& chequeAmount);
    void chequeConfirm();

    Label* lblAccount() const { return lblAccount_; }
    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
    TextField* txtDate() const { return entry_.date; }
    TextField* txtAmount() const { return entry_.amount; }

private:
    Label* lblAccount_ = nullptr;
};

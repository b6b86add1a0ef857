#pragma once
#include "features/cheques/ChequeFormViewController.h"

class TextField;

// Special cheque, amount reservation, first step (request 114): a cheque
// assigned to the user, by series, serial and amount. The reply 115 is held.
class SpecialChequeClosedViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit SpecialChequeClosedViewController(QObject* parent = nullptr);
    ~SpecialChequeClosedViewController() override;

    void viewDidLoad() override;
    // Kept after a validation message or a help page; emptied otherwise.
    void viewWillAppear(bool animated) override;
    // 1 send; 0 back.
    void btnClicked(Button* sender) override;

    // "" or the first failing rule's message.
    static QString checkValidation(const QString& chequeSeri, const QString& chequeSerial,
                                   const QString& serialFirstPart, const QString& serialSecPart,
                                   const QString& amount);
    void chequeClosed();

    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
    TextField* txtAmount() const { return entry_.amount; }
};

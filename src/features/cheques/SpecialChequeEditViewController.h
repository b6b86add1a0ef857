#pragma once
#include "features/cheques/ChequeFormViewController.h"

class TextField;

// Special cheque edit, first step (request 132): the cheque by its 4-digit
// series and its serial. The reply 133 is held.
class SpecialChequeEditViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit SpecialChequeEditViewController(QObject* parent = nullptr);
    ~SpecialChequeEditViewController() override;

    void viewDidLoad() override;
    // Kept after a validation message or a help page; emptied otherwise.
    void viewWillAppear(bool animated) override;
    // 1 send; 0 back.
    void btnClicked(Button* sender) override;

    // "" or the first failing rule's message.
    static QString checkValidation(const QString& chequeSeri, const QString& chequeSerial,
                                   const QString& serialFirstPart, const QString& serialSecPart);
    void chequeEdit();

    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
};

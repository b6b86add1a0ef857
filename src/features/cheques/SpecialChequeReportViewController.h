#pragma once
#include "features/cheques/ChequeFormViewController.h"

class TextField;

// Special cheque report (request 118): the assignment details of a cheque
// by series and serial. The reply 119 is archived. No menu opens this form.
class SpecialChequeReportViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit SpecialChequeReportViewController(QObject* parent = nullptr);
    ~SpecialChequeReportViewController() override;

    void viewDidLoad() override;
    // Kept after a validation message or a help page; emptied otherwise.
    void viewWillAppear(bool animated) override;
    // 1 send; 0 back.
    void btnClicked(Button* sender) override;

    // "" or the first failing rule's message.
    static QString checkValidation(const QString& chequeSeri, const QString& chequeSerial,
                                   const QString& serialFirstPart, const QString& serialSecPart);
    void chequeReport();

    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
};

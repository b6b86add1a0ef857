#pragma once
#include "features/cheques/ChequeSecondStepViewController.h"
#include "replies/SpecialChequeEditConfirmDTO.h"

class Label;
class TextField;

// Special cheque edit, second step: the cheque of the held reply 133 with its
// date and amount open for editing; send carries the new values (request
// 134). The reply 135 is archived.
class SpecialChequeEditConfirmViewController : public ChequeSecondStepViewController {
    Q_OBJECT
public:
    explicit SpecialChequeEditConfirmViewController(QObject* parent = nullptr);
    ~SpecialChequeEditConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void sendConfirm() override;  // specialChequeEditConfirm

    // "" or the first failing rule's message; `seri` is the series as
    // received, `today` yyMMdd, the date and amount in Latin digits.
    static QString checkValidation(const QString& seri, const QString& serialShown, const QString& chequeDate,
                                   const QString& amount, const QString& today);

    const SpecialChequeEditConfirmDTO& dto() const { return dto_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    TextField* txtChequeDate() const { return entry_.date; }
    TextField* txtAmount() const { return entry_.amount; }

private:
    SpecialChequeEditConfirmDTO dto_;
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
};

#pragma once
#include "features/cheques/ChequeFormViewController.h"

class Label;
class TNCheckBoxGroup;
class TextField;

// Special cheque, confirm and assign, first step (request 110): a cheque of
// one of the user's accounts, the beneficiary's national code and whether the
// beneficiary may reserve its amount. The bank's reply 111 is held.
class SpecialChequeConfirmViewController : public ChequeFormViewController {
    Q_OBJECT
public:
    explicit SpecialChequeConfirmViewController(QObject* parent = nullptr);
    ~SpecialChequeConfirmViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 3 the account picker (12); 1 send; 0 back.
    void btnClicked(Button* sender) override;
    // Every field emptied and the box ticked again.
    void makeNull() override;

    // The beneficiary's national code: at most this many digits, padded to it.
    static constexpr int kNationalCodeDigits = 10;

    // "" or the first failing rule's message; `today` is yyMMdd, the national
    // code in Latin digits as typed.
    static QString checkValidation(const QString& account, const QString& chequeSeri,
                                   const QString& chequeSerial, const QString& serialSecPart,
                                   const QString& chequeDate, const QString& chequeAmount,
                                   const QString& today, const QString& nationalCode = QString());
    void chequeConfirm();

    Label* lblAccount() const { return lblAccount_; }
    TextField* txtSeries() const { return entry_.series; }
    TextField* txtSerialFirstPart() const { return entry_.serialFirstPart; }
    TextField* txtSerialSecPart() const { return entry_.serialSecPart; }
    TextField* txtDate() const { return entry_.date; }
    TextField* txtAmount() const { return entry_.amount; }
    TextField* txtNationalCode() const { return txtNationalCode_; }
    TNCheckBoxGroup* singleCheckGroup() const { return singleCheckGroup_; }

private:
    Label* lblAccount_ = nullptr;
    TextField* txtNationalCode_ = nullptr;
    TNCheckBoxGroup* singleCheckGroup_ = nullptr;
};

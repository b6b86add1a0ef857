#pragma once
#include <QPointer>

#include "replies/ChequeBookConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class ChequeBookTypeViewController;
class Label;

// Chequebook request, second step: the held reply 93 on screen (the account
// and the types on offer); the user picks a type and confirms (request 94).
// The reply 95 is archived.
class ChqueBookConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit ChqueBookConfirmViewController(QObject* parent = nullptr);
    ~ChqueBookConfirmViewController() override;

    void viewDidLoad() override;
    // A type handed back by the chooser; then the frame's parse of a new
    // held reply.
    void viewWillAppear(bool animated) override;
    // Every label is emptied first, the type too: a new offer starts with
    // no type chosen.
    bool setData() override;
    // 2 the type chooser; 1 send; 0 back.
    void btnClicked(Button* sender) override;
    void chequeBookType();
    void getChequeBookConfirm();

    const ChequeBookConfirmDTO& chequeBookConfirmDTO() const { return chequeBookConfirmDTO_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lblChequeBookType() const { return lblChequeBookType_; }
    ChequeBookTypeViewController* chequeBookTypeViewController() const;

private:
    ChequeBookConfirmDTO chequeBookConfirmDTO_;
    bool parsed_ = false;
    Label* lblAccount_ = nullptr;
    Label* lblChequeBookType_ = nullptr;
    QPointer<ChequeBookTypeViewController> chequeBookTypeViewController_;
};

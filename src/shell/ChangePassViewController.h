#pragma once
#include <QPointer>
#include <QString>

#include "shell/BaseViewController.h"
#include "uikit/MBProgressHUD.h"

class Button;
class TextField;

// The password change: the new password twice, sent to the bank (request 14).
// The stored password changes only when the bank's answer (reply 15) arrives.
class ChangePassViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit ChangePassViewController(QObject* parent = nullptr);
    ~ChangePassViewController() override;

    void viewDidLoad() override;
    // Empties the fields unless the form is coming back from its help page.
    void viewWillAppear(bool animated) override;
    void dismissKeyboard() override;

    TextField* txtPass() const { return txtPass_; }
    TextField* txtPassConfirm() const { return txtPassConfirm_; }
    Button* btnSave() const { return btnSave_; }
    Button* btnExit() const { return btnExit_; }
    MBProgressHUD* HUD() const { return HUD_.data(); }

    // Tag 2 check and send, tag 1 back.
    void btnClicked(Button* sender);
    void clear();
    // "" when the two entries may be sent, else the notice: the registration's
    // minimum of 4 characters, then equality, then the most of 8 characters a
    // request head's one-digit password length can carry.
    static QString checkPass(const QString& pass, const QString& passConfirm);

    static QString helpText();
    static QString wrongPasswordNotice();

private:
    void createTextField();
    void createButtons();
    void Progress(const QString& newPassword);
    // On the overlay's thread.
    void changePass(const QString& newPassword);

    TextField* txtPass_ = nullptr;
    TextField* txtPassConfirm_ = nullptr;
    Button* btnSave_ = nullptr;
    Button* btnExit_ = nullptr;
    QPointer<MBProgressHUD> HUD_;
};

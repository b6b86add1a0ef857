#pragma once
#include <QPointer>

#include "shell/BaseViewController.h"

class Button;
class TextField;

// The login page: the user's password (at most 8 characters) against the
// stored one. Right → the activation screen when no verification code is
// stored yet, else a new main menu; wrong → a notice, and the field is
// emptied when the page shows again.
class LoginViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit LoginViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void dismissKeyboard() override;

    TextField* txtPass() const { return txtPass_; }
    Button* btnEnter() const { return btnEnter_; }
    ViewController* mainViewController() const { return mainViewController_.data(); }

    // Tag 2: checkUser, then MainView or the wrong-password notice.
    void btnClicked(Button* sender);
    // The field equals the stored password exactly (no digit conversion).
    bool checkUser() const;
    // Activation when no verification code is stored, else a new main menu.
    void MainView();

    static QString wrongPasswordNotice();
    static constexpr int kMaxPasswordLength = 8;

private:
    void createTextField();
    void createButtons();
    TextField* txtPass_ = nullptr;
    Button* btnEnter_ = nullptr;
    QPointer<ViewController> mainViewController_;
};

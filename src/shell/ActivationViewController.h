#pragma once
#include <QPointer>
#include <QString>
#include <optional>

#include "shell/BaseViewController.h"

class Button;
class FirstLoginMobileViewController;
class TextField;

// The activation screen: the 6-digit code from the SMS goes to the gateway
// with the activation request; an "ACTIVATED" answer carries the verification
// code that keys every message from then on. The code can be asked for again,
// and the back button opens a fresh registration screen on top.
class ActivationViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit ActivationViewController(QObject* parent = nullptr);
    ~ActivationViewController() override;

    void viewDidLoad() override;
    // Only keepFormOnReturn = NO: the header is not refreshed and the code stays.
    void viewWillAppear(bool animated) override;
    void dismissKeyboard() override;

    TextField* verification() const { return verification_; }
    Button* btnEnter() const { return btnEnter_; }
    Button* btnBack() const { return btnBack_; }
    Button* btnRetry() const { return btnRetry_; }
    FirstLoginMobileViewController* firstLoginMobileViewController() const;

    // Tag 3 request again, 2 activate, 1 a new registration screen.
    void btnClicked(Button* sender);
    void firstLogin();

    // The code the activation sends: exactly 6 digits.
    static constexpr int kCodeDigits = 6;

    // The activation data: the code as typed, fifteen ones, "2", the system's
    // major version in two digits, then the app version with every
    // one-character part given a leading "0", joined without dots.
    static QString activationData(const QString& code, int systemMajorVersion, const QString& version);
    // The 48-character verification code of an "ACTIVATED" answer: the 32
    // characters from position 15 and their first 16 again; no value unless
    // those 32 exist and are all hexadecimal digits.
    static std::optional<QString> verificationCodeFromAnswer(const QString& answer);
    // The answer as the user reads it: without the `fill` characters the
    // decryption left where the cipher's padding was.
    static QString shownAnswer(const QString& answer, int fill);

    static QString helpText();

private:
    void createVerticalButtons();
    void createField();
    void ProgressResend();
    void ProgressActive();
    // On the overlay's thread.
    void resendData(const QString& mobile);
    void sendActivate(const QString& mobile, const QString& data);

    Button* btnEnter_ = nullptr;
    Button* btnBack_ = nullptr;
    Button* btnRetry_ = nullptr;
    TextField* verification_ = nullptr;
    QPointer<ViewController> firstLoginMobileViewController_;
};

#pragma once
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class TextField;

// The registration screen: the password the branch gave (typed twice), the
// 16-character exchange key and the mobile number. Saving checks them, stores
// the user record, derives the working key and asks the gateway to send the
// activation code by SMS; an accepted request opens the activation screen.
//
// Loading its view wipes the user defaults and creates the database.
class FirstLoginMobileViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit FirstLoginMobileViewController(QObject* parent = nullptr);
    ~FirstLoginMobileViewController() override;

    void viewDidLoad() override;
    // Refills the form (setData); the header is not refreshed here.
    void viewWillAppear(bool animated) override;
    void dismissKeyboard() override;

    TextField* txtPass() const { return txtPass_; }
    TextField* txtPassConfirm() const { return txtPassConfirm_; }
    TextField* txtKey() const { return txtKey_; }
    TextField* txtMobile() const { return txtMobile_; }
    Button* btnSave() const { return btnSave_; }

    // Tag 2: SaveData; other tags nothing.
    void btnClicked(Button* sender);
    // Passwords emptied, the stored exchange key, "0" + the stored mobile in Persian digits.
    void setData();
    // Reads the form, checks it, stores the record and starts the verification request.
    void SaveData();
    // The form's answer: 1, or the first failing rule's negative number.
    int CheckData() const;
    // The rules on plain values (the mobile number in Latin digits).
    static int CheckData(const QString& pass, const QString& passConfirm, const QString& key,
                         const QString& mobile);
    // The notice for a negative CheckData answer; "" for 1. -6 (a password
    // longer than a field takes) shows the wrong-password notice.
    static QString checkDataNotice(int answer);

    // Typing rules of the four fields: each field's rule (passwords at most 8,
    // the key at most 16, the mobile at most 11 digits), and the key's Latin-only rule.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    // The mobile number holds at most 10 digits unless it begins with "0".
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    // The exchange-key field's rules, shared with the key change: a change that
    // is not all ASCII letters and digits shows the alert and is refused;
    // otherwise `screen` holds the edit to the field's rule (exchangeKeyRule).
    static bool exchangeKeyShouldChange(BaseViewController* screen, TextField* field, TextRange range,
                                        const QString& replacement);
    // The exchange key's rule: free text, at most (and at save exactly) 16 characters.
    static EntryRule exchangeKeyRule();
    // A password field's rule: at most 8 characters, the most a request head's
    // one-digit password length can carry.
    static EntryRule passwordRule();
    // The exchange-key field of registration and key change: a plain text field
    // that shows what is typed, its font small enough for 16 characters.
    static TextField* createExchangeKeyField(int left, int top, int width, int height);
    // The exchange key as the working key is derived from it and stored, at
    // registration and at key change alike: lower case.
    static QString exchangeKeyForm(const QString& key);

    // The texts of the form.
    static QString helpText();
    static QString notSavedNotice();
    static QString latinOnlyTitle();
    static QString latinOnlyMessage();

private:
    void createTextField();
    void createButtons();
    // The send pattern: the verification request for `mobile` under the overlay.
    void Progress(const QString& mobile);
    // On the overlay's thread.
    void sendData(const QString& mobile);

    TextField* txtPass_ = nullptr;
    TextField* txtPassConfirm_ = nullptr;
    TextField* txtKey_ = nullptr;
    TextField* txtMobile_ = nullptr;
    Button* btnSave_ = nullptr;
};

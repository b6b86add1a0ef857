#pragma once
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class TextField;

// The exchange key: a new 16-character key from the bank's site replaces the
// stored one and the working key derived from it. The outcome is left in
// pendingMessage for the settings page, which shows it as it reappears.
class ExchangeKeyViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit ExchangeKeyViewController(QObject* parent = nullptr);
    ~ExchangeKeyViewController() override;

    void viewDidLoad() override;
    // The field shows the stored key, as it is.
    void viewWillAppear(bool animated) override;
    void dismissKeyboard() override;

    TextField* txtDESKey() const { return txtDESKey_; }
    Button* btnSave() const { return btnSave_; }
    Button* btnExit() const { return btnExit_; }

    // Tag 2 save, then back; tag 1 back.
    void btnClicked(Button* sender);
    void clear();
    // -4 when the field holds other than 16 characters, else 1.
    int CheckData() const;
    // Stores the key (Latin digits, lower case) and derives the working key.
    bool changeDesKey();

    // ASCII letters and digits only, at most 16 (the registration's key rules).
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;

    static QString helpText();
    static QString savedNotice();

private:
    void createTextField();
    void createButtons();

    TextField* txtDESKey_ = nullptr;
    Button* btnSave_ = nullptr;
    Button* btnExit_ = nullptr;
};

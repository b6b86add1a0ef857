#pragma once
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class Label;

// The help page: the opening screen's help text in a panel. Leaving it sets
// keepFormOnReturn, so the form below keeps what was typed.
class HelpViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit HelpViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    QString strMessage() const { return strMessage_; }
    void setStrMessage(const QString& text) { strMessage_ = text; }
    Label* lblMessage() const { return lblMessage_; }

    // Tag 1: keepFormOnReturn YES, then back.
    void btnClicked(Button* sender);

private:
    void createButtons();
    void createLabel();
    QString strMessage_;
    Label* lblMessage_ = nullptr;
};

/*
 * Declares the version page's controller: overrides for loading and appearing, a label pointer
 * that starts null until something assigns it, a handler for its buttons, and a static help text.
 */
#pragma once
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class Label;

// The version page: the app's version in Persian digits.
class VersionViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit VersionViewController(QObject* parent = nullptr);
    ~VersionViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Label* lblVersion() const { return lblVersion_; }
    // Tag 1: back.
    void btnClicked(Button* sender);

    static QString helpText();

private:
    void createLabel();
    void createButtons();
    Label* lblVersion_ = nullptr;
};

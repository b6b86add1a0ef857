#pragma once
#include <QMutex>
#include <QPointer>
#include <QString>

#include "shell/BaseViewController.h"

class Button;
class Label;

// The notice page: one text in a panel and a back button. It is also the lock
// screen (its button ends the app) and the activation's thank-you page (its
// button opens the main menu). Leaving it with its back button clears
// pendingMessage, so a menu that showed that notice does not show it again.
class MessageViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit MessageViewController(QObject* parent = nullptr);
    ~MessageViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The text shown; read and written under a lock (a send thread may set it).
    QString message() const;
    void setMessage(const QString& text);
    using BaseViewController::message;  // the base's message(text) service

    Label* lblMsg() const { return lblMsg_; }
    // Tag 1: thanks text → a new main menu; lock text → the app ends; else back.
    void btnClicked(Button* sender);
    // Pops the page, then empties pendingMessage.
    void back() override;
    // A new main menu on top of this page.
    void showMainViewController();
    ViewController* mainViewController() const { return mainViewController_.data(); }

    // The two texts the page recognises.
    static QString lockMessage();
    static QString activationThanksMessage();

private:
    void createLabel();
    void createButtons();
    mutable QMutex lock_;
    QString message_;
    Label* lblMsg_ = nullptr;
    QPointer<ViewController> mainViewController_;
};

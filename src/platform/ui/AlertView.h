#pragma once
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/ui/View.h"

class AlertView;
class Button;
class Label;

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) = 0;
};

// The system alert: a panel with a title, a message and buttons over a dimmed
// window. It never blocks: show() returns at once and a tap on a button tells
// the delegate its index (the cancel button is index 0 when there is one, the
// other buttons follow) and fades the alert away. Texts pass through the
// bundle's localized strings. It sits on the app's own window.
class AlertView : public View {
    Q_OBJECT
public:
    AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
              const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {});

    void show();
    void dismissWithClickedButtonIndex(int index, bool animated);

    QString title() const { return title_; }
    QString message() const { return message_; }
    int numberOfButtons() const { return titles_.size(); }
    QString buttonTitleAtIndex(int index) const { return titles_.value(index); }
    int cancelButtonIndex() const { return hasCancel_ ? 0 : -1; }
    bool isVisible() const { return shown_; }
    Button* buttonAtIndex(int index) const;
    // Called after the delegate, with the same index (for callers without a delegate object).
    void setClickHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

    // Alerts on screen now, oldest first.
    static QList<AlertView*> visibleAlerts();

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    void layoutPanel();
    QString title_, message_;
    QStringList titles_;
    bool hasCancel_ = false;
    AlertViewDelegate* delegate_;
    QPointer<QObject> delegateGuard_;
    bool guarded_ = false;
    std::function<void(int)> handler_;
    View* panel_ = nullptr;
    QList<Button*> buttons_;
    bool shown_ = false;
    bool dismissing_ = false;
};

#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class View;

// Hears taps anywhere on a view and its subviews without taking them: the
// tapped button or field still gets its tap (the phone's recogniser with
// cancelsTouchesInView off). `shouldReceiveTouch` is asked with the view that
// was touched (for a field's editor, the field) and may refuse, e.g. for buttons.
class TapGestureRecognizer : public QObject {
    Q_OBJECT
public:
    TapGestureRecognizer(View* view, std::function<void()> action);
    ~TapGestureRecognizer() override;
    void setShouldReceiveTouch(std::function<bool(View* touched)> filter) { filter_ = std::move(filter); }
    View* view() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> view_;
    View* viewRaw_;
    std::function<void()> action_;
    std::function<bool(View*)> filter_;
    QPointer<QObject> pressed_;
    View* pressedView_ = nullptr;
    QPointF pressAt_;
    bool tracking_ = false;
};

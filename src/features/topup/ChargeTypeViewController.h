#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class View;

// The top-up type chooser: normal "20", amazing "19" and internet package
// "43"; in mode "BANKPAYMENTCHARGETYPE" (automatic charges) only the first
// two. The pick comes back in `chargeType`; `backFromChargeType` tells the
// opener that the chooser was left, by a pick or by back.
class ChargeTypeViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChargeTypeViewController(QObject* parent = nullptr);
    ~ChargeTypeViewController() override;

    QString ActivityMode() const { return ActivityMode_; }
    void setActivityMode(const QString& mode) { ActivityMode_ = mode; }
    QString chargeType() const { return chargeType_; }
    void setChargeType(const QString& type) { chargeType_ = type; }
    bool backFromChargeType() const { return backFromChargeType_; }
    void setBackFromChargeType(bool value) { backFromChargeType_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    QList<View*> subViews() const;
    static QString helpText();

private:
    void createButtons();

    QString ActivityMode_;
    QString chargeType_;
    bool backFromChargeType_ = false;
    QList<QPointer<View>> subViews_;
};

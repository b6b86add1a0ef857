#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class View;

// The operator chooser, also the SIM-type chooser of automatic charges. The
// opener sets `ActivityMode` ("" normal, "BANKPAYMENTOPERATOR",
// "BANKPAYMENTSIMTYPE") and `fTopUp` before each opening; the buttons are
// built anew at every showing for them. The pick comes back in `CompanyCode`
// (an operator code, or the SIM type's Persian name); "" when left by back.
class ChargeOpratorsViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChargeOpratorsViewController(QObject* parent = nullptr);
    ~ChargeOpratorsViewController() override;

    QString ActivityMode() const { return ActivityMode_; }
    void setActivityMode(const QString& mode) { ActivityMode_ = mode; }
    bool fTopUp() const { return fTopUp_; }
    void setFTopUp(bool value) { fTopUp_ = value; }
    QString CompanyCode() const { return CompanyCode_; }
    void setCompanyCode(const QString& code) { CompanyCode_ = code; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    // The choice buttons and the back button now on screen.
    QList<View*> subViews() const;
    static QString helpText();

private:
    void clearSubViews();
    void addSubView(View* view);
    void createButtons();
    void addColumn(const QStringList& stems);

    QString ActivityMode_;
    bool fTopUp_ = false;
    QString CompanyCode_;
    QList<QPointer<View>> subViews_;
};

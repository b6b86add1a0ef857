#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class View;

// The amount chooser: a column of the amounts ChargeAmountsService offers for
// `CMD` (40 charge PIN, 36 top-up) and `CompanyCode`, set by the opener before
// each opening. The pick comes back in `chargeAmount` as its button shows it
// (Persian digits, grouped by ","); the back button keeps the form's fields.
class ChargeAmountsViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChargeAmountsViewController(QObject* parent = nullptr);
    ~ChargeAmountsViewController() override;

    int CMD() const { return CMD_; }
    void setCMD(int cmd) { CMD_ = cmd; }
    QString CompanyCode() const { return CompanyCode_; }
    void setCompanyCode(const QString& code) { CompanyCode_ = code; }
    QString chargeAmount() const { return chargeAmount_; }
    void setChargeAmount(const QString& amount) { chargeAmount_ = amount; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    // The amount buttons now on screen (the back button not included).
    QList<Button*> amountButtons() const;
    static QString helpText();

private:
    void clearSubViews();
    void addSubView(View* view);
    void createButtons();

    int CMD_ = 0;
    QString CompanyCode_;
    QString chargeAmount_;
    QList<QPointer<View>> subViews_;
};

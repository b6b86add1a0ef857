#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;

// The chequebook-type chooser: one button per type the bank offered (reply
// 93), titled with the type's name from the local table. A tap hands the
// name and code back; the back button hands nothing.
class ChequeBookTypeViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChequeBookTypeViewController(QObject* parent = nullptr);
    ~ChequeBookTypeViewController() override;

    void viewDidLoad() override;
    // The type buttons are rebuilt from chequeTypes at every showing.
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    QString chequeTypes() const { return chequeTypes_; }
    void setChequeTypes(const QString& types) { chequeTypes_ = types; }
    bool backFromChequeBookType() const { return backFromChequeBookType_; }
    void setBackFromChequeBookType(bool value) { backFromChequeBookType_ = value; }
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    int code() const { return code_; }
    void setCode(int code) { code_ = code; }

    QList<Button*> typeButtons() const;
    // A type's title: its name, or for a code the table does not know (other
    // than 0) the code itself in Persian digits.
    static QString titleForCode(int code);

private:
    void clearSubViews();
    void createTypeButtons();

    QString chequeTypes_;
    bool backFromChequeBookType_ = false;
    QString name_;
    int code_ = 0;
    QList<QPointer<Button>> subViews_;
};

#pragma once
#include <QList>
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class TextField;

// The first step of a Paya transfer (70): source account from the picker,
// the IBAN's 24 digits in seven fields (or a favourite IBAN), the date, the
// amount and an optional payer id. When the bank table does not know the
// IBAN's bank, its name is asked for (252) just before, from the same worker.
class PayaViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit PayaViewController(QObject* parent = nullptr);
    ~PayaViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;
    void dismissKeyboard() override;
    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;

    TextField* txtFrom() const { return txtFrom_; }
    TextField* txtPayerID() const { return txtPayerID_; }
    QList<TextField*> txtIban() const { return txtIban_; }
    TextField* txtDate() const { return txtDate_; }
    TextField* txtAmount() const { return txtAmount_; }

    // "" or the first failing check's message; sets ValidationError.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    void payaSend();

    // The checks on plain values: IBAN and date in Latin digits, date
    // without "/", amount without ",".
    static QString check(const QString& from, const QString& iban, const QString& date, const QString& amount,
                         const QString& payer = QString());
    static bool isPayaDateAfterToday(const QString& date);
    static bool isValidPayaDateValidation(const QString& date);
    static constexpr int kIbanWidths[7] = {2, 4, 4, 4, 4, 4, 2};

private:
    void createFields();
    void createSearchButtons();
    void makeNull();
    bool takeFavoritePick();
    // The seven groups from an IBAN's 24 digits, split 2, 4, 4, 4, 4, 4, 2.
    void fillIban(const QString& digits);
    QString joinedIban() const;
    bool ibanEntry(int index, TextRange range, const QString& replacement);

    TextField* txtFrom_ = nullptr;
    TextField* txtPayerID_ = nullptr;
    QList<TextField*> txtIban_;
    TextField* txtDate_ = nullptr;
    TextField* txtAmount_ = nullptr;
};

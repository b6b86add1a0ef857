#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/ui/ZBarReaderViewController.h"
#include "shell/FeatureViewController.h"

class ImageView;
class Label;

// Bill payment (request 10): the paying account from the account picker, the
// bill id and the payment id typed or read from the bill's barcode, the bill's
// type and amount derived from them, both checked by their mod-11 digits.
class BillPaymentViewController : public FeatureViewController, public ZBarReaderDelegate {
    Q_OBJECT
public:
    explicit BillPaymentViewController(QObject* parent = nullptr);
    ~BillPaymentViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    // After each edit of either id: the type and the amount as dismissKeyboard
    // sets them, so both show before Pay (a desktop never closes a keyboard).
    // An emptied payment id empties the amount; a bill id too short to name a
    // type leaves none shown.
    void entryEdited(TextField* field) override;

    // The checks on pay, on the main thread; a failing one shows its message
    // and the form keeps its fields.
    bool isTrueBillInfo();
    // Request 10 from the fields, sent under the overlay; the form closes.
    void getbillPayment();
    void barcodeReader();
    void setBillTypeImageLabel();
    void setBillServiceCost();

    // The reader's answers.
    void imagePickerControllerDidFinishPickingMediaWithInfo(ZBarReaderViewController* reader,
                                                            const QStringList& results) override;
    void imagePickerControllerDidCancel(ZBarReaderViewController* reader) override;

    Label* lblAccountNo() const { return lblAccountNo_; }
    TextField* txtBillIdentity() const { return txtBillIdentity_; }
    TextField* txtPaymentIdentity() const { return txtPaymentIdentity_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblBillType() const { return lblBillType_; }
    ImageView* imgBillType() const { return imgBillType_; }
    ZBarReaderViewController* reader() const { return reader_.data(); }

    // ---- The rules, apart from the screen (Latin digits in) -------------------
    // The amount in rials a payment id carries: all but its last five digits,
    // in thousands.
    static qint64 billServiceCost(const QString& paymentId);
    // "" when the bill may be paid, else the message of the first failing check.
    static QString checkBillInfo(const QString& account, const QString& billId, const QString& paymentId,
                                 qint64 amount);
    static bool isValidPayNo(const QString& paymentId, const QString& billId, qint64 amount);
    // A read symbol counts only when its first 26 characters are ASCII digits.
    static bool isBillBarcode(const QString& text);

private:
    void createVerticalButtons();
    void createTextField();
    void createSearchButtons();
    void emptyForm();

    Label* lblAccountNo_ = nullptr;
    TextField* txtBillIdentity_ = nullptr;
    TextField* txtPaymentIdentity_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblBillType_ = nullptr;
    ImageView* imgBillType_ = nullptr;
    QString accounNo_;
    int accounType_ = 0;
    // Set while the reader is open, so its closing keeps the form.
    bool readerOpen_ = false;
    QPointer<ZBarReaderViewController> reader_;
};

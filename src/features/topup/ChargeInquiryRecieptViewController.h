#pragma once
#include <QList>

#include "replies/ChargeInquiryRecieptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The inquiry receipt (reply 43): two slots of date and operator, serial and
// PIN. Of the purchases the bank lists, the last two are shown (one or none
// when it lists fewer). The PINs leave the screen and the record on back.
class ChargeInquiryRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit ChargeInquiryRecieptViewController(QObject* parent = nullptr);
    ~ChargeInquiryRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;
    void back() override;

    // The first purchase shown of `count`: the last two fill the slots.
    static int firstRecordShown(int count);

    const ChargeInquiryRecieptDTO& record() const { return record_; }
    QList<Label*> lblDateCompany() const { return lblDateCompany_; }
    QList<Label*> lblSerialNo() const { return lblSerialNo_; }
    QList<Label*> lblPIN() const { return lblPIN_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }
    static QString helpText();

private:
    ChargeInquiryRecieptDTO record_;
    QList<Label*> lblDateCompany_, lblSerialNo_, lblPIN_;
    Label* lblRecieveDate_ = nullptr;
};

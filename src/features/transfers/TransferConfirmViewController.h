#pragma once
#include <QList>
#include <QPointer>

#include "features/transfers/TransfersTexts.h"
#include "replies/TransferConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Button;
class Label;
class TextField;
class View;

// The second step of a Tavesh (27 -> 28, 7 -> 8) or Dexal (173 -> 174)
// transfer: the bank's answer, above all the destination's owner and the
// fee; the destination can be kept as a favourite; when the reply asks for
// them, a panel takes the card's CVV2 and internet password before the send.
// After the send a fresh transfer menu is shown.
class TransferConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit TransferConfirmViewController(QObject* parent = nullptr);
    ~TransferConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void btnClicked2(Button* sender);
    void back() override;

    void getSecondPass();
    void addToFavoriteAccount();
    void chequeLegal();
    void sendConfirm();

    // "" or the message of the panel's check; sets ValidationError.
    QString isValidData();
    QString formCheck() override { return isValidData(); }
    static QString checkSecondPass(const QString& cvv2, const QString& ePass);
    static QString cvv2Message() { return TransfersTexts::badCvv2(); }

    const TransferConfirmDTO& transferConfirmDTO() const { return transferConfirmDTO_; }
    QList<Label*> labels() const;
    Label* lbltargetInfo() const { return lbltargetInfo_; }
    Label* lbltargetNumber() const { return lbltargetNumber_; }
    Label* lblamount() const { return lblamount_; }
    Label* lbltargetAccount() const { return lbltargetAccount_; }
    Label* lblsourceNumber() const { return lblsourceNumber_; }
    Label* lblwage() const { return lblwage_; }
    Button* btnAddFavorite() const { return btnAddFavorite_; }
    View* panel() const { return v_.data(); }
    TextField* txtCVV2() const { return txtCVV2_.data(); }
    TextField* txtInternetPass() const { return txtInternetPass_.data(); }

private:
    void createLabels();
    void createButtons();
    void createLabels2();
    void createButtons2();
    void removePanel();
    void makeNull();
    void getTransfer();

    TransferConfirmDTO transferConfirmDTO_;
    Label* lblsourceAccount_ = nullptr;
    Label* lblsourceNumber_ = nullptr;
    Label* lblsourceIdentity_ = nullptr;
    Label* lbltargetAccount_ = nullptr;
    Label* lbltargetNumber_ = nullptr;
    Label* lbltargetInfo_ = nullptr;
    Label* lblamount_ = nullptr;
    Label* lblwage_ = nullptr;
    Button* btnAddFavorite_ = nullptr;
    QPointer<View> v_;
    QPointer<TextField> txtCVV2_;
    QPointer<TextField> txtInternetPass_;
};

#pragma once
#include <QList>

#include "features/cheques/ChequeEntry.h"
#include "features/cheques/ChequePanel.h"
#include "shell/FeatureConfirmViewController.h"

class Label;
class TextField;

// What the special-cheque second steps share: the held reply's values on a
// captioned panel and the back/send row. Each new parse starts from empty
// labels, so a reply that cannot be read never leaves the previous
// operation's values on screen to be confirmed again.
class ChequeSecondStepViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit ChequeSecondStepViewController(QObject* parent = nullptr);
    ~ChequeSecondStepViewController() override;

    bool shouldChangeCharactersInRange(TextField* field, TextRange range,
                                       const QString& replacement) override;
    void dismissKeyboard() override;
    // 1 send (the record must have been read whole); 0 back.
    void btnClicked(Button* sender) override;
    // The confirming send, once the record passed.
    virtual void sendConfirm() = 0;

protected:
    void addPanel(int width, int height, const QString& imageName);
    // A value label in the well of the row at `captionY` (wide: across the panel).
    Label* addValueRow(int captionY, qint64 alignment = 0, bool wide = false);
    TextField* addRowField(int captionY);
    void addBackSendRow(int captionY);
    // Every value label and field emptied.
    void emptyValues();
    const ChequePanel& panel() const { return panel_; }

    ChequeEntry entry_;

private:
    ChequePanel panel_;
    QList<Label*> labels_;
    QList<TextField*> fields_;
};

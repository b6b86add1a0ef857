#pragma once
#include <QString>

#include "shell/FeatureViewController.h"

class Label;

// Blocks one of the user's bank cards (request 16), e.g. after loss or
// theft. The cheque-and-card menu opens it with the card picked from the
// account picker; nothing is typed: the user sends or goes back.
class DisableCardViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit DisableCardViewController(QObject* parent = nullptr);
    ~DisableCardViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 1 back, 2 send.
    void btnClicked(Button* sender) override;

    // The card as the picker handed it back (Persian digits, the prefix in
    // front for a type-5 card) and its account type.
    QString CardNumber() const { return CardNumber_; }
    void setCardNumber(const QString& number) { CardNumber_ = number; }
    int accType() const { return accType_; }
    void setAccType(int type) { accType_ = type; }

    void DisableTaveshCard();
    // The card as handed to the builder of request 16: Latin digits; for a
    // bank card (type 3 or 5) the digits after one leading prefix made up to
    // ten with leading zeros. A type-5 head drops that prefix itself, so the
    // prefix stays in front of them; a type-3 head carries the ten digits alone.
    static QString cardForRequest(const QString& shownCard, int accType);

    Label* lblCard() const { return lblCard_; }

private:
    QString CardNumber_;
    int accType_ = 0;
    Label* lblCard_ = nullptr;
};

#pragma once
#include <QList>
#include <QString>

#include "shell/FeatureViewController.h"

class TextField;

// What the three forms on a card's secondary accounts share: digit fields
// with their length limits (the frame's field rules), the card-number check, and the way they keep
// their input. A failed check sets ValidationError, so coming back from the
// notice page finds the card and account as they were typed; `back` empties
// every field before the form closes.
class CardSecondaryAccountFormViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountFormViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountFormViewController() override;

    void dismissKeyboard() override;
    // Empties every field (tag -1), then closes the form.
    void back() override;

    // "" for an acceptable card, else the message of the first rule it
    // breaks: present; 16 to 19 digits beginning with the bank's prefix.
    static QString checkCard(const QString& cardText);
    // The bank's card prefix.
    static QString cardPrefix() { return QStringLiteral("601947"); }
    // The digits of an account, as its fields hold it and the request sends it.
    static constexpr int kAccountLength = 10;
    // `checkMessage` when the account in `field` has more digits than the
    // request carries (a shorter one is padded with zeros), else "".
    static QString checkHeadAccount(const TextField* field, const QString& checkMessage);

protected:
    // A digit field of the form: `limit` characters at most (-1 none), a
    // light well behind it and `placeholder` while it is empty.
    TextField* addField(int left, int top, int width, int limit, const QString& placeholder);
    // How these forms take back a pick: the frame's rule, and the fields stay
    // after a validation message.
    static TakeBackRule takeBackRule();
    const QList<TextField*>& fields() const { return fields_; }

private:
    QList<TextField*> fields_;
};

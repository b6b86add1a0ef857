#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "RequestReader.h"

namespace demobank {

// One line of the request log (`--log-requests`): what one request carried,
// field by field, and what the bank answered. A secret never shows: its value
// is "****" and its length, e.g. "cvv2=**** (3)". The line reads
//
//   demo-bank: request 2 from 09121234567 under exchangeKey=**** (16): PIN=**** (4) PIN ok, type=1,
//   account=0100200300; answered 200
//
// (one line), and the same for "verify" and "activate" with their own fields.
// Replies are not logged: they carry the bought charge PINs and the owners'
// names, and the reply tables say what they hold anyway.
class RequestLine {
public:
    explicit RequestLine(QString kind);  // "request", "verify", "activate"

    void setOp(int op);
    void setMobile(const QString& mobile);
    // The channel key the request was read under, by name; only its length shows.
    void setKey(const QString& name, qsizetype length);
    void add(const QString& name, const QString& value);
    // `verdict`, when given, follows the mask ("PIN ok").
    void addSecret(const QString& name, qsizetype length, const QString& verdict = QString());
    // Something the bank made of the request that is no field ("unknown phone").
    void addNote(const QString& note);
    // Said after the status ("ACTIVATED", "with the error reply").
    void setAnswer(const QString& answer);

    // The head (PIN and account) and the fields the bank read; `pinMatched`
    // says whether the PIN was the customer's password.
    void addRecord(const RequestRecord& record, bool pinMatched);
    // The digits of an activation: the SMS code (masked), then the fixed
    // digits, the platform and the system and app versions.
    void addActivation(const QByteArray& digitBytes);

    // The whole line; status 0 for a request left unanswered.
    QString text(int status) const;

    static QString masked(qsizetype length);

private:
    QString kind_;
    int op_ = -1;
    QString mobile_;
    QString key_;
    QStringList parts_;
    QString answer_;
};

}  // namespace demobank

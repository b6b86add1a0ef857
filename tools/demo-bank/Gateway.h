#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include "BankState.h"
#include "RequestLog.h"

namespace demobank {

struct HttpRequest {
    QByteArray method;
    QByteArray target;                      // path and query as sent
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
};

// The bank's side of the gateway protocol, free of any transport: it reads
// one HTTP request and says what to answer.
//
//  POST .../execute/   Basic credentials "1" + mobile + cipher hex + ":" + password;
//                      the cipher text is a zlib-packed request under the phone's
//                      channel key (its verification code once activated, else the
//                      key of its exchange key); the answer is the scripted reply,
//                      encrypted under the same key, as lower-case hex.
//  POST .../verify?phoneNumber=0...    "OK", or "ERROR6010" for a locked phone.
//  POST .../activate?phoneNumber=0...&data=<hex>
//                      data: the packed activation digits under the exchange key;
//                      a right SMS code answers "ACTIVATED" + 6 characters + 32 hex
//                      digits (the new key material), encrypted under the exchange key.
// A request the bank cannot read, or whose credentials do not match, gets 401.
// A request whose bytes do not match its operation's layout (RequestReader)
// gets the bank's error reply, as does a code the reply table does not script.
class Gateway {
public:
    // verbose: tell the console about SMS messages and activations;
    // logRequests: one line on the console for every request (RequestLine).
    Gateway(BankState* state, QString smsCode, QString gatewayPassword, bool verbose = false,
            bool logRequests = false);

    // wrongKey: encrypt the answer under a key the phone does not hold.
    HttpResponse handle(const HttpRequest& request, bool wrongKey);
    // Keeps a record of a request a fault answered (or dropped) unread.
    void note(const HttpRequest& request, int status);

    // The bank's clock as the replies carry it: yyMMdd (Persian calendar) and HHmm, Tehran time.
    static QString bankDate();
    static QString bankTime();
    // Request bytes as reply text: 0-15 as one hex digit, anything else as "=".
    static QString bytesAsText(const QByteArray& bytes);
    // The 24 digits after "IR" of the account's IBAN at the demo bank.
    static QString iban(const QString& account);

private:
    ReceivedRequest describe(const HttpRequest& request) const;
    HttpResponse execute(const HttpRequest& request, bool wrongKey, ReceivedRequest& seen, RequestLine& line);
    HttpResponse verify(const QString& phone, ReceivedRequest& seen, RequestLine& line);
    HttpResponse activate(const QString& phone, const QString& dataHex, bool wrongKey, ReceivedRequest& seen,
                          RequestLine& line);
    QByteArray encryptAnswer(const QByteArray& plain, const QByteArray& key, bool wrongKey) const;
    QString expand(const QString& reply, const ReceivedRequest& seen, const QByteArray& fields,
                   const QString& mobile) const;

    BankState* state_;
    QString smsCode_;
    QString gatewayPassword_;
    bool verbose_;
    bool logRequests_;
};

}  // namespace demobank

#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The client of the bank's HTTPS gateway, one object per exchange. Every
// exchange is a POST with no body to the gateway's base address (Settings)
// plus "execute/", "verify" or "activate", with the headers User-Agent
// "Mozilla/5.0" and Accept-Language "en-US,en;q=0.5" and a 30-second limit.
// The server's certificate chain and host name are checked against the system
// store and the optional CA file of Settings; an untrusted server gets nothing.
//
// The exchange runs on the calling thread, which waits in an event loop of its
// own until the answer is in (the send thread of a screen, normally). Alerts go
// to the main thread; nothing here touches a widget.
// How a banking send ended, as the screen needs to know it.
struct SendResult {
    enum class Outcome {
        Accepted,  // the gateway answered 200 and the reply was archived, held or stored
        Failed,    // it left (or was to leave) and failed: the text is in pendingMessage or an alert
        NotBuilt,  // the builder refused the request: nothing left the app, nothing is pending
    };
    Outcome outcome = Outcome::Failed;

    explicit operator bool() const { return outcome == Outcome::Accepted; }
    bool notBuilt() const { return outcome == Outcome::NotBuilt; }
};

class GPRS {
public:
    // A banking request: the string form `req` (with `cmd` choosing whether its
    // code takes one character or two), or, when `req` is "", the counted form
    // `bMessage`. Packs, encrypts and sends it in the Basic credentials of
    // "execute/", then decrypts, decodes and dispatches the answer.
    // Accepted only when the gateway answered 200 and the reply was archived,
    // held or stored. On failure the user's text is in pendingMessage, except
    // for a connection error, which is shown at once as an alert. A request
    // with nothing to send (a refused build) is NotBuilt: it leaves no text,
    // and the screen says so and keeps its form.
    SendResult Req(const QString& req, int cmd, const QByteArray& bMessage = QByteArray());

    // A quiet exchange (a lookup whose outcome nobody reads): a failure of Req
    // raises no alert and leaves pendingMessage as it was.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

    // Verification of the phone: the gateway sends the activation code by SMS.
    struct Verification {
        enum class Outcome {
            Accepted,  // go on to activation
            Locked,    // "ERROR6010": the lock is stored; `text` is the lock notice
            Failed,    // `text` says why; stay on the screen
        };
        Outcome outcome = Outcome::Failed;
        QString text;
    };
    // Never shows an alert itself: the caller shows `text` once.
    Verification sendVerification(const QString& mobile);

    // Activation with the activation digits (code, fixed digits, platform and
    // versions). Answers the gateway's decoded answer (an "ACTIVATED" answer
    // carries the key material), a text to show, or no value after a
    // connection error that was already shown as an alert. The decoded answer
    // keeps the cipher's fill at its end, as "0"s; `fill`, when given, receives
    // how many characters that fill is (0 for any other text).
    std::optional<QString> sendActivation(const QString& mobile, const QString& data, int* fill = nullptr);

    // Decrypts, decodes and dispatches a 200 answer to a banking request; plays
    // the reply sound and marks an unread archived reply (not for `cmd` 252).
    // false when the answer could not be decrypted, decoded or dispatched.
    bool displayResponse(const QByteArray& body, int cmd);

    static QString base64forData(const QByteArray& data);

    // Request bytes as they travel: packed with zlib and encrypted under
    // `key`, as lower-case hex. No value when packing fails or the key is
    // unusable.
    static std::optional<QString> requestCipher(const QByteArray& bytes, const QString& key);

    // The text a 401, 404, 500... answer leaves, as the user reads it.
    static QString statusText(int status, const QByteArray& body);
    // The text of a connection error of the given URL-loading error code.
    static QString connectionErrorText(int errorCode);

    static constexpr int kTimeoutMs = 30000;
    // Tests shorten the limit; 0 or less restores kTimeoutMs.
    static void setTimeoutForTesting(int ms);

    // URL-loading error codes the client reports (as the phone's platform numbers them).
    static constexpr int kErrorTimedOut = -1001;
    static constexpr int kErrorUnsupportedUrl = -1002;
    static constexpr int kErrorCannotFindHost = -1003;
    static constexpr int kErrorCannotConnect = -1004;
    static constexpr int kErrorConnectionLost = -1005;
    static constexpr int kErrorNotConnected = -1009;
    static constexpr int kErrorUserCancelledAuthentication = -1012;
    static constexpr int kErrorServerUntrusted = -1202;
    // An answer longer than kMaxAnswerBytes (shown as the connection-error text, number -28).
    static constexpr int kErrorAnswerTooLarge = -1103;

    // Answers (banking replies, verification, activation, error bodies) are
    // read up to this size; a longer one fails the exchange and nothing of it is kept.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    // Forgets the CA file's certificates and the TLS session kept for the
    // next exchange (a new process starts without them).
    static void resetTransportCache();
    // How many network managers the process has made: every exchange goes
    // through one manager on one network thread, made at the first send.
    static int networkManagersMade();

private:
    struct Answer {
        int error = 0;      // a URL-loading error code; 0 when the server answered
        bool http = false;  // an HTTP status line was read
        int status = 0;
        QByteArray body;
    };
    Answer post(const QUrl& url, const QByteArray& authorization);
    // How Req reports a failure: the notice for the next screen, or an alert
    // at once; neither when the exchange is quiet.
    void leaveNotice(const QString& text) const;
    void raiseAlert(const QString& text) const;

    bool quiet_ = false;
    static std::optional<QUrl> endpoint(const QString& path);
};

#include "Gateway.h"

#include <QCalendar>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include "BankCipher.h"
#include "RequestReader.h"

namespace demobank {
namespace {

bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString digitsText(const QByteArray& bytes) {
    QString s;
    for (char b : bytes)
        s += QChar(QLatin1Char(static_cast<char>('0' + (static_cast<unsigned char>(b) % 10))));
    return s;
}

QDateTime tehranNow() {
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Tehran")));
}

QString randomHex(int digits) {
    static const char kHex[] = "0123456789abcdef";
    QString s;
    for (int i = 0; i < digits; ++i) s += QLatin1Char(kHex[QRandomGenerator::system()->bounded(16)]);
    return s;
}

void say(const QString& line) {
    QTextStream out(stdout);
    out << line << Qt::endl;
}

}  // namespace

Gateway::Gateway(BankState* state, QString smsCode, QString gatewayPassword, bool verbose, bool logRequests)
    : state_(state),
      smsCode_(std::move(smsCode)),
      gatewayPassword_(std::move(gatewayPassword)),
      verbose_(verbose),
      logRequests_(logRequests) {}

QString Gateway::bankDate() {
    const QDate d = tehranNow().date();
    const QCalendar jalali(QCalendar::System::Jalali);
    const QCalendar::YearMonthDay ymd = jalali.partsFromDate(d);
    return QStringLiteral("%1%2%3")
        .arg(ymd.year % 100, 2, 10, QLatin1Char('0'))
        .arg(ymd.month, 2, 10, QLatin1Char('0'))
        .arg(ymd.day, 2, 10, QLatin1Char('0'));
}

QString Gateway::bankTime() {
    return tehranNow().time().toString(QStringLiteral("HHmm"));
}

QString Gateway::iban(const QString& account) {
    // The demo bank's IBANs: its code 017, seven zeros, the ten-digit account
    // and "01", after two check digits that make the whole IBAN ("IR"
    // included) leave 1 when divided by 97.
    const QString bban = QStringLiteral("0170000000") +
                         account.rightJustified(10, QLatin1Char('0')).right(10) + QStringLiteral("01");
    // "IR" is 18 27; the check digits stand in as 00 while they are worked out.
    int rest = 0;
    for (QChar c : bban + QStringLiteral("182700")) rest = (rest * 10 + c.digitValue()) % 97;
    return QStringLiteral("%1").arg(98 - rest, 2, 10, QLatin1Char('0')) + bban;
}

QString Gateway::bytesAsText(const QByteArray& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    QString s;
    for (char b : bytes) {
        const auto v = static_cast<unsigned char>(b);
        s += v < 16 ? QLatin1Char(kHex[v]) : QLatin1Char('=');
    }
    return s;
}

ReceivedRequest Gateway::describe(const HttpRequest& request) const {
    ReceivedRequest seen;
    seen.userAgent = QString::fromUtf8(request.headers.value("user-agent"));
    seen.acceptLanguage = QString::fromUtf8(request.headers.value("accept-language"));
    seen.hadAuthorization = request.headers.contains("authorization");
    const QUrl url = QUrl::fromEncoded(QByteArray("https://bank") + request.target);
    const QString path = url.path();
    if (path.endsWith(QLatin1String("/execute/")) || path.endsWith(QLatin1String("/execute")))
        seen.endpoint = QStringLiteral("execute");
    else if (path.endsWith(QLatin1String("/verify")))
        seen.endpoint = QStringLiteral("verify");
    else if (path.endsWith(QLatin1String("/activate")))
        seen.endpoint = QStringLiteral("activate");
    if (seen.endpoint != QLatin1String("execute"))
        seen.mobile = QUrlQuery(url).queryItemValue(QStringLiteral("phoneNumber"), QUrl::FullyDecoded);
    return seen;
}

void Gateway::note(const HttpRequest& request, int status) {
    ReceivedRequest seen = describe(request);
    seen.status = status;
    state_->record(seen);
    if (logRequests_) {
        RequestLine line(seen.endpoint.isEmpty() ? QStringLiteral("request") : seen.endpoint);
        line.setMobile(seen.mobile);
        line.addNote(QStringLiteral("not read, a fault answered it"));
        say(line.text(status));
    }
}

HttpResponse Gateway::handle(const HttpRequest& request, bool wrongKey) {
    ReceivedRequest seen = describe(request);
    const QUrlQuery query(QUrl::fromEncoded(QByteArray("https://bank") + request.target));
    // An execute request logs as "request" and its operation code.
    RequestLine line(seen.endpoint == QLatin1String("execute") || seen.endpoint.isEmpty()
                         ? QStringLiteral("request")
                         : seen.endpoint);
    HttpResponse answer;
    if (request.method != "POST") {
        answer.status = 405;
    } else if (seen.endpoint == QLatin1String("execute")) {
        answer = execute(request, wrongKey, seen, line);
    } else if (seen.endpoint == QLatin1String("verify")) {
        answer = verify(query.queryItemValue(QStringLiteral("phoneNumber"), QUrl::FullyDecoded), seen, line);
    } else if (seen.endpoint == QLatin1String("activate")) {
        answer =
            activate(query.queryItemValue(QStringLiteral("phoneNumber"), QUrl::FullyDecoded),
                     query.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded), wrongKey, seen, line);
    } else {
        answer.status = 404;
    }
    seen.status = answer.status;
    state_->record(seen);
    if (logRequests_) {
        if (request.method != "POST") line.addNote(QStringLiteral("not a POST"));
        say(line.text(answer.status));
    }
    return answer;
}

HttpResponse Gateway::execute(const HttpRequest& request, bool wrongKey, ReceivedRequest& seen,
                              RequestLine& line) {
    const HttpResponse unread{401, QByteArray()};
    const auto refused = [&line, &unread](const QString& why) {
        line.addNote(why);
        return unread;
    };
    const QByteArray auth = request.headers.value("authorization");
    if (!auth.startsWith("Basic ")) return refused(QStringLiteral("no Basic credentials"));
    const auto decoded = QByteArray::fromBase64Encoding(auth.mid(6), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return refused(QStringLiteral("credentials not Base64"));
    const QByteArray credentials = *decoded;
    const qsizetype colon = credentials.indexOf(':');
    if (colon < 0 || credentials.mid(colon + 1) != gatewayPassword_.toUtf8())
        return refused(QStringLiteral("wrong gateway password"));
    const QByteArray user = credentials.left(colon);
    if (!user.startsWith('1')) return refused(QStringLiteral("user name not starting with 1"));
    // The mobile number runs straight into the cipher text, which is whole
    // 8-byte blocks (16 hex digits each): the remainder tells the number's length.
    const QByteArray rest = user.mid(1);
    const int mobileLength = static_cast<int>(rest.size() % 16);
    if (mobileLength != 10 && mobileLength != 11) return refused(QStringLiteral("no mobile number"));
    const QString mobile = QString::fromLatin1(rest.left(mobileLength));
    seen.mobile = mobile;
    line.setMobile(mobile);
    if (!allDigits(mobile)) return refused(QStringLiteral("mobile number not digits"));
    const auto customer = state_->customer(mobile);
    if (!customer) return refused(QStringLiteral("unknown phone"));
    const auto cipher = BankCipher::fromHex(rest.mid(mobileLength));
    if (!cipher || cipher->isEmpty()) return refused(QStringLiteral("no cipher text"));

    // An activated phone speaks under its verification code; one that has not
    // finished activation (or was set up again) still under its exchange key.
    QList<std::pair<QByteArray, bool>> keys;
    if (auto code = state_->verificationCode(mobile))
        if (auto k = BankCipher::keyFromHex(*code)) keys.append({*k, true});
    keys.append({BankCipher::deriveKey(customer->exchangeKey.toLower().toUtf8()), false});
    QByteArray key;
    QByteArray bytes;
    for (const auto& [k, activated] : keys) {
        auto plain = BankCipher::decrypt(*cipher, k);
        if (!plain) continue;
        auto raw = BankCipher::inflate(*plain);
        if (!raw || raw->isEmpty()) continue;
        key = k;
        bytes = *raw;
        seen.activatedKey = activated;
        break;
    }
    if (key.isEmpty()) return refused(QStringLiteral("not readable under this phone's keys"));
    seen.decoded = true;
    seen.bytes = bytes;
    if (seen.activatedKey)
        line.setKey(QStringLiteral("verificationCode"),
                    state_->verificationCode(mobile).value_or(QString()).size());
    else
        line.setKey(QStringLiteral("exchangeKey"), customer->exchangeKey.size());

    // Head (PIN length, PIN, then, except for the bank-name inquiry, the
    // account type and the account) and the operation's fields by its layout.
    const RequestRecord read = RequestReader::read(bytes);
    seen.op = read.op;
    seen.pinLength = read.pinLength;
    line.setOp(read.op);
    const bool pinMatched = read.headRead && read.pin == customer->password;
    line.addRecord(read, pinMatched);
    if (!pinMatched) return unread;
    seen.accountType = read.accountType;
    seen.account = read.account;
    seen.fields = read.fields;
    seen.layoutMatched = read.exact;
    const QByteArray fields = bytes.mid(read.headEnd);

    const QString padded = seen.account.rightJustified(10, QLatin1Char('0'));
    QString replyText;
    std::optional<QString> row;
    // A request that does not match its operation's layout is not served.
    // A row for the head's account wins; then, for the card operations whose
    // head carries no card, a row for the card's digits after the prefix.
    QStringList rowKeys{padded};
    const QString card = read.field(QStringLiteral("card"));
    if (card.size() >= 10) rowKeys.append(card.right(10));
    if (!read.knownLayout || read.exact) row = state_->reply(seen.op, rowKeys);
    // A password change takes effect at the bank as it answers; one the bank
    // cannot keep in its state folder is not made, and the error reply says so.
    // Nor is one no app sends (4 to 8 Latin digits): kept, it would stop the
    // bank's next start, which reads every kept password as the app sends it.
    if (row && seen.op == 14) {
        const QString newPassword = read.field(QStringLiteral("newPassword"));
        QString why;
        const std::optional<QString> asSent = BankState::passwordAsSent(newPassword, &why);
        if (!newPassword.isEmpty() && (!asSent || *asSent != newPassword)) {
            row.reset();
            line.addNote(QStringLiteral("a new password no app sends, not made"));
        } else if (!newPassword.isEmpty() && !state_->setPassword(customer->mobile, newPassword)) {
            row.reset();
            line.addNote(QStringLiteral("the new password could not be kept"));
        }
    }
    if (row) {
        replyText = expand(*row, seen, fields, customer->mobile);
    } else {
        // The bank's error answer: ten zeros, then the code it could not serve.
        replyText = QStringLiteral("0000000000") + QString::number(seen.op);
        line.setAnswer(QStringLiteral("with the error reply"));
    }
    replyText = state_->fault().cutReply(seen.op, replyText);
    return HttpResponse{200, encryptAnswer(replyText.toLatin1(), key, wrongKey)};
}

HttpResponse Gateway::verify(const QString& phone, ReceivedRequest& seen, RequestLine& line) {
    seen.mobile = phone;
    line.setMobile(phone);
    if (!allDigits(phone)) return HttpResponse{400, QByteArray()};
    const auto customer = state_->customer(phone);
    if (!customer) {
        line.addNote(QStringLiteral("unknown phone"));
        return HttpResponse{401, QByteArray()};
    }
    if (customer->locked) {
        line.setAnswer(QStringLiteral("ERROR6010"));
        return HttpResponse{200, QByteArrayLiteral("ERROR6010")};
    }
    if (verbose_) say(QStringLiteral("demo-bank: SMS sent to 0%1").arg(customer->mobile));
    line.setAnswer(QStringLiteral("OK"));
    return HttpResponse{200, QByteArrayLiteral("OK")};
}

HttpResponse Gateway::activate(const QString& phone, const QString& dataHex, bool wrongKey,
                               ReceivedRequest& seen, RequestLine& line) {
    const HttpResponse unread{401, QByteArray()};
    const auto refused = [&line, &unread](const QString& why) {
        line.addNote(why);
        return unread;
    };
    seen.mobile = phone;
    line.setMobile(phone);
    if (!allDigits(phone)) return HttpResponse{400, QByteArray()};
    const auto customer = state_->customer(phone);
    if (!customer) return refused(QStringLiteral("unknown phone"));
    const QByteArray key = BankCipher::deriveKey(customer->exchangeKey.toLower().toUtf8());
    line.setKey(QStringLiteral("exchangeKey"), customer->exchangeKey.size());
    const auto cipher = BankCipher::fromHex(dataHex.toLatin1());
    if (!cipher || cipher->isEmpty()) return refused(QStringLiteral("no cipher text"));
    const auto plain = BankCipher::decrypt(*cipher, key);
    if (!plain) return refused(QStringLiteral("not readable under the exchange key"));
    const auto raw = BankCipher::inflate(*plain);
    if (!raw) return refused(QStringLiteral("not zlib data"));
    seen.decoded = true;
    seen.bytes = *raw;
    line.addActivation(*raw);
    const QString digits = digitsText(*raw);
    QByteArray answer;
    if (customer->locked || raw->size() < 6 || digits.left(6) != smsCode_) {
        answer = QByteArrayLiteral("WRONGCODE");
        line.setAnswer(QStringLiteral("WRONGCODE"));
    } else {
        const QString material = randomHex(32);
        state_->setVerificationCode(customer->mobile, material + material.left(16));
        answer = QByteArrayLiteral("ACTIVATED000000") + material.toLatin1();
        line.setAnswer(QStringLiteral("ACTIVATED"));
        if (verbose_) say(QStringLiteral("demo-bank: phone 0%1 activated").arg(customer->mobile));
    }
    return HttpResponse{200, encryptAnswer(answer, key, wrongKey)};
}

QByteArray Gateway::encryptAnswer(const QByteArray& plain, const QByteArray& key, bool wrongKey) const {
    if (!wrongKey) return BankCipher::encrypt(plain, key).toHex();
    // A key the phone does not hold; keep drawing until the phone's own key
    // really fails on it (a stray valid padding would make the fault a lie).
    for (int attempt = 0; attempt < 256; ++attempt) {
        QByteArray other(24, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(other.data()), 6);
        const QByteArray cipher = BankCipher::encrypt(plain, other);
        if (!BankCipher::decrypt(cipher, key)) return cipher.toHex();
    }
    return QByteArray();
}

QString Gateway::expand(const QString& reply, const ReceivedRequest& seen, const QByteArray& fields,
                        const QString& mobile) const {
    QString out = reply;
    out.replace(QLatin1String("{type}"), QString::number(seen.accountType < 0 ? 0 : seen.accountType % 10));
    // The reply head's account is ten characters, whatever the request's head held.
    out.replace(QLatin1String("{account}"), seen.account.rightJustified(10, QLatin1Char('0')).right(10));
    out.replace(QLatin1String("{fields}"), bytesAsText(fields));
    out.replace(QLatin1String("{date}"), bankDate());
    out.replace(QLatin1String("{time}"), bankTime());
    out.replace(QLatin1String("{mobile}"), mobile);
    out.replace(QLatin1String("{iban}"), iban(seen.account));
    // A field the bank read, by its layout name: {field:NAME} its value as it
    // came, {len:NAME} its length as one hexadecimal digit, {var:NAME} both
    // (a reply's variable-length number: length digit, then at most 15
    // digits), {last10:NAME} its last ten characters (a card's digits after
    // the prefix, as reply heads carry a card), {hex:NAME} its value (0 to
    // 15) as one hexadecimal digit, {pad18:NAME} its value left-padded with
    // "0" to 18 characters (a payer id as replies carry it), {limit:NAME} a
    // maximum as replies carry it (a lone "0" for none, else as {var}), and
    // {instalment:NAME} an instalment amount split as the bank books it: the
    // other amounts and the penalty 0, a fifth profit, the rest principal,
    // each as {var}, and {billType:NAME} a bill id's type digit (its twelfth
    // of 13 digits, the id left-padded with "0" as the form pads it), so a
    // receipt names the type of the bill paid. "|TEXT" before the closing
    // brace gives TEXT instead when the request left the field out or sent
    // only zeros in it.
    static const QRegularExpression named(QStringLiteral(
        "\\{(field|len|var|last10|hex|pad18|limit|instalment|billType):([A-Za-z0-9]+)(?:\\|([^}]*))?\\}"));
    const auto asVar = [](const QString& digits) {
        return QString::number(qMin(digits.size(), qsizetype(15)), 16).toUpper() + digits.left(15);
    };
    QString expanded;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = named.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString value;
        for (const auto& [name, text] : seen.fields)
            if (name == m.captured(2)) value = text;
        const QString kind = m.captured(1);
        expanded += out.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        static const QRegularExpression notZero(QStringLiteral("[^0]"));
        const bool given = value.contains(notZero);
        if (!given && m.capturedLength(3) > 0) {
            expanded += m.captured(3);
            continue;
        }
        if (kind == QLatin1String("len"))
            expanded += QString::number(qMin(value.size(), qsizetype(15)), 16).toUpper();
        else if (kind == QLatin1String("var"))
            expanded += asVar(value);
        else if (kind == QLatin1String("last10"))
            expanded += value.right(10);
        else if (kind == QLatin1String("hex"))
            expanded += QString::number(value.toInt() & 0xF, 16).toUpper();
        else if (kind == QLatin1String("billType"))
            expanded += value.rightJustified(2, QLatin1Char('0')).right(2).left(1);  // next to last
        else if (kind == QLatin1String("pad18"))
            expanded += value.isEmpty() ? value : value.rightJustified(18, QLatin1Char('0'));
        else if (kind == QLatin1String("limit"))
            expanded += given ? asVar(value) : QStringLiteral("0");
        else if (kind == QLatin1String("instalment")) {
            const qint64 amount = value.left(15).toLongLong();
            const qint64 profit = amount / 5;
            expanded += asVar(QStringLiteral("0")) + asVar(QStringLiteral("0")) +
                        asVar(QString::number(profit)) + asVar(QString::number(amount - profit));
        } else
            expanded += value;
    }
    expanded += out.mid(at);
    return expanded;
}

}  // namespace demobank

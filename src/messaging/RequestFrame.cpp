/*
 * Turns either handed-over form into request bytes for the gateway. It also gives builders helpers
 * to append fixed, variable and one-byte fields and to frame a counted buffer. startCounted opens
 * that buffer, and finishCounted must run last to write its count.
 */
#include "messaging/RequestFrame.h"

#include "util/Utility.h"

using namespace Qt::StringLiterals;

QByteArray RequestFrame::fromString(const QString& request, int cmd) {
    if (request.isEmpty()) return {};
    // The split is chosen by cmd, not by the text: cmd 40 with "40123" gives the bytes 40, 1, 2,
    // 3.
    const qsizetype codeChars = cmd <= 9 ? 1 : 2;
    QByteArray out;
    out.reserve(request.size());
    out.append(char(Utility::stringToInt(request.left(codeChars)) & 0xFF));
    appendDigits(out, request.mid(codeChars));
    return out;
}

QByteArray RequestFrame::fromCounted(const QByteArray& counted) {
    if (counted.isEmpty()) return {};
    const int n = quint8(counted.at(0));
    // A count larger than the bytes present gives nothing rather than a short request. Bytes past
    // the count are dropped.
    if (counted.size() - 1 < n) return {};
    return counted.mid(1, n);
}

std::optional<QByteArray> RequestFrame::requestBytes(const QString& request, int cmd,
                                                     const QByteArray& counted) {
    const QByteArray bytes = request.isEmpty() ? fromCounted(counted) : fromString(request, cmd);
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

char RequestFrame::digitByte(QChar c) {
    // A single character reads as a number only when it is a digit; a sign or a
    // blank alone reads as 0, which is the byte wanted for any non-digit.
    return char(Utility::stringToInt(QString(c)) & 0xFF);
}

void RequestFrame::appendDigits(QByteArray& out, const QString& text) {
    for (QChar c : text) out.append(digitByte(c));
}

std::optional<QString> RequestFrame::fixedText(const QString& value, int width, Padding padding,
                                               Overflow overflow) {
    if (value.size() > width && overflow == Overflow::Refuse) return std::nullopt;
    if (padding == Padding::LeftZeros)
        return Utility::paddingString(value, width - int(value.size()), u"0"_s, true).left(width);
    if (value.size() < width) return std::nullopt;
    return value.left(width);
}

bool RequestFrame::appendFixed(QByteArray& out, const QString& value, int width, Padding padding,
                               Overflow overflow) {
    const auto text = fixedText(value, width, padding, overflow);
    if (!text) return false;
    appendDigits(out, *text);
    return true;
}

void RequestFrame::appendVariable(QByteArray& out, const QString& value) {
    // The length byte wraps, so a 300-character value writes a length of 44.
    appendByte(out, int(value.size()));
    appendDigits(out, value);
}

QString RequestFrame::variableText(const QString& value) {
    return QString::number(value.size()) + value;
}

void RequestFrame::appendByte(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
}

QByteArray RequestFrame::startCounted(int code, const QString& head) {
    QByteArray out;
    out.reserve(64);
    out.append('\0');  // the count, set by finishCounted
    appendByte(out, code);
    // Skips the code's own digits, which are already written as one byte: code 122 with the head
    // "1224..." appends only the digits after "122".
    appendDigits(out, head.mid(QString::number(code).size()));
    return out;
}

QByteArray RequestFrame::finishCounted(QByteArray buffer) {
    if (buffer.isEmpty()) return {};
    const qsizetype n = buffer.size() - 1;
    if (n > kMaxCounted) return {};
    // n leaves out the count byte itself, so a 10-byte buffer gets a count of 9.
    buffer[0] = char(n);
    return buffer;
}

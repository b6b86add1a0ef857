#include "platform/core/BillCode.h"

#include <QString>

namespace {

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'\u06F0' && u <= u'\u06F9') return u - u'\u06F0';
    return 0;
}

}  // namespace

int BillCode::checkDigit(QStringView digits) {
    qint64 sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += qint64(digitValue(digits[i])) * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = int(sum % 11);
    return r <= 1 ? 0 : 11 - r;
}

bool BillCode::passes(QStringView digits) {
    if (digits.isEmpty()) return false;
    const QChar last = digits.back();
    // The last character read as a number: a digit, or 0 for anything else.
    return digitValue(last) == checkDigit(digits.chopped(1));
}

bool BillCode::isValidBarcode(QStringView text) {
    if (text.size() < kBarcodeDigits) return false;
    for (qsizetype i = 0; i < kBarcodeDigits; ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    const QStringView bill = text.left(kIdDigits);
    QStringView payment = text.mid(kIdDigits, kIdDigits);
    while (!payment.isEmpty() && payment.front() == u'0') payment = payment.mid(1);
    if (payment.isEmpty() || !passes(bill)) return false;
    // The form reads the amount as all but the last five digits, and checks
    // those five: the first four of them must pass on the amount before
    // them. Five digits in all leave four past an amount of 0, which it
    // refuses.
    if (payment.size() == 5) return false;
    if (payment.size() > 5 && !passes(payment.chopped(1))) return false;
    return passes(QString(bill.toString() + payment.toString()));
}

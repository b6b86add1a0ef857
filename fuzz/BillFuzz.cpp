// Bill ids, payment ids and barcode texts, as typed and as read from a bill:
// whatever the bill check accepts has a bill id of 6 to 13 digits with a valid
// check digit and a payment id of 1 to 13 digits, and the mod-11 check digit
// always completes a digit string to a valid one.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "util/Utility.h"

namespace {

using Bill = BillPaymentViewController;

const QString kAccount = QStringLiteral("0100200300");

void requireAcceptedIsWellFormed(const QString& billId, const QString& paymentId, qint64 amount) {
    FUZZ_REQUIRE(!Bill::checkBillInfo(QString(), billId, paymentId, amount).isEmpty());
    if (!Bill::checkBillInfo(kAccount, billId, paymentId, amount).isEmpty()) return;
    FUZZ_REQUIRE(billId.size() >= 6 && billId.size() <= 13 && Utility::isLatinDigits(billId));
    FUZZ_REQUIRE(paymentId.size() >= 1 && paymentId.size() <= 13 && Utility::isLatinDigits(paymentId));
    FUZZ_REQUIRE(Utility::paddedBillId(billId).size() == 13);
    FUZZ_REQUIRE(Utility::isValidBillCheckDigit(Utility::paddedBillId(billId)));
    FUZZ_REQUIRE(Bill::isValidPayNo(paymentId, billId, amount));
    const int type = Utility::billType(billId);
    FUZZ_REQUIRE(type >= 0 && type <= 9);
    FUZZ_REQUIRE(Utility::getBillTypeName(type, true).size() == 2);
}

void checkDigits(const QString& text) {
    const int digit = Utility::calculateBillCheckDigit(text);
    FUZZ_REQUIRE(digit >= 0 && digit <= 9);
    if (Utility::isLatinDigits(text)) {
        FUZZ_REQUIRE(Utility::isValidBillCheckDigit(text + QString::number(digit)));
        if (!text.isEmpty())
            FUZZ_REQUIRE(Utility::isValidBillCheckDigit(text) == (text.right(1).toInt() ==
                                                                  Utility::calculateBillCheckDigit(text.chopped(1))));
    }
    const int type = Utility::getBillId(text);
    FUZZ_REQUIRE(text.size() >= 2 || type == -1);
    const QString padded = Utility::paddedBillId(text);
    FUZZ_REQUIRE(padded.size() == ((text.size() >= 6 && text.size() <= 12) ? 13 : text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));

    // A symbol the reader gives: only a bill's 26 digits fill the form, the
    // payment id without its leading zeros, the amount from the payment id.
    if (Bill::isBillBarcode(text)) {
        const QString billId = text.left(13);
        const QString paymentId = Utility::removeLeftZero(text.mid(13, 13));
        requireAcceptedIsWellFormed(billId, paymentId, Bill::billServiceCost(paymentId));
    }

    // Typed fields: "bill;payment[;amount]", Persian digits allowed as typed.
    const QStringList fields = text.split(u';');
    const QString billId = Utility::persianToEnglishDigit(fields.value(0));
    const QString paymentId = Utility::persianToEnglishDigit(fields.value(1));
    const qint64 amount = fields.size() > 2 ? Utility::stringToLong(fields.value(2))
                                            : Bill::billServiceCost(paymentId);
    requireAcceptedIsWellFormed(billId, paymentId, amount);
    checkDigits(billId);
    checkDigits(text);
    return 0;
}

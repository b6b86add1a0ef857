// Every request that carries a card: the bank's prefix "601947" leaves a
// type-5 head account once, and only from a number longer than ten digits; a
// card in a field goes whole, padded to its width.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPin = u"1234"_s;

// The request bytes of a builder's output, whichever form it has.
QByteArray wire(const QString& text, int cmd) { return RequestFrame::fromString(text, cmd); }
QByteArray wire(const QByteArray& counted) { return RequestFrame::fromCounted(counted); }

QByteArray digitBytes(const QString& digits) {
    QByteArray out;
    RequestFrame::appendDigits(out, digits);
    return out;
}

// The head's account as the bank reads it: after the code byte, the PIN's
// length and digits and the account type, `n` digit bytes.
QByteArray headAccount(const QByteArray& bytes, int n) {
    const int at = 1 + 1 + int(kPin.size()) + 1;
    return bytes.mid(at, n);
}

struct HeadCase {
    const char* name;
    std::function<QByteArray(const QString& account)> build;  // the request bytes, type 5
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

const HeadCase kHeadCases[] = {
    {"balance_2", [](const QString& a) { return wire(GenerateMessage::getAccountBalance(a, kPin, 5), 2); }},
    {"block_16", [](const QString& a) { return wire(GenerateMessage::getDisableTaveshCard(a, kPin, 5), 16); }},
    {"iban_34", [](const QString& a) { return wire(GenerateMessage::getIBAN(a, kPin, 5), 34); }},
    {"last_transactions_48",
     [](const QString& a) { return wire(GenerateMessage::getAccountLastTransaction(a, kPin, 5)); }},
    {"secondary_list_62",
     [](const QString& a) {
         return wire(GenerateMessage::getSecondaryAccountList(u"6019471111111111"_s.rightJustified(19, u'0'), 5,
                                                              a, kPin));
     }},
    {"secondary_link_64",
     [](const QString& a) {
         return wire(GenerateMessage::getSecondaryAccountConnectivity(
             u"6019471111111111"_s.rightJustified(19, u'0'), 5, a, kPin, u"0100200300"_s));
     }},
    {"secondary_link_confirm_66",
     [](const QString& a) {
         return wire(GenerateMessage::getSecondaryAccountConnectivityConfirm(
             u"6019471111111111"_s, 5, a, kPin, u"5000"_s, u"0100200300"_s));
     }},
    {"separation_120",
     [](const QString& a) {
         return wire(GenerateMessage::getSecondaryAccountSeparation(u"6019471111111111"_s.rightJustified(19, u'0'),
                                                                    5, a, kPin));
     }},
    {"transfer_26",
     [](const QString& a) {
         return wire(GenerateMessage::getAccountTransfer(26, 5, 1, kPin, a, u"0100200300"_s, u"1000"_s, u"000"_s,
                                                         QString(), QString()));
     }},
    {"dexal_172",
     [](const QString& a) {
         return wire(GenerateMessage::getAccountTransferDexal(172, 5, 0, kPin, a, u"6037991234567890"_s,
                                                              u"1000"_s, QString(), QString(), QString(),
                                                              QString(), QString()));
     }},
    {"dexal_174",
     [](const QString& a) {
         return wire(GenerateMessage::getAccountTransferDexal(174, 5, 0, kPin, a, u"6037991234567890"_s,
                                                              u"1000"_s, u"123"_s, u"99"_s, QString(),
                                                              u"123456"_s, u"101010"_s));
     }},
    {"paya_70",
     [](const QString& a) {
         return wire(GenerateMessage::getPayaTransfer(5, a, u"123456789012345678901234"_s, kPin, u"1000"_s,
                                                      u"030101"_s, QString()));
     }},
    {"cardless_80",
     [](const QString& a) {
         return wire(GenerateMessage::getCardlessWithdrawRequest(5, a, kPin, u"100000"_s, u"55"_s, u"1234"_s,
                                                                 u"9121234567"_s));
     }},
    {"cardless_confirm_82",
     [](const QString& a) {
         return wire(GenerateMessage::getCardlessWithdrawConfirmRequest(5, a, kPin, u"100000"_s, u"1234567890"_s,
                                                                        u"55"_s, u"1234"_s, u"9121234567"_s));
     }},
    {"cardless_cancel_86",
     [](const QString& a) {
         return wire(GenerateMessage::getCardlessWithdrawCancelConfirm(
             5, a, kPin, u"1234567890123456"_s, u"100000"_s, u"1010"_s, u"030101"_s, u"1010"_s, u"030102"_s,
             u"77"_s, u"12345"_s, u"9121234567"_s));
     }},
    {"charge_40",
     [](const QString& a) { return wire(GenerateMessage::getChargeBuy(5, a, kPin, u"919"_s, u"10000"_s), 40); }},
    {"topup_68",
     [](const QString& a) {
         return wire(GenerateMessage::getTopupChargeBuy(5, a, kPin, u"919"_s, u"01"_s, u"10000"_s,
                                                        u"09121234567"_s));
     }},
    {"charge_activation_96",
     [](const QString& a) {
         return wire(GenerateMessage::getBankpaymentChargeActivationRequest(
             5, a, kPin, u"919"_s, u"1"_s, u"2"_s, u"9121234567"_s, u"10000"_s, u"030101"_s, u"0"_s));
     }},
};

class CardPrefixHead : public ::testing::TestWithParam<HeadCase> {};

// A 16-digit card loses its prefix and sends its own ten digits; a card whose
// own ten digits begin with the same six loses it once; a ten-digit number is
// sent whole, even when it begins with those six.
TEST_P(CardPrefixHead, PrefixLeavesOnceAndOnlyFromALongerNumber) {
    const HeadCase& c = GetParam();
    struct Row {
        QString typed;
        QString sent;
    };
    const Row rows[] = {
        {u"6019471234567890"_s, u"1234567890"_s},
        {u"6019476019471234"_s, u"6019471234"_s},
        {u"6019471234"_s, u"6019471234"_s},
        {u"0100200300"_s, u"0100200300"_s},
    };
    for (const Row& r : rows) {
        const QByteArray bytes = c.build(r.typed);
        ASSERT_FALSE(bytes.isEmpty()) << r.typed.toStdString();
        EXPECT_EQ(headAccount(bytes, 10).toHex(' ').toStdString(), digitBytes(r.sent).toHex(' ').toStdString())
            << r.typed.toStdString();
        // The rest of the request is the same as with the ten digits given directly.
        EXPECT_EQ(bytes.toHex(' ').toStdString(), c.build(r.sent).toHex(' ').toStdString()) << r.typed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCardRequest, CardPrefixHead, ::testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A card in a field (not the head) goes whole, padded to 19; one digit too
// many refuses the request rather than sending other digits.
TEST(CardPrefixField, CardsInFieldsGoWholeAndALongerOneIsRefused) {
    const QString card16 = u"6019471234567890"_s;
    const QString padded = card16.rightJustified(19, u'0');
    const QByteArray list = wire(GenerateMessage::getSecondaryAccountList(padded, 0, u"0"_s, kPin));
    ASSERT_FALSE(list.isEmpty());
    EXPECT_TRUE(list.endsWith(digitBytes(padded)));
    const QByteArray dexal = wire(GenerateMessage::getAccountTransferDexal(
        172, 5, 0, kPin, u"1234567890"_s, card16, u"1000"_s, QString(), QString(), QString(), QString(), QString()));
    ASSERT_FALSE(dexal.isEmpty());
    EXPECT_TRUE(dexal.contains(digitBytes(padded)));

    EXPECT_TRUE(GenerateMessage::getSecondaryAccountList(u"1"_s + padded, 0, u"0"_s, kPin).isEmpty());
    EXPECT_TRUE(GenerateMessage::getSecondaryAccountSeparation(u"1"_s + padded, 0, u"0"_s, kPin).isEmpty());
    EXPECT_TRUE(GenerateMessage::getAccountTransferDexal(172, 5, 0, kPin, u"1234567890"_s, u"1"_s + padded,
                                                         u"1000"_s, QString(), QString(), QString(), QString(),
                                                         QString())
                    .isEmpty());
}

}  // namespace

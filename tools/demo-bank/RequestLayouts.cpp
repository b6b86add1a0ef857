/*
 * Builds, once, the table of request layouts keyed by operation code, and answers lookups on it.
 * The small builders make FieldLayout and RequestLayout values that buildTable lists section by
 * section. table() keeps the result in a function-local static, built on first use and shared by
 * find, codes and isSecret. find hands out pointers into that const hash, which stay valid for the
 * rest of the process because the hash is never changed after it is built.
 */
#include "RequestLayouts.h"

#include <QHash>
#include <algorithm>

namespace demobank {
namespace {

using K = FieldKind;

FieldLayout fixed(const char* name, int width) {
    return {name, K::Fixed, width};
}
FieldLayout variable(const char* name) {
    return {name, K::Variable};
}
FieldLayout byteField(const char* name) {
    return {name, K::Byte};
}
// Takes a copy and sets the flag, so it wraps any builder, as in secret(fixed("cvv2", 3)).
FieldLayout optional(FieldLayout f) {
    f.optional = true;
    return f;
}
FieldLayout secret(FieldLayout f) {
    f.secret = true;
    return f;
}

// A request whose head is the common one: type one digit, account ten digits.
RequestLayout op(int code, QList<FieldLayout> fields = {}) {
    // Everything else keeps RequestLayout's defaults: a head, a one-digit type and a ten-digit
    // account.
    RequestLayout l;
    l.code = code;
    l.fields = std::move(fields);
    return l;
}

// Every request the bank serves: after the head, the fields in the order
// they travel. Widths are what the bank's records hold: cards 19 digits,
// accounts 10, IBANs 24, loan numbers 18, dates yyMMdd, times HHmm.
QHash<int, RequestLayout> buildTable() {
    QList<RequestLayout> rows;

    // ---- Accounts ----
    {
        RequestLayout accounts = op(0);  // the account list names no account: type 0, account "0"
        // One digit, so the head's account is the single "0" rather than ten digits.
        accounts.accountWidth = 1;
        rows << accounts;
    }
    rows << op(2) << op(48) << op(34);
    // Being secret, this field reaches the request log only as its length.
    rows << op(14, {secret({"newPassword", K::TextLength})});

    // ---- Cards ----
    rows << op(16);
    rows << op(62, {fixed("card", 19)});
    rows << op(64, {fixed("card", 19), fixed("accNumCom", 10)});
    rows << op(66, {fixed("card", 19), fixed("commisionFee", 6), fixed("accNumCom", 10)});
    rows << op(120, {fixed("card", 19)});

    // ---- Transfers ----
    for (int code : {26, 28, 8})
        rows << op(code, {byteField("accountDestinationType"), fixed("desAccount", 10), variable("price"),
                          secret(fixed("cvv2", 3)), secret(variable("internetPass")),
                          optional(fixed("payerID", 18))});
    // A Rest field takes whatever bytes remain, so payerID here may be empty, unlike the fixed
    // 18-digit payerID of the codes above.
    rows << op(172, {fixed("desAccount", 19), variable("price"), {"payerID", K::Rest}});
    rows << op(174, {fixed("desAccount", 19),
                     variable("price"),
                     secret(fixed("cvv2", 3)),
                     secret(variable("internetPass")),
                     fixed("dexalCHKDGTNumber", 6),
                     fixed("dexalCHKDGTTime", 6),
                     {"payerID", K::Rest}});
    {
        RequestLayout bankName = op(252, {{"bankCode", K::Rest}});  // the PIN, then the bank's code
        // With no head, the reader takes the PIN and then goes straight to the fields.
        bankName.head = false;
        rows << bankName;
    }
    rows << op(70,
               {fixed("iban", 24), variable("amount"), fixed("payaDate", 6), optional(fixed("payerID", 18))});
    // A Chars field carries the name's character codes rather than digits, which is why the log
    // escapes such values.
    rows << op(72, {fixed("iban", 24),
                    {"name", K::Chars, 15},
                    variable("amount"),
                    fixed("payaDate", 6),
                    fixed("payerID", 18)});
    rows << op(74);
    rows << op(76, {fixed("transactionNo", 19), fixed("orderID", 9)});
    rows << op(78, {fixed("iban", 24), variable("amount"), fixed("date", 6), fixed("orderID", 9)});
    // The cardless orders' internet password and withdrawal PIN ("otp"). The
    // confirmation's "pin" carries the card's ten digits; a field named so is
    // read as a PIN by whoever looks at the log, so it is masked too.
    rows << op(80, {variable("amount"), secret(variable("ePass")), secret(fixed("otp", 4)),
                    fixed("mobileNumber", 10)});
    // Marked secret because of its name, although it carries the card's digits, as the comment
    // above explains.
    rows << op(82, {secret(fixed("pin", 10)), variable("amount"), secret(variable("epass")),
                    secret(fixed("otp", 4)), fixed("mobileNumber", 10)});
    rows << op(84, {fixed("requestNo", 16)});
    // The four adjacent optional fields form one group, so the reader tries them all present, then
    // all absent, then mixed.
    rows << op(86, {fixed("requestNo", 16), variable("amount"), optional(fixed("activationDate", 6)),
                    optional(fixed("activationTime", 4)), optional(fixed("expireDate", 6)),
                    optional(fixed("expireTime", 4)), variable("logId"), fixed("serviceId", 5),
                    fixed("mobileNo", 10)});

    // ---- Cheques ----
    const FieldLayout seri6 = fixed("seri", 6);
    // The 132 to 138 family sends a four-digit series; the other cheque operations send six.
    const FieldLayout seri4 = fixed("seri", 4);
    const FieldLayout serial = fixed("serial", 8);
    rows << op(12, {seri6, serial, fixed("okDate", 6), {"okPrice", K::ChequeAmount}});
    rows << op(18, {seri6, serial});
    rows << op(88, {seri6, serial, byteField("supplierAccountNumberType"), fixed("supplierAccountNumber", 10),
                    variable("okPrice")});
    rows << op(90, {seri6, serial});
    rows << op(92);
    rows << op(94, {fixed("chequebookType", 2)});
    for (int code : {110, 112})
        rows << op(code, {seri6,
                          serial,
                          fixed("okDate", 6),
                          {"okPrice", K::ChequeAmount},
                          fixed("nationalCode", 10),
                          fixed("mobile", 10),
                          byteField("closedPermission")});
    rows << op(114, {seri6, serial, variable("amount")});
    rows << op(116, {seri6, serial, variable("amount"), fixed("commisionFee", 6)});
    rows << op(118, {seri6, serial});
    // Both codes share one layout; the loop only avoids writing it twice.
    for (int code : {132, 136}) rows << op(code, {seri4, serial});
    for (int code : {134, 138}) rows << op(code, {seri4, serial, fixed("chequeDate", 6), variable("amount")});

    // ---- Bills and loans ----
    rows << op(10, {fixed("billIdentity", 13), fixed("paymentIdentity", 13), variable("amount")});
    {
        RequestLayout loans = op(52);  // the loan list: account type "255", account "1111111111"
        // Three digit bytes for the type, so the head reads "255".
        loans.typeWidth = 3;
        rows << loans;
    }
    rows << op(44, {fixed("facilityIdentifier", 18), variable("price")});
    rows << op(46, {fixed("facilityIdentifier", 18), variable("price"), fixed("cntRctOrgUntCd", 6),
                    fixed("facilityTypeCd", 6), fixed("intCustId", 6)});
    for (int code : {54, 56})
        rows << op(
            code, {fixed("facilityIdentifier", 18), variable("price"), fixed("fDate", 6), fixed("sDate", 6)});
    rows << op(58, {fixed("facilityIdentifier", 18)});
    rows << op(60, {fixed("facilityIdentifier", 18), fixed("regularNo", 10)});

    // ---- Mobile top-up ----
    rows << op(40,
               {fixed("companyCode", 3), {"productCode", K::ProductCode}, {"chargeAmount", K::TextLength}});
    {
        // The inquiry of bought charge PINs names no account (fourteen zeros)
        // and, as the app sends it, no operator either.
        RequestLayout inquiry =
            op(42, {optional(fixed("companyCode", 3)), optional({"productCode", K::ProductCode})});
        // Fourteen digit bytes of account, where the common head has ten.
        inquiry.accountWidth = 14;
        rows << inquiry;
    }
    // Unlike code 40, the product code here is a plain byte, not the operator-dependent
    // ProductCode field.
    rows << op(68, {fixed("companyCode", 3), byteField("productCode"), fixed("profileID", 2),
                    fixed("phoneNumber", 11), variable("chargeAmount")});

    // ---- Automatic mobile-charge payment ----
    rows << op(96, {fixed("companyCode", 3),
                    fixed("simType", 1),
                    fixed("chargeType", 1),
                    fixed("mobileNo", 10),
                    variable("amount"),
                    fixed("expireDate", 6),
                    {"maxAmount", K::LimitAmount}});
    rows << op(98) << op(104);
    rows << op(100, {fixed("transNo", 12)});
    rows << op(106, {fixed("transNo", 12)});
    rows << op(102, {fixed("transNo", 12), fixed("simType", 1), fixed("chargeType", 1), fixed("mobileNo", 10),
                     variable("amount"), fixed("companyCode", 3)});
    rows << op(108, {fixed("transNo", 12),
                     fixed("simType", 1),
                     fixed("chargeType", 1),
                     fixed("mobileNo", 10),
                     variable("amount"),
                     fixed("companyCode", 3),
                     fixed("expireDate", 6),
                     {"maxAmount", K::LimitAmount}});
    rows << op(122, {byteField("requestType"), fixed("transactionNo", 12)});

    // ---- Automatic bill payment ----
    rows << op(124, {fixed("billId", 13),
                     byteField("paymentTime"),
                     fixed("expireDate", 6),
                     {"maxAmount", K::LimitAmount}});
    // extraAmount follows the LimitAmount field, so the reader must first settle whether the limit
    // was the single 0 byte.
    rows << op(128, {fixed("billId", 13),
                     fixed("billType", 1),
                     byteField("paymentTime"),
                     fixed("companyCode", 3),
                     fixed("expireDate", 6),
                     {"maxAmount", K::LimitAmount},
                     fixed("extraAmount", 5)});
    rows << op(130, {fixed("billId", 13), fixed("reqNo", 12)});

    QHash<int, RequestLayout> table;
    // insert replaces an existing key, so were a code listed twice, the later row would be the one
    // kept.
    for (const RequestLayout& row : rows) table.insert(row.code, row);
    return table;
}

const QHash<int, RequestLayout>& table() {
    // A function-local static is built by the first caller only, even when several threads arrive
    // at once.
    static const QHash<int, RequestLayout> t = buildTable();
    return t;
}

}  // namespace

const RequestLayout* RequestLayouts::find(int code) {
    const auto& t = table();
    auto it = t.constFind(code);
    return it == t.constEnd() ? nullptr : &*it;
}

// QHash keys come in no fixed order; sorting gives ascending codes.
QList<int> RequestLayouts::codes() {
    QList<int> all = table().keys();
    std::sort(all.begin(), all.end());
    return all;
}

// The match is exact and per code: isSecret(82, "ePass") is false, since 82 names that field
// "epass". An unknown code is never secret.
bool RequestLayouts::isSecret(int code, const QString& name) {
    if (const RequestLayout* layout = find(code))
        for (const FieldLayout& f : layout->fields)
            if (f.secret && name == QLatin1String(f.name)) return true;
    return false;
}

QString RequestLayouts::productCode(const QString& operatorCode) {
    static const QHash<QString, QString> products = {
        {QStringLiteral("935"), QStringLiteral("1")}, {QStringLiteral("091"), QStringLiteral("2")},
        {QStringLiteral("931"), QStringLiteral("3")}, {QStringLiteral("911"), QStringLiteral("5")},
        {QStringLiteral("920"), QStringLiteral("6")}, {QStringLiteral("932"), QStringLiteral("7")},
    };
    // value() returns an empty string for a prefix not in the table.
    return products.value(operatorCode);
}

}  // namespace demobank

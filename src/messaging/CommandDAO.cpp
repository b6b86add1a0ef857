/*
 * Routes each server reply by the hex code at its start. Codes in kHeldCodes are parked whole in
 * Globals as the pending reply. A few codes update side tables (accounts, loans, secondary
 * accounts, banks, password), and the rest are archived as a CommonResponseDTO stamped with the
 * Persian receive date and time. Every read is bounds-checked first, and any failure is logged
 * under lcDispatch and returns Failed.
 */
#include "messaging/CommandDAO.h"

#include <QLoggingCategory>
#include <QStringList>
#include <array>

#include "messaging/CommonResponseDTO.h"
#include "messaging/Globals.h"
#include "store/AccountListDAO.h"
#include "store/BankDTO.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

namespace {

// With QtCriticalMsg as the category's default, warning-level messages are disabled, so the
// qCWarning lines stay silent unless the logging rules enable them.
Q_LOGGING_CATEGORY(lcDispatch, "tavesh.messaging.dispatch", QtCriticalMsg)

constexpr std::array<int, 22> kHeldCodes = {7,  27, 45,  55,  59,  65,  71,  75,  77,  81,  85,
                                            93, 99, 101, 105, 107, 111, 115, 125, 133, 137, 173};

int decimalAt(const QString& text, int pos) {
    return Utility::stringToInt(text.mid(pos, 1));
}
// hexAt lets a single character carry a count up to 15 ("F"); decimalAt reads the same position in
// base ten.
int hexAt(const QString& text, int pos) {
    return static_cast<int>(Utility::hexStringToInt(text.mid(pos, 1)));
}

// Every read below first checks that the characters it needs are there.
bool has(const QString& text, int pos, int count) {
    // A count of 0 passes whenever pos is at most the size, which is how case 43 checks only that
    // the code characters are present.
    return pos >= 0 && count >= 0 && pos + count <= text.size();
}

CommandDAO::Outcome archive(const CommonResponseDTO& record) {
    if (DataBaseEngine::archiveInsert(record)) return CommandDAO::Outcome::Archived;
    qCWarning(lcDispatch) << "receiveCommand = archive insert failed for code" << record.commandType;
    return CommandDAO::Outcome::Failed;
}

CommandDAO::Outcome refuse(int code, const char* why) {
    qCWarning(lcDispatch) << "receiveCommand =" << why << "code" << code;
    return CommandDAO::Outcome::Failed;
}

}  // namespace

bool CommandDAO::isHeldCode(int code) {
    for (int c : kHeldCodes)
        if (c == code) return true;
    return false;
}

// A second character of '0' marks a one-character code. For example, "70…" gives 7 with codeChars
// 1, while "1B…" is read as two hex digits, giving 27 with codeChars 2. A two-character code whose
// second digit is 0 therefore cannot be expressed.
int CommandDAO::replyCode(const QString& reply, int* codeChars) {
    if (reply.size() < 2) return -1;
    if (reply.at(1) == QLatin1Char('0')) {
        if (codeChars) *codeChars = 1;
        return Utility::strhextoint(reply.left(1));
    }
    if (codeChars) *codeChars = 2;
    return static_cast<int>(Utility::hexStringToInt(reply.left(2)));
}

CommandDAO::Outcome CommandDAO::receiveCommand(const QString& reply) {
    CommonResponseDTO record;
    // The first six characters of the Persian date-time are kept as the date and the next four as
    // the time.
    const QString now = Utility::getPersianDateTime();
    record.receiveDate = now.left(6);
    record.receiveTime = now.mid(6, 4);

    int c = 0;
    const int code = replyCode(reply, &c);
    if (code < 0) return refuse(code, "reply too short for its code");
    record.commandType = code;

    // Held codes are tested before any layout parsing. The raw reply is stored for a confirm
    // screen, and nothing is archived or written to side tables.
    if (isHeldCode(code)) {
        Globals::setPendingReply(reply, code);
        return Outcome::Held;
    }

    switch (code) {
        case 1: {  // the account list: count, then per account its type and 10 characters
            if (!has(reply, c + 1, 1)) return refuse(code, "no account count");
            const int n = hexAt(reply, c + 1);
            QList<DataBaseEngine::StoredAccount> accounts;
            for (int i = 0; i < n; ++i) {
                // Each account takes 11 characters starting at c+2: a one-digit type, then a
                // 10-character number. With c=1, accounts start at 3, 14, 25.
                const int p = c + 2 + 11 * i;
                if (!has(reply, p, 11)) return refuse(code, "account list shorter than its count");
                accounts.append({decimalAt(reply, p), reply.mid(p + 1, 10)});
            }
            // The accounts table is replaced before archiving. getAccountList runs even if the
            // archive insert fails, but the archive's outcome is what gets returned.
            record.accountType = 1;
            if (!DataBaseEngine::replaceAccounts(accounts)) return refuse(code, "accounts not stored");
            const Outcome out = archive(record);
            AccountListDAO::getAccountList();
            return out;
        }
        case 43:
            if (!has(reply, c, 0)) return refuse(code, "reply too short");
            record.accountType = 0;
            record.accountNumber = QStringLiteral("0");
            record.nextSegment = reply.mid(c);
            return archive(record);
        case 49:
            if (!has(reply, 0, 14)) return refuse(code, "reply too short");
            record.accountType = decimalAt(reply, 3);
            record.accountNumber = reply.mid(4, 10);
            record.nextSegment = reply.mid(14);
            return archive(record);
        case 53: {  // the bank's loan list: count, then 18-character loan numbers
            if (!has(reply, c + 1, 1)) return refuse(code, "no loan count");
            const int n = hexAt(reply, c + 1);
            QStringList loans;
            for (int i = 0; i < n; ++i) {
                // Loans sit 19 characters apart, but only 18 are read, starting at c+3. The
                // character after the count and after each loan is skipped, so with c=1 loans
                // start at 4, 23, 42.
                const int p = c + 3 + 19 * i;
                if (!has(reply, p, 18)) return refuse(code, "loan list shorter than its count");
                loans.append(Utility::removeLeftZero(reply.mid(p, 18)));
            }
            record.accountType = 53;
            if (!DataBaseEngine::replaceFacilityList(loans)) return refuse(code, "loan list not stored");
            return archive(record);
        }
        case 63: {  // a card's secondary accounts: count, then 10-character accounts
            if (!has(reply, 0, 14)) return refuse(code, "reply too short");
            // The type is read here in hex, and 14 characters are required even for zero accounts
            // because the count sits at 13.
            record.accountType = hexAt(reply, 2);
            record.accountNumber = reply.mid(3, 10);
            record.nextSegment = reply.mid(13);
            const int n = hexAt(reply, 13);
            QStringList accounts;
            for (int i = 0; i < n; ++i) {
                // Accounts follow the count in 10-character steps at 14, 24, 34. nextSegment still
                // keeps the count and the list for the archive.
                const int p = 14 + 10 * i;
                if (!has(reply, p, 10)) return refuse(code, "secondary accounts shorter than their count");
                accounts.append(Utility::removeLeftZero(reply.mid(p, 10)));
            }
            if (!DataBaseEngine::replaceSecondaryAccounts(record.accountNumber, accounts))
                return refuse(code, "secondary accounts not stored");
            return archive(record);
        }
        case 253: {  // a bank's name: code at 3-5, name (wire text) at 6-55
            if (!has(reply, 0, 56)) return refuse(code, "reply too short");
            BankDTO bank;
            bank.bankCode = Utility::removeLeftZero(reply.mid(3, 3));
            bank.bankName = Utility::getUnicodeFormat(reply.mid(6, 50));
            // A blank name, or a bank the table knows, is ignored: the old name stays.
            if (bank.bankName.trimmed().isEmpty()) return Outcome::BankKept;
            // nullopt means the lookup itself failed, which is different from an unknown bank. A
            // known bank returns BankKept without writing, and code 253 never reaches the archive
            // on any path.
            const std::optional<bool> known = DataBaseEngine::isBankKnown(bank.bankCode);
            if (!known) return refuse(code, "bank table not readable");
            if (*known) return Outcome::BankKept;
            if (!DataBaseEngine::setBankInfo(bank)) return refuse(code, "bank not stored");
            return Outcome::BankStored;
        }
        default:
            break;
    }

    // Under the default layout, the account type is a decimal digit at 2, the number is at 3 to
    // 12, and the rest from 13 becomes nextSegment, whatever the code's width.
    if (!has(reply, 0, 13)) return refuse(code, "reply too short");
    record.accountType = decimalAt(reply, 2);
    record.accountNumber = reply.mid(3, 10);
    record.nextSegment = reply.mid(13);

    // What the side tables need is read first, and the side table is written
    // before the archive: a reply that fails leaves nothing in the archive.
    if (code == 121) {
        if (!has(record.nextSegment, 1, 10)) return refuse(code, "reply too short");
        // The unlinked number is at reply characters 14 to 23. Its leading zeros are removed,
        // matching the way case 63 stores secondary accounts, so that the delete finds the row.
        const QString unlinked = Utility::removeLeftZero(record.nextSegment.mid(1, 10));
        if (!DataBaseEngine::secondaryAccountDeleteByAccNoPan(record.accountNumber, unlinked))
            return refuse(code, "secondary account not removed");
    } else if (code == 15) {
        if (!has(reply, 13, 1)) return refuse(code, "reply too short");
        // The password length is one hex character at 13, and the password follows it. For
        // example, a length of "A" takes characters 14 to 23.
        const int length = hexAt(reply, 13);
        if (!has(reply, 14, length)) return refuse(code, "reply too short");
        if (!DataBaseEngine::changeUserPass(reply.mid(14, length)))
            return refuse(code, "password not stored");
    }
    return archive(record);
}

#pragma once
#include <QStringList>

// The user's accounts by account type, as last read from the store. The send
// thread refreshes them while screens read them, so every access is locked and
// every getter hands out a copy: a screen that filters its copy never changes
// what the next screen sees.
class AccountListDTO {
public:
    static QStringList getAccountZub();  // type 1, Zub deposit
    static void setAccountZub(const QStringList& accounts);
    static QStringList getAccountGharz();  // type 2, interest-free savings
    static void setAccountGharz(const QStringList& accounts);
    static QStringList getAccountTavesh();  // type 3, bank card
    static void setAccountTavesh(const QStringList& accounts);
    static QStringList getAccountKotah();  // type 4, short-term deposit
    static void setAccountKotah(const QStringList& accounts);
    static QStringList getAccountAccess();  // type 5, centralised bank card
    static void setAccountAccess(const QStringList& accounts);

    // true when the last read found no account.
    static bool getTblAccountsEmpty();
    static void setTblAccountsEmpty(bool empty);

    // Back to the launch state; for tests.
    static void clear();
};

#pragma once
#include <QString>

// Loads the user's accounts into AccountListDTO.
class AccountListDAO {
public:
    // Re-reads every account list and sets the accounts-empty flag.
    static void getAccountList();
    static bool insertAccount(int accountType, const QString& accountNumber);
};

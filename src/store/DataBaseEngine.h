#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "store/BankDTO.h"
#include "store/CommonResponseDTO.h"

class InvocationContext;

// Every statement the app runs on its database file "MB" in the documents
// folder. Each call holds the process's one connection (SqlConnection) while
// it runs its statements with bound parameters; a read-modify-write runs as
// one transaction. Writes answer true only when everything they did was
// stored; reads answer "", an empty list or 0 when nothing is found or the
// database cannot be read. Nothing here tells the user anything.
class DataBaseEngine {
public:
    static QString databasePath();
    // Closes the process's connection; the next operation opens it again.
    static void closeDatabase();

    // ---- Seed tables -----------------------------------------------------------
    // Fill the bank and chequebook-type tables from the bundle's "banks" and
    // "chequebook" property lists, once: when any listed code is in the table
    // already nothing is added. False only when the file, the list or a
    // statement failed.
    static bool insertBanks();
    static bool insertchequeBookTypes();

    // ---- Key rows of _0: accounts (keys 1-5) and the user record (223-233) ----
    // Values are stored encrypted except under keys 227, 229 and 233.
    static bool accountInsert(int key, const QString& value);
    // Key 0 removes every row below 222 (all accounts, nothing of the user record).
    static bool accountDelete(int key);
    // Loads the account lists of AccountListDTO (every type, empty ones too);
    // answers true when no account was found (also when the read failed).
    static bool accountRead();

    struct StoredAccount {
        int accountType = 0;
        QString accountNumber;
    };
    // The account list reply: every account row replaced in one transaction.
    static bool replaceAccounts(const QList<StoredAccount>& accounts);

    // ---- User record -------------------------------------------------------------
    // Loads the rows into UserInfoDTO; false when the mobile-number row is
    // missing or the file cannot be read. A value that does not decrypt leaves
    // its variable without a value.
    static bool getUserInfoSec();
    // Stores the record from UserInfoDTO (keys 226, 223, 227, 224, 229, 233), all or nothing.
    static bool setUserInfoSec();
    // Removes keys 226, 223, 227, 224 and 229 (228 and 233 stay), all or nothing.
    static bool delUserInfo();
    // delUserInfo then setUserInfoSec in one transaction: a failure keeps the old record.
    static bool replaceUserInfoSec();
    static bool setUserVerificationCode();
    static bool changeUserPass(const QString& newPassword);
    static bool changeDesKey(const QString& newRawKey);
    // The stored raw exchange key; "" when missing or unreadable. Sets the mobile number first.
    static QString getDesKey();
    static bool setUserLock(const QString& lock);
    static int changeTextDirection() { return 0; }
    static int changeServerTransferType() { return 0; }

    // ---- Banks, a card's secondary accounts, chequebook types ------------------
    static QString getBankNameByCode(const QString& code);
    static bool setBankInfo(const BankDTO& bank);
    // Whether the table holds the code; no value when the table cannot be read.
    // A code that is not a number is not known.
    static std::optional<bool> isBankKnown(const QString& code);
    static bool secondaryAccountInsert(const QString& cardNo, const QString& accountNo);
    static bool secondaryAccountDelete(const QString& cardNo);
    static bool secondaryAccountDeleteByAccNoPan(const QString& cardNo, const QString& accNo);
    static QStringList secondaryAccountFetch(const QString& cardNo);
    static int getSecondaryAccountSize(const QString& cardNo);
    // A card's list reply: that card's rows replaced in one transaction.
    static bool replaceSecondaryAccounts(const QString& cardNo, const QStringList& accountNos);
    static QString getChequeBookNameByCode(int code);

    // ---- Archive (at most the 40 newest replies) --------------------------------
    static constexpr int kArchiveCapacity = 40;
    static bool archiveInsert(const CommonResponseDTO& response);
    // The row's record; a default record when there is no such row.
    static CommonResponseDTO archiveRead(int id);
    static bool archiveDelete();  // the oldest row
    static bool archiveRemove(int id);
    static bool archiveDeleteAll();
    static bool archiveSetRead(int id);
    // One row per reply, newest first: [reply code, read flag, archive id] as decimal texts.
    static QList<QStringList> getArchiverCMDs();
    static int getArchiveCountID();
    static int getArchiveMaxID();
    static int getArchiveMinID();
    static int getCMDByID(int id);  // -1 when there is no such row

    // ---- Favourites (kinds 1 account, 2 card, 3 IBAN) ---------------------------
    static bool favoritesAccountsInsert(const QString& name, const QString& number, int type);
    // The context's data is a FavoritesAccountsDTO.
    static bool favoritesAccountsUpdate(const InvocationContext& context);
    static bool favoritesAccountsDelete(const QString& number);
    // [number, name] pairs in storage order.
    static QList<QStringList> getFavoritesAccounts();
    static QList<QStringList> getFavoritesAccounts(int type);
    static int getFavoritesAccountsSize();
    static int getFavoritesAccountsSize(int type);
    static bool setFavoriteAccount(const InvocationContext& context);
    static bool editFavoritesAccount(const InvocationContext& context);
    static bool deleteFavoritesAccounts(const QString& number);
    // Removes any favourite with the record's number and stores the record, in one transaction.
    static bool replaceFavoriteAccount(const InvocationContext& context);

    // ---- Loan numbers (kind 1 favourite loans, kind 2 the bank's list) ----------
    static constexpr int kMaxFavoriteFacilities = 5;
    static bool settingInsert(int type, const QString& number);
    static bool settingDeleteType(int type);
    static bool settingDelete(int id);
    static bool settingUpdate(int id, int type, const QString& number);
    static bool getSettingByDesc(const QString& number);
    static QStringList getFavoritesFacilities(int type);
    static int getFavoritesFacilitiesSize();
    // Adds the number under the kind unless it is empty or stored under either
    // kind; true also when there was nothing to add, false when storing failed.
    static bool setFacilitiy(const QString& number, int type);
    // Replaces every favourite loan by the list's non-empty numbers.
    static bool setFavoritesFacilities(const QStringList& numbers);
    // Adds one favourite loan as setFacilitiy does; false when five are stored already.
    static bool setFavoritesFacilitiy(const QString& number);
    static bool deleteFavoritesFacilities();
    static bool deleteFacilityList();
    // The loan list reply: the bank's list replaced in one transaction (each
    // number added as setFacilitiy adds it).
    static bool replaceFacilityList(const QStringList& numbers);
};

/*
 * Keeps the five account lists and the empty flag in one file-local struct, guarded by one mutex.
 * Each named getter and setter maps to a fixed type index through get and set.
 */
#include "store/AccountListDTO.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr int kTypes = 5;

struct AccountLists {
    // Sized kTypes + 1 so that types 1 to 5 index directly; the named accessors never use slot 0.
    QStringList byType[kTypes + 1];
    bool empty = false;
};

QMutex gMutex;
AccountLists gLists;

QStringList get(int type) {
    QMutexLocker lock(&gMutex);
    // Returned by value while the lock is held, so the caller's list is separate from later
    // setters.
    return gLists.byType[type];
}

void set(int type, const QStringList& accounts) {
    QMutexLocker lock(&gMutex);
    gLists.byType[type] = accounts;
}

}  // namespace

QStringList AccountListDTO::getAccountZub() {
    return get(1);
}
void AccountListDTO::setAccountZub(const QStringList& accounts) {
    set(1, accounts);
}
QStringList AccountListDTO::getAccountGharz() {
    return get(2);
}
void AccountListDTO::setAccountGharz(const QStringList& accounts) {
    set(2, accounts);
}
QStringList AccountListDTO::getAccountTavesh() {
    return get(3);
}
void AccountListDTO::setAccountTavesh(const QStringList& accounts) {
    set(3, accounts);
}
QStringList AccountListDTO::getAccountKotah() {
    return get(4);
}
void AccountListDTO::setAccountKotah(const QStringList& accounts) {
    set(4, accounts);
}
QStringList AccountListDTO::getAccountAccess() {
    return get(5);
}
void AccountListDTO::setAccountAccess(const QStringList& accounts) {
    set(5, accounts);
}

bool AccountListDTO::getTblAccountsEmpty() {
    QMutexLocker lock(&gMutex);
    return gLists.empty;
}

void AccountListDTO::setTblAccountsEmpty(bool empty) {
    QMutexLocker lock(&gMutex);
    gLists.empty = empty;
}

void AccountListDTO::clear() {
    QMutexLocker lock(&gMutex);
    // Resets every list and sets the flag back to false.
    gLists = AccountLists{};
}

/*
 * Keeps one shared set of tables, made on first use in tables(), that map menu tags, reply codes
 * and screen names to registered entries, plus at most one favourites picker. Every register,
 * lookup, key-list and clear call holds the same mutex for its whole body. A lookup answers a copy
 * of the entry or std::nullopt, never a reference into a table.
 */
#include "shell/FeatureRegistry.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace {
// One lock guards all five tables, so clear() empties them together under a single hold.
struct Tables {
    QMutex lock;
    QMap<int, FeatureRegistry::Menu> menus;
    QMap<int, FeatureRegistry::Receipt> receipts;
    QMap<int, FeatureRegistry::Confirm> confirms;
    QMap<QString, FeatureRegistry::Screen> screens;
    std::optional<FeatureRegistry::FavoritesPicker> favorites;
};

// A function-local static is built on the first call, whatever the order of static initialisation
// across files, and C++11 makes that first construction thread-safe.
Tables& tables() {
    static Tables t;
    return t;
}

// Copies the value out while the caller still holds the lock, so no iterator into the map outlives
// the lock.
template <class K, class T>
std::optional<T> lookup(const QMap<K, T>& map, const K& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd()) return std::nullopt;
    return *it;
}
}  // namespace

void FeatureRegistry::registerMenu(int tag, const Menu& menu) {
    QMutexLocker locker(&tables().lock);
    // QMap::insert replaces, so registering a tag twice keeps the later entry.
    tables().menus.insert(tag, menu);
}

std::optional<FeatureRegistry::Menu> FeatureRegistry::menu(int tag) {
    QMutexLocker locker(&tables().lock);
    return lookup(tables().menus, tag);
}

void FeatureRegistry::registerReceipt(const QList<int>& replyCodes, const Receipt& receipt) {
    QMutexLocker locker(&tables().lock);
    // Each code gets its own copy of the entry. A code already present is overwritten, and an
    // empty list registers nothing.
    for (int code : replyCodes) tables().receipts.insert(code, receipt);
}

std::optional<FeatureRegistry::Receipt> FeatureRegistry::receipt(int replyCode) {
    QMutexLocker locker(&tables().lock);
    return lookup(tables().receipts, replyCode);
}

void FeatureRegistry::registerConfirm(const QList<int>& replyCodes, const Confirm& confirm) {
    QMutexLocker locker(&tables().lock);
    for (int code : replyCodes) tables().confirms.insert(code, confirm);
}

std::optional<FeatureRegistry::Confirm> FeatureRegistry::confirm(int replyCode) {
    QMutexLocker locker(&tables().lock);
    return lookup(tables().confirms, replyCode);
}

void FeatureRegistry::registerScreen(const QString& name, const Screen& screen) {
    QMutexLocker locker(&tables().lock);
    tables().screens.insert(name, screen);
}

std::optional<FeatureRegistry::Screen> FeatureRegistry::screen(const QString& name) {
    QMutexLocker locker(&tables().lock);
    return lookup(tables().screens, name);
}

void FeatureRegistry::registerFavoritesPicker(const FavoritesPicker& picker) {
    QMutexLocker locker(&tables().lock);
    // A second registration replaces the first.
    tables().favorites = picker;
}

std::optional<FeatureRegistry::FavoritesPicker> FeatureRegistry::favoritesPicker() {
    QMutexLocker locker(&tables().lock);
    return tables().favorites;
}

QList<int> FeatureRegistry::menuTags() {
    QMutexLocker locker(&tables().lock);
    // QMap keeps its keys sorted, so codes registered as {7, 3} list as {3, 7}.
    return tables().menus.keys();
}

QList<int> FeatureRegistry::receiptCodes() {
    QMutexLocker locker(&tables().lock);
    return tables().receipts.keys();
}

QList<int> FeatureRegistry::confirmCodes() {
    QMutexLocker locker(&tables().lock);
    return tables().confirms.keys();
}

QStringList FeatureRegistry::screenNames() {
    QMutexLocker locker(&tables().lock);
    return tables().screens.keys();
}

void FeatureRegistry::clear() {
    QMutexLocker locker(&tables().lock);
    tables().menus.clear();
    tables().receipts.clear();
    tables().confirms.clear();
    tables().screens.clear();
    tables().favorites.reset();
}

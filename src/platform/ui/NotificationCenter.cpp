/*
 * Keeps one process-wide list of observer entries, each with weak pointers to its observer and,
 * when it filters, its sender. Entries whose observer or filtered sender is gone are pruned on
 * each add and each post. A post from another thread is re-posted on the main thread, where
 * handlers run at once in registration order.
 */
#include "platform/ui/NotificationCenter.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/core/MainThread.h"

namespace {
struct Entry {
    QPointer<QObject> observer;
    QString name;
    QPointer<QObject> sender;
    // Tells "any sender" apart from "a sender since destroyed", because both leave sender null.
    bool filtered = false;
    std::function<void(QObject*)> handler;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
void prune() {
    auto& e = entries();
    e.erase(std::remove_if(e.begin(), e.end(),
                           [](const Entry& x) { return !x.observer || (x.filtered && !x.sender); }),
            e.end());
}
}  // namespace

void NotificationCenter::addObserver(QObject* observer, const QString& name, const QObject* sender,
                                     std::function<void(QObject*)> handler) {
    if (!observer || !handler) return;
    prune();
    entries().push_back(
        Entry{observer, name, const_cast<QObject*>(sender), sender != nullptr, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject* observer) {
    auto& e = entries();
    e.erase(std::remove_if(e.begin(), e.end(), [observer](const Entry& x) { return x.observer == observer; }),
            e.end());
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name) {
    auto& e = entries();
    e.erase(std::remove_if(
                e.begin(), e.end(),
                [observer, &name](const Entry& x) { return x.observer == observer && x.name == name; }),
            e.end());
}

void NotificationCenter::post(const QString& name, QObject* sender) {
    if (!isMainThread()) {
        QPointer<QObject> s(sender);
        const bool hadSender = sender != nullptr;
        runOnMain([name, s, hadSender] {
            // A post whose sender died before the main thread got to it is dropped, not delivered
            // as if it had no sender.
            if (hadSender && !s) return;
            NotificationCenter::post(name, s.data());
        });
        return;
    }
    prune();
    // Handlers run over a copy, so they may add or remove observers during the post. An observer
    // removed but still alive is still called by this post.
    const std::vector<Entry> copy = entries();
    for (const Entry& e : copy) {
        if (e.name != name || !e.observer) continue;
        if (e.filtered && (!e.sender || e.sender != sender)) continue;
        e.handler(sender);
    }
}

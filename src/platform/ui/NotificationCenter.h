#pragma once
#include <QObject>
#include <QString>
#include <functional>

// Named notifications between screens and widgets. Observers and the sender
// an observer filters on are held weakly: an observer that is gone is skipped
// and forgotten, so no screen has to remember to remove itself.
class NotificationCenter {
public:
    // `sender` nullptr: every post of the name; otherwise only posts by it.
    static void addObserver(QObject* observer, const QString& name, const QObject* sender,
                            std::function<void(QObject* sender)> handler);
    static void removeObserver(QObject* observer);
    static void removeObserver(QObject* observer, const QString& name);
    // Delivers at once on the main thread (from another thread: queued to it).
    static void post(const QString& name, QObject* sender = nullptr);
};

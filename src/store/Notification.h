#pragma once
#include <QString>

// Logs that a download finished; kept for the notification it was meant to
// answer, which nothing posts.
class Notification {
public:
    void downloadDataComplete(const QString& notificationName) const;
};

/*
 * Only writes a debug log line; the notification name it receives is ignored.
 */
#include "store/Notification.h"

#include "store/StoreLog.h"

void Notification::downloadDataComplete(const QString& notificationName) const {
    Q_UNUSED(notificationName);
    qCDebug(lcStore) << "Received Notification - Data has been downloaded";
}

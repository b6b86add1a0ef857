/*
 * Holds the shared values as file-local variables behind one mutex. Each accessor locks it for its
 * whole body, so no read or write of any value overlaps another. The combined reply getters and
 * setters move a reply's text and code under a single lock.
 */
#include "messaging/Globals.h"

#include <QMutex>

namespace {
// QMutex is not recursive, so no accessor here may call another accessor while it holds the lock.
QMutex gMutex;
QString gPendingCommand;
int gPendingCommandType = -1;
QString gPendingMessage;
bool gKeepFormOnReturn = false;
bool gFavoritesMessageShown = false;
}  // namespace

QString Globals::pendingCommand() {
    QMutexLocker lock(&gMutex);
    return gPendingCommand;
}

int Globals::pendingCommandType() {
    QMutexLocker lock(&gMutex);
    return gPendingCommandType;
}

Globals::PendingReply Globals::pendingReply() {
    QMutexLocker lock(&gMutex);
    return PendingReply{gPendingCommand, gPendingCommandType};
}

// Writing both values under one lock keeps pendingReply from ever seeing a new text paired with an
// old code.
void Globals::setPendingReply(const QString& command, int type) {
    QMutexLocker lock(&gMutex);
    gPendingCommand = command;
    gPendingCommandType = type;
}

void Globals::setPendingCommand(const QString& command) {
    QMutexLocker lock(&gMutex);
    gPendingCommand = command;
}

// Calling setPendingCommand and then this leaves a moment when a reader sees the new text with the
// old code. setPendingReply avoids that gap.
void Globals::setPendingCommandType(int type) {
    QMutexLocker lock(&gMutex);
    gPendingCommandType = type;
}

// Reading and clearing happen under one lock, so two callers cannot both take the same reply. The
// second caller gets "" and -1.
Globals::PendingReply Globals::takePendingReply() {
    QMutexLocker lock(&gMutex);
    PendingReply taken{gPendingCommand, gPendingCommandType};
    gPendingCommand.clear();
    gPendingCommandType = -1;
    return taken;
}

QString Globals::pendingMessage() {
    QMutexLocker lock(&gMutex);
    return gPendingMessage;
}

void Globals::setPendingMessage(const QString& message) {
    QMutexLocker lock(&gMutex);
    gPendingMessage = message;
}

bool Globals::keepFormOnReturn() {
    QMutexLocker lock(&gMutex);
    return gKeepFormOnReturn;
}

void Globals::setKeepFormOnReturn(bool keep) {
    QMutexLocker lock(&gMutex);
    gKeepFormOnReturn = keep;
}

bool Globals::favoritesMessageShown() {
    QMutexLocker lock(&gMutex);
    return gFavoritesMessageShown;
}

void Globals::setFavoritesMessageShown(bool shown) {
    QMutexLocker lock(&gMutex);
    gFavoritesMessageShown = shown;
}

void Globals::reset() {
    QMutexLocker lock(&gMutex);
    gPendingCommand.clear();
    gPendingCommandType = -1;
    gPendingMessage.clear();
    gKeepFormOnReturn = false;
    gFavoritesMessageShown = false;
}

#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace demobank {

// The bank's state (the keys it issued) and its CA file stay with the user
// who runs it, whatever the umask: the folders it makes are owner-only (0700)
// from the moment they exist, and the files it writes owner-only (0600)
// before anything is in them.

// Makes the folder and every missing folder above it, each 0700; folders that
// exist keep their mode. True when the folder is there.
bool makePrivateFolder(const QString& dir);

// Writes the file whole: the bytes go into a new 0600 file beside it, synced,
// which then takes its name, so a reader never sees half of it and an older
// file's mode goes with it; the folder is synced after, so a power cut cannot
// keep the new file under its temporary name while losing the rename.
// `renamed`, when given, is called between the rename and the folder's sync.
bool writePrivateFile(const QString& path, const QByteArray& bytes,
                      const std::function<void()>& renamed = {});

// Reads the file at `path` whole, and only as a regular file of at most
// `limit` bytes: never through a link, and anything else (a FIFO, a folder, a
// device, a socket) is refused before it is opened, as a FIFO would hold the
// reader until a writer came and a device could act or never end.
enum class ReadOutcome {
    Read,     // `bytes` holds the file
    Missing,  // no file of that name
    NotFile,  // `why` says what is there instead, or that it is too large
    Failed,   // a regular file that could not be read: `why` says what the system answered
};
ReadOutcome readPrivateFile(const QString& path, qint64 limit, QByteArray* bytes, QString* why);

// Takes the folder for this process alone: makes it as makePrivateFolder
// does, opens its file `name` (0600, never through a link) and locks it
// without waiting. Answers the descriptor, whose lock lasts until it is
// closed or the process ends however it ends; -1, with why, when another
// process holds the lock (`busy`, when given, then set) or the folder or file
// cannot be made.
int lockFolder(const QString& dir, const QString& name, QString* why, bool* busy = nullptr);

}  // namespace demobank

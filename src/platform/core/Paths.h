#pragma once
#include <QString>
#include <optional>

// Where the app keeps its files: the phone's Documents folder becomes the
// app data folder, which `--data-dir` (or a test) can point elsewhere.
//
// The folder holds the PIN and the channel key (encrypted under a key made
// from the mobile number, which lies beside them), so it is private: every
// folder the app creates on the way to it is made owner-only (0700) as it is
// made, and the default folder is kept owner-only; a folder that exists
// otherwise is left as it is. Files are owner-only too (0600).
//
// Before the app uses the folder it opens it (never through a link as its own
// name; links above it are followed) and looks at what it opened: a name that
// is no folder, a folder another user owns, one that group or others may
// write to, or one with a file of the store (the database and its journals,
// the settings, the user defaults) that is a link or another user's is
// refused. Another user could then have put their own database there first,
// and the PIN and keys would go into their file. A refused folder is not read
// or written for the rest of the run: the paths below answer "" and the
// stores find nothing. A folder the user may share for reading (0750, 0755)
// is accepted; its files are owner-only.
//
// One app at a time uses a folder: the first to look at it takes a lock on
// its file "tavesh.lock" and holds it for as long as it runs; another app
// that finds the lock held refuses the folder. The lock is the kernel's own
// (flock on the file held open), so it goes with the process however that
// ends, and a lock left by an app that was killed is simply taken: there is
// no record of a process to judge stale. A "tavesh.lock" that is no regular
// file (a FIFO, a folder, a device, a socket, a link) can hold no lock: the
// folder is refused, and nothing there is waited on.
class Paths {
public:
    // The data folder, made when missing; "" when it is refused or cannot be
    // opened.
    static QString documentsDirectory();
    // Names the data folder ("" for the default one). Naming another folder
    // lets go of the one in use and of its lock at once; the new one is
    // looked at on its first use.
    static void setDataDirectory(const QString& dir);
    // A file of the data folder; "" when the folder is refused.
    static QString pathInDocuments(const QString& fileName);
    // The same file by the path the folder really lies at, with no link on
    // the way, found from the folder held open: for a library that opens a
    // file by its name and refuses a link anywhere in it (the database). The
    // folder may be reached through links (a home that is a link); only its
    // own name and the files in it are refused as links. "" when the folder
    // is refused or its real place cannot be told.
    static QString realPathInDocuments(const QString& fileName);
    // Whether the open file `fd` is the file `fileName` of the data folder
    // held open (the one last looked at, not looked at again), itself no
    // link: the same device and inode. A library that opens by name checks
    // with this that the name still led into the folder that was checked.
    // False when no folder is held.
    static bool isFileOfDataFolder(const QString& fileName, int fd);

    // Why the data folder is refused.
    struct Refusal {
        enum class Reason {
            FolderIsLink,  // the folder's own name is a link
            FolderNotOwn,  // another user owns the folder
            FolderOpen,    // group or others may write to it
            FileIsLink,    // a file of the store is a link
            FileNotOwn,    // another user owns a file of the store
            NotAFolder,    // the name is a file (or leads through one)
            InUse,         // another app holds the folder's lock
            NotMade,       // the folder is missing and cannot be made
            NotWritable,   // the folder is there but the app cannot use it
            LockNotAFile,  // the lock file's name holds something else than a file
        };
        // What stands under the lock file's name instead of a regular file.
        enum class Entry { Fifo, Folder, Device, Socket, Link };
        Reason reason;
        QString folder;
        QString file;  // the file's path, for the file reasons and LockNotAFile
        // NotMade: the folder that exists on the way, in which the next one
        // could not be made.
        QString parent;
        int error = 0;              // NotMade, NotWritable: the system's errno
        Entry entry = Entry::Fifo;  // LockNotAFile: what the lock file's name holds
    };
    // Looks at the data folder (as every use does) and answers why it is
    // refused; no value when it may be used.
    static std::optional<Refusal> dataFolderRefusal();

    // The file in the data folder whose lock one running app holds.
    static constexpr const char* kLockFileName = "tavesh.lock";

    static constexpr int kPrivateDirMode = 0700;
    static constexpr int kPrivateFileMode = 0600;
    // Makes an existing file owner-only. True when there is no such file or
    // it is the user's own (and now 0600); false for a link, a file another
    // user owns or one that cannot be opened: it must not be used.
    static bool makePrivate(const QString& path);
    // Creates the file empty and owner-only when it does not exist yet; an
    // existing file is accepted only as makePrivate accepts it. `created`
    // tells whether this call made it.
    static bool createPrivateFile(const QString& path, bool* created = nullptr);
    // Removes the file when it is the user's own and empty (not a link): what
    // a creation left when the file could not be used after all.
    static void removeEmptyFile(const QString& path);
};

#pragma once
#include <QString>

// Where the app keeps its files: the phone's Documents folder becomes the
// app data folder, which `--data-dir` (or a test) can point elsewhere.
//
// The folder holds the PIN and the channel key (encrypted under a key made
// from the mobile number, which lies beside them), so it is private: every
// folder the app creates on the way to it is made owner-only (0700) as it is
// made, and the default folder is kept owner-only; a folder that exists
// otherwise is left as it is. Files are owner-only too (0600).
class Paths {
public:
    static QString documentsDirectory();
    static void setDataDirectory(const QString& dir);
    static QString pathInDocuments(const QString& fileName);

    static constexpr int kPrivateDirMode = 0700;
    static constexpr int kPrivateFileMode = 0600;
    // Makes an existing file owner-only; nothing when it does not exist.
    static void makePrivate(const QString& path);
    // Creates the file empty and owner-only when it does not exist yet.
    static bool createPrivateFile(const QString& path);
};

#pragma once
#include <QString>

// Where the app keeps its files: the phone's Documents folder becomes the
// app data folder, which `--data-dir` (or a test) can point elsewhere.
class Paths {
public:
    static QString documentsDirectory();
    static void setDataDirectory(const QString& dir);
    static QString pathInDocuments(const QString& fileName);
};

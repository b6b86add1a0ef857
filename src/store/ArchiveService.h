#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What the archive screen calls: the listing, marking and removing of
// archived replies, and the icon names of a listing.
class ArchiveService {
public:
    // One row per reply, newest first: [reply code, read flag, archive id].
    static QList<QStringList> getCMDs();
    static bool setRead(int id);
    static bool removeArchive(int id);
    static int getArchiveCountID();
    static int getArchiveMaxID();
    static int getArchiveMinID();
    static int getCMDByID(int id);

    // Three image names per row ("_up", "_down", "_over" of its reply code;
    // "archive_empty.jpg" three times for a code without an icon), for the
    // first `count` rows, then "archive_empty.jpg" rows up to 20 rows.
    static QStringList findImageNameBasedCMD(const QList<QStringList>& rows, int count);
    // The image an item of `replyCode` shows once opened: its "_up" name
    // (a top-up receipt, 69, has "archive_topup_up.png" instead); "" for a
    // code without an icon.
    static QString readImageName(int replyCode);
};

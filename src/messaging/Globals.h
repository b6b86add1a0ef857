#pragma once
#include <QString>

// The few process-wide values the screens and the send thread share: the held
// first-step reply, the notice kept for the next screen, and two form flags.
// The send thread writes them while the UI thread reads them, so every access
// goes through one lock; a held reply's text and code are read and written
// together.
class Globals {
public:
    struct PendingReply {
        QString command;  // the whole reply text, head included; "" when none
        int type = -1;    // its reply code; -1 when none
    };

    // `pendingCommand` / `pendingCommandType`: the last first-step reply.
    static QString pendingCommand();
    static int pendingCommandType();
    static PendingReply pendingReply();
    static void setPendingReply(const QString& command, int type);
    static void setPendingCommand(const QString& command);
    static void setPendingCommandType(int type);
    // Takes the held reply for its confirm screen and leaves "" and -1.
    static PendingReply takePendingReply();

    // `pendingMessage`: a notice the next menu screen shows; "" when none.
    static QString pendingMessage();
    static void setPendingMessage(const QString& message);

    // `keepFormOnReturn`: a form keeps its fields after a help page or a chooser.
    static bool keepFormOnReturn();
    static void setKeepFormOnReturn(bool keep);

    // `favoritesMessageShown`
    static bool favoritesMessageShown();
    static void setFavoritesMessageShown(bool shown);

    // Back to the launch values ("" and -1, "", NO, NO); for tests.
    static void reset();
};

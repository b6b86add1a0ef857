#pragma once
#include <QString>
#include <functional>

class QWidget;

// The platform's file picker, as the phone's own pickers would be: over the
// app's window and as large as it, in the app's language (Qt's own Persian,
// when the system has it) and right to left, with what is written left to
// right (paths, file names, sizes, dates) read left to right.
namespace FileDialog {

// What the picker is asked for, which the screen that opens it knows: where
// it opens depends on it.
enum class Kind { Pictures, Contacts };

// Opens a picker of one existing file over the window of `over` and returns
// at once; the window takes no input until the picker closes. `done` gets the
// chosen path, or an empty text when the customer cancels, once the picker
// has closed; it is not called when `over` is gone by then. `filter` is the files offered, as
// QFileDialog's name filters ("Images (*.png *.jpg)").
//
// The picker opens where a file of its kind was last picked, in this run or
// an earlier one (remembered in the settings, one folder a kind), while that
// folder exists; else where the desktop keeps such files: its pictures
// folder for pictures, its documents or else downloads folder for contacts,
// where that folder exists; else in the home. A cancel changes nothing.
void openFile(QWidget* over, const QString& title, Kind kind, const QString& filter,
              std::function<void(const QString& path)> done);

// The setting that remembers where a file of the kind was last picked.
QString folderKey(Kind kind);

// Forgets the folders files were last picked from, as at the app's first start.
void forgetFolders();

// Loads Qt's Persian translation into the app, once; answers whether it is
// loaded (the system may not have it).
bool loadQtTranslation();

}  // namespace FileDialog

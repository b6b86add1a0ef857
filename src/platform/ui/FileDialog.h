#pragma once
#include <QString>
#include <functional>

class QWidget;

// The platform's file picker, as the phone's own pickers would be: over the
// app's window, in the app's language (Qt's own Persian, when the system has
// it) and right to left.
namespace FileDialog {

// Opens a picker of one existing file over the window of `over` and returns
// at once; the window takes no input until the picker closes. `done` gets the
// chosen path, or an empty text when the customer cancels; it is not called
// when `over` is gone by then.
//
// The picker opens in `folder` when that is a folder; else where a file of
// the kind `filter` asks for was last picked in this run; else, at first, in
// the desktop's pictures folder for pictures (a filter of picture files
// only) and in its documents or downloads folder for other files, where
// that folder exists, else in the home.
void openFile(QWidget* over, const QString& title, const QString& folder, const QString& filter,
              std::function<void(const QString& path)> done);

// Forgets the folders files were last picked from, as at the app's start.
void forgetFolders();

// Loads Qt's Persian translation into the app, once; answers whether it is
// loaded (the system may not have it).
bool loadQtTranslation();

}  // namespace FileDialog

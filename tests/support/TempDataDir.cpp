/*
 * Points the app's data directory at a fresh temporary folder while the object lives, and clears
 * settings overrides both on entry and on exit.
 */
#include "support/TempDataDir.h"

#include "platform/core/Paths.h"
#include "platform/core/Settings.h"

TempDataDir::TempDataDir() {
    Paths::setDataDirectory(dir_.path());
    Settings::clearOverrides();
}

TempDataDir::~TempDataDir() {
    Paths::setDataDirectory(QString());
    // Cleared again so overrides a test sets do not carry into the next test.
    Settings::clearOverrides();
}

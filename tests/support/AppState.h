#pragma once

// Puts back everything the app holds in memory for the whole process, as a new
// process starts: the user record and the account lists, the pending reply and
// message, the feature registry, the design-grid scale, the alert and sound
// records, the settings overrides, the store's open connection, the settings
// and user defaults read into memory, and the gateway client's CA list and TLS
// session. What lies in the data folder stays; a test's folder is its own
// (TempDataDir), so nothing a test stored reaches the next one.
//
// Each test program resets the layers it links (the store's tests know no
// registry); the parts are listed in AppState.cpp.
void resetAppState();

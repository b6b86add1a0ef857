#pragma once

// Puts every feature area's screens in the registry the shell opens them
// from. The entry point calls it at start-up; tests that need the whole app's
// screens call it too, so the list of areas is written once.
void registerFeatureAreas();

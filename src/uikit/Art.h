#pragma once

// The app's art, compiled into the UI kit as Qt resources under ":/art/".
// load() makes sure they are registered (a static library's resources are
// only linked in when something asks for them); it is cheap to call again.
class Art {
public:
    static void load();
};

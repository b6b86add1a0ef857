#include "uikit/Art.h"

#include <QtGlobal>

static void loadArtResources() {
    Q_INIT_RESOURCE(tavesh_art);
}

void Art::load() {
    static const bool loaded = [] {
        loadArtResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

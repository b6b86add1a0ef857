/*
 * Resets process-wide state to its launch values; each layer's reset is compiled in only when its
 * TAVESH_APP_STATE_ macro is defined, so a test program touches only the layers it links.
 */
#include "support/AppState.h"

#include "platform/core/AlertPresenter.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"

#ifdef TAVESH_APP_STATE_STORE
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/UserInfoDTO.h"
#endif
#ifdef TAVESH_APP_STATE_MESSAGING
#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#endif
#ifdef TAVESH_APP_STATE_UIKIT
#include "uikit/ImageUtil.h"
#endif
#ifdef TAVESH_APP_STATE_SHELL
#include "shell/FeatureRegistry.h"
#endif

void resetAppState() {
#ifdef TAVESH_APP_STATE_SHELL
    FeatureRegistry::clear();
#endif
#ifdef TAVESH_APP_STATE_UIKIT
    ImageUtil::resetScaleForTesting();
#endif
#ifdef TAVESH_APP_STATE_MESSAGING
    Globals::reset();
    GPRS::resetTransportCache();
#endif
#ifdef TAVESH_APP_STATE_STORE
    UserInfoDTO::clear();
    AccountListDTO::clear();
    DataBaseEngine::closeDatabase();
#endif
    // Cleared in every build, so AlertPresenter::recorded() shows only the current test's alerts.
    AlertPresenter::clearRecord();
    SoundPlayer::resetRecord();
    Settings::clearOverrides();
    Settings::dropCache();
    UserDefaults::dropCache();
}

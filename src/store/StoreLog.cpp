/*
 * Defines the store log category; by default, warnings and above show.
 */
#include "store/StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "tavesh.store", QtWarningMsg)

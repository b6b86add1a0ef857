#pragma once
#include <QLoggingCategory>

// The store's log: result codes and counts only, never a stored value.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

#pragma once
#include "platform/core/AlertPresenter.h"

// Shows the core's alert requests: plain ones as the system alert, animated
// ones as the smooth alert. install() makes it the presenter for the process.
class UiAlertPresenter : public AlertPresenter {
public:
    void present(const AlertRequest& request) override;
    static void install();
};

/*
 * Shows an alert request in one of two widgets: a system alert for plain requests and a smooth
 * drop alert for every other kind. install() loads the art assets, then hands the core a
 * function-static presenter; because that object lives until the process ends, the pointer the
 * core keeps stays valid.
 */
#include "uikit/UiAlertPresenter.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "uikit/AMSmoothAlertView.h"
#include "uikit/Art.h"

void UiAlertPresenter::present(const AlertRequest& request) {
    if (request.kind == AlertRequest::Kind::Plain) {
        auto* alert = new AlertView(request.title, request.message, nullptr, request.cancelTitle);
        alert->show();
        return;
    }
    // The animated alerts have no cancel button; the request's button title
    // goes on the default button.
    auto* alert = AMSmoothAlertView::initDropAlertWithTitle(request.title, request.message, false,
                                                            request.smoothType < 0 ? 2 : request.smoothType);
    alert->defaultButton()->setTitle(request.cancelTitle, Button::Normal);
    alert->setCornerRadius(float(request.cornerRadius));
    alert->show();
}

void UiAlertPresenter::install() {
    Art::load();
    // Built on the first call only, so repeated installs register the same object.
    static UiAlertPresenter presenter;
    AlertPresenter::install(&presenter);
}

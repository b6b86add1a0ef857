/*
 * Shows a waiting notice and opens confirmation screens for held replies whenever the panel
 * appears. viewWillAppear shows pendingMessage when showsPendingMessage allows. It then reads the
 * held reply; a type listed in firstStepCodes goes to openConfirm. openConfirm looks the code up
 * in FeatureRegistry, makes the screen once and caches it in confirms_ by name. It then hands the
 * screen the reply and presents it modally. createMenuColumn builds the panel's buttons wired to
 * btnClicked.
 */
#include "shell/FeatureMenuPanelViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "shell/FeatureRegistry.h"
#include "uikit/ImageUtil.h"

FeatureMenuPanelViewController::FeatureMenuPanelViewController(QObject* parent)
    : FeatureViewController(parent) {}

FeatureMenuPanelViewController::~FeatureMenuPanelViewController() = default;

void FeatureMenuPanelViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    if (showsPendingMessage()) {
        const QString notice = Globals::pendingMessage();
        // pendingMessage is only read here, not cleared.
        if (!notice.isEmpty()) message(notice);
    }
    // Read together: the text and the code of one held reply.
    const Globals::PendingReply held = Globals::pendingReply();
    // An empty command means no reply is held, whatever its type.
    if (!held.command.isEmpty() && firstStepCodes().contains(held.type)) openConfirm(held.type, held.command);
    Globals::setKeepFormOnReturn(false);
}

void FeatureMenuPanelViewController::openConfirm(int code, const QString& inputCommand) {
    const std::optional<FeatureRegistry::Confirm> confirm = FeatureRegistry::confirm(code);
    // A code with no registry entry or no maker opens nothing.
    if (!confirm || !confirm->make) return;
    // operator[] inserts an empty entry on first use. The QPointer reads null if the screen was
    // destroyed, so it is then made again.
    QPointer<ViewController>& kept = confirms_[confirm->name];
    if (!kept) {
        kept = confirm->make(this);
        // A maker that returns null leaves the entry empty, and the next call tries again.
        if (!kept) return;
        kept->view()->setFrame(view()->bounds());
    }
    // open runs on every call, reused screens included, so a cached screen always receives the
    // newest reply text and code.
    if (confirm->open) confirm->open(kept.data(), inputCommand, code);
    presentModalViewController(kept.data(), true);
}

ViewController* FeatureMenuPanelViewController::confirmScreen(const QString& name) const {
    return confirms_.value(name).data();
}

QList<Button*> FeatureMenuPanelViewController::createMenuColumn(const QStringList& upNames,
                                                                const QStringList& downNames, int width) {
    const QList<Button*> column =
        ImageUtil::createHorizontalButtons(int(upNames.size()), width, 25, upNames, downNames);
    for (int i = 0; i < column.size(); ++i) {
        // Tags follow list order from 1: three names give tags 1, 2 and 3.
        column.at(i)->setTag(i + 1);
        column.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(column.at(i));
    }
    return column;
}

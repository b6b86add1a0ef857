/*
 * A version page: a background image, one label with the app's version, and a back button. The
 * version is read once when the view loads and written with Persian digits, so the label never
 * changes while the page lives. The back button (tag 1) pops the page. Every appearance clears
 * keepFormOnReturn.
 */
#include "shell/VersionViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/ShellTexts.h"
#include "uikit/ImageUtil.h"
#include "uikit/Palette.h"
#include "util/Utility.h"

VersionViewController::VersionViewController(QObject* parent) : BaseViewController(parent) {}

VersionViewController::~VersionViewController() = default;

QString VersionViewController::helpText() {
    return ShellTexts::versionHelp();
}

void VersionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(198, 95, QStringLiteral("back_version.png")));
    setStrHelpMessage(helpText());
    createLabel();
    createButtons();
}

void VersionViewController::createLabel() {
    // The text is fixed at creation; a version change takes effect only when the page is made
    // again.
    lblVersion_ = ImageUtil::createLabel(18, 150, 200, 22, 20, QString::fromLatin1(Palette::kLabelFontName),
                                         Palette::clear(), Palette::black(), 1,
                                         Utility::englishToPersianDigit(Utility::getVersion()));
    view()->addSubview(lblVersion_);
}

void VersionViewController::createButtons() {
    // Placed at y 177, inside the shorter background this page uses.
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        75, 177, 1, 82, 23, {QStringLiteral("button_back_up.png")}, {QStringLiteral("button_back_down.png")});
    // Tag 1 is the only tag btnClicked acts on.
    row.at(0)->setTag(1);
    row.at(0)->addTarget(this, &VersionViewController::btnClicked);
    view()->addSubview(row.at(0));
}

void VersionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Cleared on every appearance, as the other shell pages do.
    Globals::setKeepFormOnReturn(false);
}

void VersionViewController::btnClicked(Button* sender) {
    if (sender->tag() == 1) back();
}

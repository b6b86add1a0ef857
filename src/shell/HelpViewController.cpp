#include "shell/HelpViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"
#include "uikit/Palette.h"

namespace {
constexpr int kFontSize = 17;
constexpr int kSmallestFontSize = 11;
}  // namespace

HelpViewController::HelpViewController(QObject* parent) : BaseViewController(parent) {}

void HelpViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // A second full background over the base's header: the help page has none.
    auto* background = new ImageView(Image::named(QStringLiteral("background")));
    background->setFrame(view()->bounds());
    view()->addSubview(background);
    view()->addSubview(ImageUtil::createBackground(240, 280, 17, QStringLiteral("back_help.png")));
    createButtons();
    createLabel();
}

void HelpViewController::createButtons() {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        79, 276, 1, 82, 23, {QStringLiteral("button_back_up.png")}, {QStringLiteral("button_back_down.png")});
    Button* back = row.at(0);
    back->setTag(1);
    back->addTarget(this, &HelpViewController::btnClicked);
    view()->addSubview(back);
}

void HelpViewController::createLabel() {
    lblMessage_ = ImageUtil::createLabel(12, 65, 212, 210, 17, QString::fromLatin1(Palette::kLabelFontName),
                                         Palette::clear(), Palette::black(), 2, QString());
    lblMessage_->setLineBreakMode(0);
    lblMessage_->setNumberOfLines(0);
    view()->addSubview(lblMessage_);
}

void HelpViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Back to the full box before fitting, so a long text after a short one
    // still wraps at its width; a text longer than the box takes a smaller
    // font rather than run under the back button.
    const QRectF box = ImageUtil::grid().scaledRect(12, 65, 212, 210);
    const QString family = QString::fromLatin1(Palette::kLabelFontName);
    lblMessage_->setText(strMessage_);
    for (int size = kFontSize; size >= kSmallestFontSize; --size) {
        lblMessage_->setFont(Font::fontWithName(family, size));
        lblMessage_->setFrame(box);
        if (lblMessage_->sizeThatFits().height() <= box.height()) break;
    }
    // Fitted to its text's height so the text starts at the top of the box;
    // the width stays the box's, so every line wraps where it is measured.
    QRectF fitted = box;
    fitted.setHeight(lblMessage_->sizeThatFits().height());
    lblMessage_->setFrame(fitted);
    Globals::setKeepFormOnReturn(false);
}

void HelpViewController::btnClicked(Button* sender) {
    if (sender->tag() != 1) return;
    Globals::setKeepFormOnReturn(true);
    back();
}

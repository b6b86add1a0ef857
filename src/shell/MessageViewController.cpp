/*
 * A notice page that shows one text in a panel above a single back button. The message is kept
 * behind a mutex, so setMessage from another thread and reads on the UI thread never overlap. Each
 * time the page appears, fitNotice lays the current text out again. The back button's effect
 * depends on the text: the activation thanks text opens a new main menu on top, the lock text ends
 * the app, and any other text pops the page and clears the global pendingMessage.
 */
#include "shell/MessageViewController.h"

#include <QMutexLocker>

#include "messaging/Globals.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/MainViewController.h"
#include "shell/ShellTexts.h"
#include "uikit/ImageUtil.h"
#include "uikit/Palette.h"

namespace {
// fitNotice tries every size from here down to kSmallestFontSize, so seven sizes (17 to 11); 17 is
// also the size createLabel starts the label with.
constexpr int kFontSize = 17;
constexpr int kSmallestFontSize = 11;

// Shows `text` in the label's box; a notice too long for it (the lock notice)
// takes the panel's free height between its title and the button, and then,
// if it still does not fit, a smaller font, so no line is cut.
void fitNotice(Label* label, const QString& text) {
    // The same rectangle createLabel gives the label (30, 130, 180, 60). Resetting to it on each
    // call puts a short notice back in the small box after a long one had enlarged it.
    const QRectF box = ImageUtil::grid().scaledRect(30, 130, 180, 60);
    // Starts 10 units higher and is 18 taller than box, so it spans y 120 to 198 and ends just
    // above the back button, which createButtons places at y 200.
    const QRectF room = ImageUtil::grid().scaledRect(30, 120, 180, 78);
    const QString family = QString::fromLatin1(Palette::kLabelFontName);
    label->setFont(Font::fontWithName(family, kFontSize));
    label->setFrame(box);
    label->setText(text);
    // A text that fits at 17 in the small box returns here with that frame and font kept.
    if (label->sizeThatFits().height() <= box.height()) return;
    label->setFrame(room);
    // The font shrinks one point per pass. If nothing fits even at size 11, the loop ends with the
    // label in room at size 11.
    for (int size = kFontSize; size >= kSmallestFontSize; --size) {
        label->setFont(Font::fontWithName(family, size));
        if (label->sizeThatFits().height() <= room.height()) return;
    }
}
}  // namespace

MessageViewController::MessageViewController(QObject* parent) : BaseViewController(parent) {}

MessageViewController::~MessageViewController() = default;

QString MessageViewController::lockMessage() {
    return ShellTexts::activationLocked();
}

QString MessageViewController::activationThanksMessage() {
    return ShellTexts::activationThanks();
}

QString MessageViewController::message() const {
    // The copy is returned while the lock is held, so a caller never sees a string that setMessage
    // is replacing midway.
    QMutexLocker locker(&lock_);
    return message_;
}

void MessageViewController::setMessage(const QString& text) {
    QMutexLocker locker(&lock_);
    message_ = text;
}

void MessageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(218, 130, QStringLiteral("back_errormessage.jpg")));
    setStrHelpMessage(ShellTexts::messagesHelp());
    createLabel();
    createButtons();
}

void MessageViewController::createLabel() {
    lblMsg_ = ImageUtil::createLabel(30, 130, 180, 60, 17, QString::fromLatin1(Palette::kLabelFontName),
                                     Palette::clear(), Palette::black(), 1, QString());
    lblMsg_->setLineBreakMode(0);
    lblMsg_->setNumberOfLines(0);
    view()->addSubview(lblMsg_);
}

void MessageViewController::createButtons() {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        75, 200, 1, 82, 23, {QStringLiteral("button_back_up.png")}, {QStringLiteral("button_back_down.png")});
    Button* back = row.at(0);
    // Tag 1 is the only tag btnClicked acts on; any other tag returns at once.
    back->setTag(1);
    back->addTarget(this, &MessageViewController::btnClicked);
    view()->addSubview(back);
}

void MessageViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The text is read at each appearance, so a setMessage made before the page is pushed again is
    // the one laid out.
    fitNotice(lblMsg_, message());
    Globals::setKeepFormOnReturn(false);
}

void MessageViewController::btnClicked(Button* sender) {
    if (sender->tag() != 1) return;
    // Read once under the lock, so both comparisons below test the same text even if another
    // thread calls setMessage in between.
    const QString text = message();
    if (text == activationThanksMessage())
        showMainViewController();
    else if (text == lockMessage())
        Application::exit(0);
    else
        back();
}

void MessageViewController::back() {
    dismissModalViewControllerAnimated(true);
    Globals::setPendingMessage(QString());
}

void MessageViewController::showMainViewController() {
    // A new menu each time; the stack owns it and lets it go when it leaves.
    auto* menu = new MainViewController();
    // QPointer goes null by itself once the menu is destroyed, so mainViewController() does not
    // return a dangling pointer.
    mainViewController_ = menu;
    menu->view()->setFrame(view()->bounds());
    presentModalViewController(menu, true);
}

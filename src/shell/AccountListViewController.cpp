/*
 * Shows the accounts a feature may pick from, in groups by account type, and acts on a tap.
 * groupsForCMD picks the groups for CMD_. showAccount builds a separator and one button per stored
 * account into a scrolling content view, leaves out removeAccount_, and counts the buttons in
 * accountShowed_. A tap either builds and sends a balance or last-transactions request through
 * balanceAccNumber, or hands accountNumber_ and accType_ back to the opening form through back().
 * viewWillAppear must run before viewDidAppear, since it rebuilds the buttons and the count that
 * viewDidAppear uses to leave an empty picker at once.
 */
#include "shell/AccountListViewController.h"

#include <algorithm>

#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "shell/SharedTexts.h"
#include "shell/ShellTexts.h"
#include "shell/WheelScrollView.h"
#include "store/AccountListDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// Grid rows of the screen: the first group's top and the back button's row.
constexpr int kGroupsTop = 35;
// This row is passed to WheelScrollView as the scrolling area's second grid row, and it is also
// where createBackButton places the back button.
constexpr int kBackButtonTop = 270;

}  // namespace

AccountListViewController::AccountListViewController(QObject* parent) : FeatureViewController(parent) {}

AccountListViewController::~AccountListViewController() = default;

// ---- Decisions -----------------------------------------------------------------------

QList<int> AccountListViewController::groupsForCMD(int cmd) {
    // The list order is the screen order, because showAccount stacks the groups as listed. For
    // example, 2 gives {1, 2, 4}, so no cards; 16 gives cards only; any unlisted code gets all
    // four groups.
    switch (cmd) {
        case 16:
        case 62:
        case 80:
        case 172:
            return {5};
        case 12:
        case 18:
            return {1};
        case 2:
        case 10:
        case 26:
        case 34:
        case 40:
        case 44:
        case 48:
        case 64:
        case 70:
        case 88:
        case 96:
            return {1, 2, 4};
        default:
            return {1, 2, 4, 5};
    }
}

QString AccountListViewController::helpTextForCMD(int cmd) {
    // The card-list codes here are the same four that groupsForCMD limits to group 5. If one set
    // changes, the other should change with it.
    switch (cmd) {
        case 2:
            return ShellTexts::balanceAccountsHelp();
        case 48:
            return ShellTexts::lastTransAccountsHelp();
        case 16:
        case 62:
        case 80:
        case 172:
            return ShellTexts::centralCardsListed();
        default:
            return SharedTexts::centralAccountsListed();
    }
}

QString AccountListViewController::buttonTitle(const QString& entry, int accountType) {
    // A card keeps its stored digits whole: dropping its leading zeros would
    // name another card once the prefix stands in front of them.
    if (accountType == 5) return Utility::englishToPersianDigit(QString::fromLatin1(kCardPrefix) + entry);
    // For example, "0001234567" shows as "1234567" in Persian digits.
    return Utility::englishToPersianDigit(Utility::removeLeftZero(entry));
}

// This reverses the card title's prefix so the value can be compared with stored entries. Only a
// value of at least 11 characters that starts with the prefix is changed; any other value is
// returned as is.
QString AccountListViewController::storedFormOfRemoveAccount(const QString& removeAccount) {
    const QString prefix = QString::fromLatin1(kCardPrefix);
    if (removeAccount.size() >= 11 && removeAccount.startsWith(prefix))
        return removeAccount.mid(prefix.size());
    return removeAccount;
}

// ---- Life cycle ----------------------------------------------------------------------

void AccountListViewController::viewDidLoad() {
    // The base view must exist before its bounds are read.
    FeatureViewController::viewDidLoad();
    const QRectF bounds = view()->bounds();
    auto* area = new WheelScrollView(bounds, kGroupsTop, kBackButtonTop);
    // Each wheel step adds dy to the offset, and setScrollOffset clamps the result to the
    // content's range.
    area->onScroll = [this](double dy) { setScrollOffset(scrollOffset_ + dy); };
    groupsView_ = area;
    // The content starts with zero height. layoutContent sets the real height once the groups are
    // built.
    groupsContent_ = new View(QRectF(0, 0, bounds.width(), 0));
    groupsView_->addSubview(groupsContent_);
    view()->addSubview(groupsView_);
    createBackButton();
    backFromAccountList_ = false;
    subViews_.clear();
}

void AccountListViewController::createBackButton() {
    // This makes one button at grid point (75, 270), 82 by 23.
    const QList<Button*> row = ImageUtil::createVerticalButtons(75, kBackButtonTop, 1, 82, 23,
                                                                {QStringLiteral("button_back_up.png")},
                                                                {QStringLiteral("button_back_down.png")});
    btnBack_ = row.at(0);
    // Tag 0 marks the back button for btnClicked. Account buttons carry their type (1, 2, 4 or 5),
    // so they never use 0.
    btnBack_->setTag(0);
    btnBack_->addTarget(this, &AccountListViewController::btnClicked);
    view()->addSubview(btnBack_);
}

void AccountListViewController::viewWillAppear(bool animated) {
    // The count is reset before showAccount so that viewDidAppear sees only this showing's
    // buttons.
    accountShowed_ = 0;
    FeatureViewController::viewWillAppear(animated);
    // The previous showing's buttons are disposed before new ones are built, so buttons never pile
    // up across openings.
    clearSubViews();
    showAccount();
    // The pick is cleared after the rebuild, so a value left from an earlier tap never reaches the
    // form.
    accountNumber_.clear();
    accType_ = 0;
    setStrHelpMessage(helpTextForCMD(CMD_));
    Globals::setKeepFormOnReturn(false);
}

void AccountListViewController::viewDidAppear(bool animated) {
    FeatureViewController::viewDidAppear(animated);
    // When no account was shown, the picker closes itself at once, marked as a return from the
    // list.
    if (accountShowed_ == 0) {
        backFromAccountList_ = true;
        back();
    }
}

// ---- Building ------------------------------------------------------------------------

QList<View*> AccountListViewController::subViews() const {
    QList<View*> out;
    // QPointer becomes null once a view is deleted, so only live views are returned.
    for (const QPointer<View>& v : subViews_)
        if (v) out.append(v.data());
    return out;
}

void AccountListViewController::clearSubViews() {
    for (const QPointer<View>& v : subViews_)
        if (v) v->dispose();
    subViews_.clear();
    // The new content always starts unscrolled. An offset of 0 is within range for any content
    // height.
    setScrollOffset(0);
}

void AccountListViewController::addGroupView(View* v) {
    // Laid out on the screen's grid, shown inside the scrolling area.
    v->setFrame(v->frame().translated(0, -groupsView_->frame().y()));
    groupsContent_->addSubview(v);
    subViews_.append(v);
}

void AccountListViewController::showAccount() {
    const QList<int> groups = groupsForCMD(CMD_);
    // Each group returns the next free grid row, which becomes the next group's top.
    int top = kGroupsTop;
    for (int type : groups) {
        switch (type) {
            case 1:
                top = createAccountButtonFromTop(
                    top, AccountListDTO::getAccountZub(), QStringLiteral("buttonnumbers_up.png"),
                    QStringLiteral("buttonnumbers_down.png"), 1, QStringLiteral("seperator_zub.png"));
                break;
            case 2:
                top = createAccountButtonFromTop(
                    top, AccountListDTO::getAccountGharz(), QStringLiteral("buttonnumbers_up.png"),
                    QStringLiteral("buttonnumbers_down.png"), 2, QStringLiteral("seperator_gharz.png"));
                break;
            case 4:
                top = createAccountButtonFromTop(
                    top, AccountListDTO::getAccountKotah(), QStringLiteral("buttonnumbers_up.png"),
                    QStringLiteral("buttonnumbers_down.png"), 4, QStringLiteral("seperator_kootah.png"));
                break;
            case 5:
                top = createAccountButtonFromTop(top, AccountListDTO::getAccountAccess(),
                                                 QStringLiteral("buttonnumbers_up.png"),
                                                 QStringLiteral("buttonnumbers_down.png"), 5,
                                                 QStringLiteral("seperator_taveshaccess.png"));
                break;
            default:
                break;
        }
    }
    // The final row is used to set the content height, and with it how far the content can scroll.
    layoutContent(top);
}

int AccountListViewController::createAccountButtonFromTop(int top, QStringList accountList,
                                                          const QString& normalImage,
                                                          const QString& pressImage, int accountType,
                                                          const QString& imageName) {
    // The list is this showing's copy: the next opening reads the store again.
    const QString removed = storedFormOfRemoveAccount(removeAccount_);
    // Every entry equal to the removed account is dropped, not only the first.
    accountList.removeAll(removed);
    // An empty group adds nothing, not even its separator, and leaves the row unchanged.
    if (accountList.isEmpty()) return top;

    addGroupView(ImageUtil::createImageView(193, 15, top, imageName));
    for (int i = 0; i < accountList.size(); ++i) {
        // Rows are 22 apart for 20-high buttons. For example, with top 35 and three accounts, the
        // buttons sit at 52, 74 and 96.
        Button* b = ImageUtil::createButton(50, top + 17 + 22 * i, 136, 20, normalImage, pressImage);
        b->setTitle(buttonTitle(accountList.at(i), accountType), Button::Normal);
        b->setTitleColor(Qt::white, Button::Normal);
        b->setTag(accountType);
        b->addTarget(this, &AccountListViewController::btnClicked);
        addGroupView(b);
        ++accountShowed_;
    }
    // In that example the function returns 35 + 17 + 66 = 118.
    return top + 17 + 22 * int(accountList.size());
}

void AccountListViewController::layoutContent(int bottomGridY) {
    // The height is measured from the area's top to the last group's bottom and is never negative.
    const double height = std::max(0.0, ImageUtil::convertY(bottomGridY) - groupsView_->frame().y());
    groupsContent_->setFrame(QRectF(0, -scrollOffset_, groupsView_->frame().width(), height));
    // This clamps the offset again, because a shorter content may allow less scrolling than
    // before.
    setScrollOffset(scrollOffset_);
}

double AccountListViewController::maximumScrollOffset() const {
    if (!groupsView_ || !groupsContent_) return 0;
    // The result is 0 before viewDidLoad or when the content fits. For example, content 300 high
    // in an area 200 high gives 100.
    return std::max(0.0, groupsContent_->frame().height() - groupsView_->frame().height());
}

void AccountListViewController::setScrollOffset(double offset) {
    // The clamp comes before the null check, so before viewDidLoad the offset is stored as 0.
    scrollOffset_ = std::clamp(offset, 0.0, maximumScrollOffset());
    if (!groupsContent_) return;
    QRectF f = groupsContent_->frame();
    f.moveTop(-scrollOffset_);
    groupsContent_->setFrame(f);
}

// ---- Taps and the send -----------------------------------------------------------------

void AccountListViewController::btnClicked(Button* sender) {
    if (sender->tag() == 0) {
        backFromAccountList_ = true;
        back();
        return;
    }
    // The title shows Persian digits, drops leading zeros on accounts and adds the prefix on
    // cards. balanceAccNumber turns it back into English digits.
    accountNumber_ = sender->currentTitle();
    accType_ = sender->tag();
    if (sendsFromPicker(CMD_)) {
        Progress();
        return;
    }
    // Every other code hands the pick back to the form that opened the picker
    // (10, 12, 16, 26, 34, 44, 62, 64, 70, 80, 88, 96, 172); a code outside
    // that list is treated the same way rather than sending a request the
    // picker cannot build.
    backFromAccountList_ = true;
    // The form that opened the picker reads accountNumber_ and accType_ set above.
    back();
}

void AccountListViewController::Progress() {
    const std::optional<Request> request = balanceAccNumber(CMD_, accountNumber_, accType_);
    // A code with no request built here (anything but 2 and 48) returns without sending anything.
    if (!request) {
        back();
        return;
    }
    FeatureViewController::Progress(*request);
}

std::optional<FeatureViewController::Request> AccountListViewController::balanceAccNumber(
    int cmd, const QString& account, int accountType) {
    QString number = Utility::persianToEnglishDigit(account);
    // Only numbers of 9 digits or fewer are padded. For example, "1234567" is padded to the
    // account width, while a 10-digit account or a prefixed card passes unchanged.
    if (number.size() <= 9) number = padField(FieldWidth::Account, number);
    Request request;
    request.cmd = cmd;
    // Balance sends text and last transactions sends bytes. The request's other member is left
    // empty.
    if (cmd == 2)
        request.text = GenerateMessage::getAccountBalance(number, userPass(), accountType);
    else if (cmd == 48)
        request.bytes = GenerateMessage::getAccountLastTransaction(number, userPass(), accountType);
    else
        return std::nullopt;
    return request;
}

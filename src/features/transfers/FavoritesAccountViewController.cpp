/*
 * Shows a scrolling list of saved numbers of one kind and lets the user either pick one or delete
 * it. viewDidLoad builds the clipped list area, its content view and the fixed back button once.
 * viewWillAppear disposes the previous rows and rebuilds them with createButtons, which reads
 * kinds 1–3 from FavoritesAccountsDAO and any other kind from SecondaryAccountDAO for pan_. Rows
 * are tracked through QPointer, so rows destroyed elsewhere are skipped. A row tap either stores
 * number_ and name_ and goes back, or opens a delete alert whose confirm button deletes the entry
 * and rebuilds the list.
 */
#include "features/transfers/FavoritesAccountViewController.h"

#include <algorithm>

#include "features/transfers/TransfersTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/SharedTexts.h"
#include "shell/WheelScrollView.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/SecondaryAccountDAO.h"
#include "uikit/ImageUtil.h"
#include "uikit/Palette.h"
#include "util/Utility.h"

namespace {

// kListTop is the design y of the separator and where row layout starts. Both constants are also
// handed to WheelScrollView, and kBackButtonTop is the back button's y.
constexpr int kListTop = 35;
constexpr int kBackButtonTop = 270;

}  // namespace

FavoritesAccountViewController::FavoritesAccountViewController(QObject* parent)
    : FeatureViewController(parent) {}

FavoritesAccountViewController::~FavoritesAccountViewController() = default;

// Types 1–3 have their own help; every other value, including the secondary-account kind, falls to
// the default.
QString FavoritesAccountViewController::helpText(int type) {
    switch (type) {
        case 1:
            return TransfersTexts::favouriteAccountsHelp();
        case 2:
            return TransfersTexts::favouriteCardsHelp();
        case 3:
            return TransfersTexts::favouriteIbansHelp();
        default:
            return TransfersTexts::secondaryAccountsHelp();
    }
}

// This uses the same mapping as helpText: any type outside 1–3 gets the secondary-accounts
// separator.
QString FavoritesAccountViewController::separatorImage(int type) {
    switch (type) {
        case 1:
            return QStringLiteral("seperator_favolists.png");
        case 2:
            return QStringLiteral("seperator_favolistsCards.png");
        case 3:
            return QStringLiteral("seperator_fav_IBan.png");
        default:
            return QStringLiteral("seperator-faree.png");
    }
}

void FavoritesAccountViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    const QRectF bounds = view()->bounds();
    auto* area = new WheelScrollView(bounds, kListTop, kBackButtonTop);
    // Wheel deltas move the offset relative to its current value. setScrollOffset clamps, so
    // scrolling past either end stops there.
    area->onScroll = [this](double dy) { setScrollOffset(scrollOffset_ + dy); };
    area->setClipsToBounds(true);
    listView_ = area;
    // The content view starts 0 high; createButtons sets its real height after laying out the
    // rows.
    listContent_ = new View(QRectF(0, 0, bounds.width(), 0));
    listView_->addSubview(listContent_);
    view()->addSubview(listView_);
    // The back button, tag 0.
    Button* back = ImageUtil::createVerticalButtons(75, kBackButtonTop, 1, 82, 23,
                                                    {QStringLiteral("button_back_up.png")},
                                                    {QStringLiteral("button_back_down.png")})
                       .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
    // The back button is never added to subViews_, so clearSubViews leaves it in place.
    subViews_.clear();
}

void FavoritesAccountViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // Rows are rebuilt on every showing so that entries added or deleted elsewhere appear. The old
    // rows are disposed first.
    clearSubViews();
    createButtons();
    setStrHelpMessage(helpText(type_));
    // These flags are reset so that backFromFavoritesAccount() reads true only after a back or a
    // pick during this showing.
    backFromFavoritesAccount_ = false;
    backDelete_ = false;
    Globals::setKeepFormOnReturn(false);
}

void FavoritesAccountViewController::clearSubViews() {
    // A QPointer turns null once its view is destroyed, so only live rows are disposed.
    for (const QPointer<View>& v : subViews_) {
        if (v) v->dispose();
    }
    subViews_.clear();
    // buttons_ holds the same row buttons that subViews_ just disposed, so it is only emptied
    // here.
    buttons_.clear();
}

void FavoritesAccountViewController::addListView(View* v) {
    // Rows are laid out in view coordinates. Shifting each row up by the list area's y places it
    // in the content view's own coordinates.
    v->setFrame(v->frame().translated(0, -listView_->frame().y()));
    listContent_->addSubview(v);
    subViews_.append(v);
}

void FavoritesAccountViewController::createButtons() {
    // Kinds 1–3 come as [number, name] rows. Any other kind lists the secondary accounts of pan_,
    // each wrapped as a one-item row, so the number sits at index 0 in both cases.
    if (type_ >= 1 && type_ <= 3) {
        favoritesAccountArray_ = FavoritesAccountsDAO().getFavoritesAccounts(type_);
    } else {
        favoritesAccountArray_.clear();
        for (const QString& account : SecondaryAccountDAO().secondaryAccountFetch(pan_))
            favoritesAccountArray_.append({account});
    }
    // bottom tracks the lowest design y used. With no entries it stays at kListTop, and the
    // content height then clamps to zero.
    int bottom = kListTop;
    if (!favoritesAccountArray_.isEmpty()) {
        addListView(ImageUtil::createImageView(193, 15, kListTop, separatorImage(type_)));
        bottom = kListTop + 15;
        const bool named = type_ >= 1 && type_ <= 3;
        for (int i = 0; i < favoritesAccountArray_.size(); ++i) {
            const QStringList& entry = favoritesAccountArray_.at(i);
            // Named rows take 34 points (a name label with its button 17 below), and plain rows
            // take 22. For the third named entry (i = 2), the label is at 119 and the button at
            // 136; a third plain entry's button is at 95.
            const int y = named ? 51 + 34 * i : 51 + 22 * i;
            if (named) {
                // value(1) yields an empty string if a row has no name.
                addListView(ImageUtil::createLabel(
                    20, y, 205, 20, 17, QString::fromLatin1(Palette::kLabelFontName), Palette::clear(),
                    Utility::colorWithHexString(QStringLiteral("ff8000")), 1, entry.value(1)));
            }
            const int buttonTop = named ? y + 17 : y;
            // An IBAN's 24 digits need 182 points and room for the rounded
            // ends: its row is 186 wide where the column's are 165, about the
            // same middle.
            Button* b =
                type_ == 3
                    ? ImageUtil::createButton(29, buttonTop, 186, 20, QStringLiteral("buttonnumbers_up.png"),
                                              QStringLiteral("buttonnumbers_down.png"))
                    : ImageUtil::createButton(65, buttonTop, 115, 20, QStringLiteral("buttonnumbers_up.png"),
                                              QStringLiteral("buttonnumbers_down.png"));
            // btnClicked later stores this Persian-digit title as number_. The delete path turns
            // it back into English digits.
            b->setTitle(Utility::englishToPersianDigit(entry.value(0)), 0);
            b->setTitleColor(Qt::white, 0);
            // Tags start at 1 because tag 0 is the back button; btnClicked subtracts 1 to index
            // favoritesAccountArray_.
            b->setTag(i + 1);
            b->addTarget(this, &FeatureViewController::btnClicked);
            addListView(b);
            buttons_.append(b);
            bottom = buttonTop + 20;
        }
    }
    // The content ends 4 design points below the last row and is measured from the list area's
    // top, never negative. For two named rows, bottom is 85 + 17 + 20 = 122, so the height is
    // convertY(126) minus the area's y.
    const double height = std::max(0.0, ImageUtil::convertY(bottom + 4) - listView_->frame().y());
    listContent_->setFrame(QRectF(0, 0, listView_->frame().width(), height));
    // Resetting to 0 re-clamps the offset against the new content height, since a deletion may
    // have shortened the list.
    setScrollOffset(0);
}

QList<Button*> FavoritesAccountViewController::numberButtons() const {
    QList<Button*> out;
    for (const QPointer<Button>& b : buttons_) {
        if (b) out.append(b.data());
    }
    return out;
}

double FavoritesAccountViewController::maximumScrollOffset() const {
    // Returns zero before viewDidLoad has built the views. Otherwise it returns how far the
    // content overhangs the visible area, never negative.
    if (!listView_ || !listContent_) return 0;
    return std::max(0.0, listContent_->frame().height() - listView_->frame().height());
}

void FavoritesAccountViewController::setScrollOffset(double offset) {
    // The offset is clamped before the content frame moves up by it, so the content height must
    // already be current.
    scrollOffset_ = std::clamp(offset, 0.0, maximumScrollOffset());
    if (!listContent_) return;
    QRectF f = listContent_->frame();
    f.moveTop(-scrollOffset_);
    listContent_->setFrame(f);
}

void FavoritesAccountViewController::btnClicked(Button* sender) {
    if (!sender) return;
    const int tag = sender->tag();
    if (tag == 0) {
        backFromFavoritesAccount_ = true;
        back();
        return;
    }
    // Tags outside 1 to the list size are ignored.
    if (favoritesAccountArray_.isEmpty() || tag < 1 || tag > favoritesAccountArray_.size()) return;
    // number_ is the shown title in Persian digits. name_ stays empty for the secondary-account
    // kind.
    number_ = sender->titleForState(0);
    name_ = (type_ >= 1 && type_ <= 3) ? favoritesAccountArray_.at(tag - 1).value(1) : QString();
    // In pick mode, leaving with backFromFavoritesAccount_ set is how the selection is returned.
    if (selectable_) {
        backFromFavoritesAccount_ = true;
        back();
        return;
    }
    const QString question =
        type_ == 3 ? TransfersTexts::deleteIbanQuestion() : TransfersTexts::deleteAccountQuestion();
    // alert_ is a QPointer, so deleteAlert() returns null once the alert is destroyed.
    alert_ =
        new AlertView(number_, question, this, TransfersTexts::cancelTitle(), {SharedTexts::confirmTitle()});
    alert_->show();
}

void FavoritesAccountViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) {
    Q_UNUSED(alert);
    // Index 1 is the single confirm button after the cancel title; any other answer leaves the
    // list as it is.
    if (buttonIndex != 1) return;
    // The store is given the number in English digits. Rebuilding the list afterwards also resets
    // the scroll offset.
    FavoritesAccountsDAO().deleteFavoritesAccounts(Utility::persianToEnglishDigit(number_));
    clearSubViews();
    createButtons();
}

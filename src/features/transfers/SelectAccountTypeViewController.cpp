/*
 * Builds the favourites-kind chooser: three caption labels, two image buttons that open the
 * favourites list for kind 1 or kind 2, and a back button. openFavorites asks the store how many
 * favourites the kind holds. When it holds none, a notice is shown instead of the list. Otherwise
 * one lazily created FavoritesAccountViewController is reused: its kind is switched and it is
 * presented modally.
 */
#include "features/transfers/SelectAccountTypeViewController.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "store/FavoritesAccountsDAO.h"
#include "uikit/ImageUtil.h"

SelectAccountTypeViewController::SelectAccountTypeViewController(QObject* parent)
    : FeatureViewController(parent) {}

SelectAccountTypeViewController::~SelectAccountTypeViewController() = default;

void SelectAccountTypeViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(TransfersTexts::selectAccountTypeHelp());
    createView();
}

void SelectAccountTypeViewController::createView() {
    const QColor black(Qt::black);
    createFrameLabel(31, 50, 182, 20, 16, black, 2)->setText(TransfersTexts::dearCustomerColon());
    createFrameLabel(31, 70, 182, 40, 16, black, 2)->setText(TransfersTexts::chooseFavouriteKind());
    createFrameLabel(31, 94, 182, 40, 16, black, 2)->setText(TransfersTexts::chooseEnding());
    // Tagged 1 and 2 so that only the back button answers to tag 0.
    const auto numberButton = [this](int top, int tag, const QString& title,
                                     void (SelectAccountTypeViewController::*action)()) {
        Button* b = ImageUtil::createButton(45, top, 150, 20, QStringLiteral("buttonnumbers_up.png"),
                                            QStringLiteral("buttonnumbers_down.png"));
        b->setTitle(title, 0);
        b->setTag(tag);
        b->setTitleColor(Qt::white, 0);
        b->addTarget(this, action);
        view()->addSubview(b);
    };
    numberButton(130, 1, TransfersTexts::taveshTransferTitle(),
                 &SelectAccountTypeViewController::lblTaveshTap);
    numberButton(160, 2, TransfersTexts::dexalTransferTitle(), &SelectAccountTypeViewController::lblDexalTap);
    Button* back =
        ImageUtil::createVerticalButtons(75, 270, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
}

// The two kind buttons are wired straight to their own actions, so only the back button's tag 0 is
// acted on here and any other tag does nothing.
void SelectAccountTypeViewController::btnClicked(Button* sender) {
    if (sender && sender->tag() == 0) back();
}

void SelectAccountTypeViewController::lblTaveshTap() {
    openFavorites(1);
}

void SelectAccountTypeViewController::lblDexalTap() {
    openFavorites(2);
}

void SelectAccountTypeViewController::openFavorites(int type) {
    // An empty kind never opens the list: a count below one shows that kind's notice and returns.
    if (FavoritesAccountsDAO().getFavoritesAccountsSize(type) < 1) {
        message(favoritesEmptyNotice(type));
        return;
    }
    // Created once and held in a QPointer, so both buttons reuse one list screen and it is made
    // again only if it has been destroyed; its frame is set to this view's bounds when it is
    // created.
    if (!favoriteAccounts_) {
        favoriteAccounts_ = new FavoritesAccountViewController(this);
        favoriteAccounts_->view()->setFrame(view()->bounds());
    }
    // Kind and selectable are set on every open because the one instance is shared by both
    // buttons.
    favoriteAccounts_->setType(type);
    favoriteAccounts_->setSelectable(false);
    presentModalViewController(favoriteAccounts_.data(), true);
}

/*
 * Runs the loan picker. open either shows a notice or presents the one picker the form keeps.
 * viewWillAppear rebuilds the rows from the stored list of the current kind, and a tap records the
 * number and goes back. The form reads facilityNo and backFromFacilityList in its own
 * viewWillAppear and clears them; that is how picker and form hand over a pick. Because rows are
 * rebuilt on every appearance, a changed stored list shows the next time the picker opens.
 */
#include "features/bills_loans/FacilityViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/LoanScrollView.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "shell/SharedTexts.h"
#include "store/FavoritesFacilitiesDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Grid rows: the list band runs from 35 down to 266, which leaves 4 points above the back button
// at 270.
constexpr int kListTop = 35;
constexpr int kBackTop = 270;
}  // namespace

FacilityViewController::FacilityViewController(QObject* parent) : FeatureViewController(parent) {}

FacilityViewController::~FacilityViewController() = default;

QString FacilityViewController::emptyNotice(int kind) {
    // Any kind other than 1 gets the bank-list notice.
    if (kind == 1) return BillsLoansTexts::noFavouriteFacilities();
    return BillsLoansTexts::noUpdatedFacilities();
}

void FacilityViewController::open(FeatureViewController* form, QPointer<FacilityViewController>& kept,
                                  int kind, bool* isFacilityNULL) {
    // The list is read before any view exists, so an empty kind never presents the picker.
    // isFacilityNULL may be null, and then only the notice is shown.
    if (FavoritesFacilitiesDAO().getFavoritesFacilities(kind).isEmpty()) {
        if (isFacilityNULL) *isFacilityNULL = true;
        form->message(emptyNotice(kind));
        return;
    }
    // Made once per form and parented to it, then reused on later opens.
    if (!kept) {
        kept = new FacilityViewController(form);
        kept->view()->setFrame(form->view()->bounds());
    }
    // The kind is set before presenting, because viewWillAppear builds the rows from
    // facilityType_.
    kept->setFacilityType(kind);
    form->presentModalViewController(kept.data(), true);
}

void FacilityViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(SharedTexts::centralAccountsListed());
    listView_ = new LoanScrollView(view()->bounds(), kListTop, kBackTop - 4);
    view()->addSubview(listView_);
    createBackButton();
    backFromFacilityList_ = false;
    buttons_.clear();
}

void FacilityViewController::createBackButton() {
    Button* back =
        ImageUtil::createVerticalButtons(75, kBackTop, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
}

void FacilityViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    backFromFacilityList_ = false;
    // Old rows are removed first; without this, every appearance would add another copy of the
    // list.
    clearSubViews();
    createFacilitiesButtons();
    Globals::setKeepFormOnReturn(false);
}

QList<Button*> FacilityViewController::numberButtons() const {
    QList<Button*> out;
    // Rows that clearRows has disposed read as null through their QPointer and are skipped.
    for (const QPointer<Button>& b : buttons_)
        if (b) out.append(b.data());
    return out;
}

void FacilityViewController::clearSubViews() {
    buttons_.clear();
    listView_->clearRows();
}

void FacilityViewController::createFacilitiesButtons() {
    const QStringList numbers = FavoritesFacilitiesDAO().getFavoritesFacilities(facilityType_);
    // With an empty list not even the separator is added, and the band stays blank.
    if (numbers.isEmpty()) return;
    listView_->addRow(ImageUtil::createImageView(193, 15, kListTop,
                                                 facilityType_ == 1
                                                     ? QStringLiteral("seperator_fav_fac.png")
                                                     : QStringLiteral("seperator_fav_fac_client.png")));
    // One row per loan; the band scrolls when they do not all fit. A row is
    // eight points wider than the column's 136, about the same middle, so an
    // eighteen-digit contract number shows whole, clear of the rounded ends.
    for (int i = 0; i < numbers.size(); ++i) {
        // Row i starts at 52 + 22·i, so rows sit at 52, 74, 96 and so on. Fifteen rows reach 382,
        // past the band's bottom at 266, so the band must scroll.
        Button* b = ImageUtil::createVerticalButtons(46, 52 + 22 * i, 1, 144, 20,
                                                     {QStringLiteral("buttonnumbers_up.png")},
                                                     {QStringLiteral("buttonnumbers_down.png")})
                        .at(0);
        b->setTitle(Utility::englishToPersianDigit(numbers.at(i)), Button::Normal);
        b->setTitleColor(Qt::white, Button::Normal);
        b->setTag(1);
        b->addTarget(this, &FeatureViewController::btnClicked);
        listView_->addRow(b);
        buttons_.append(b);
    }
    // The content ends right after the last row; with three loans that is 52 + 66 = 118.
    listView_->setContentBottom(52 + 22 * int(numbers.size()));
}

void FacilityViewController::btnClicked(Button* sender) {
    if (!sender) return;
    // The back button (tag 0) also sets the flag but leaves facilityNo_ alone. The form fills the
    // field only when the number is not empty.
    backFromFacilityList_ = true;
    if (sender->tag() != 0)
        facilityNo_ = Utility::persianToEnglishDigit(sender->titleForState(Button::Normal));
    back();
}

/*
 * Edits the favourite loans in five digit fields. viewWillAppear fills them from the stored kind-1
 * list. Saving reads all five texts in order: when every field is empty it deletes the stored
 * favourites, otherwise it stores the list. It then queues a notice and goes back. The stored list
 * is the same one the loan picker shows as kind 1, so changes appear the next time that picker
 * opens.
 */
#include "features/bills_loans/FavoritesFacilitiesViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "store/FavoritesFacilitiesDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

FavoritesFacilitiesViewController::FavoritesFacilitiesViewController(QObject* parent)
    : FeatureViewController(parent) {}

FavoritesFacilitiesViewController::~FavoritesFacilitiesViewController() = default;

void FavoritesFacilitiesViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(193, 200, QStringLiteral("back_favorites.png"));
    setStrHelpMessage(BillsLoansTexts::favoritesFacilitiesHelp());
    // The fields sit 25 grid points apart from y 100, so they occupy 100 to 200.
    for (int i = 0; i < 5; ++i) {
        txtField_.append(createDigitField(37, 100 + 25 * i, 165, 20));
        // Digits only, with no longest length set.
        setEntryRule(txtField_.last(), {EntryRule::Kind::Digits});
    }
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        35, 230, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_save_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_save_down.png")});
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setTag(i);
        row.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(row.at(i));
    }
}

void FavoritesFacilitiesViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    setaData();
    Globals::setKeepFormOnReturn(false);
}

void FavoritesFacilitiesViewController::setaData() {
    const QStringList favourites = FavoritesFacilitiesDAO().getFavoritesFacilities(1);
    // Only as many fields as there are stored numbers are written; later fields keep whatever text
    // they had.
    for (int i = 0; i < favourites.size() && i < txtField_.size(); ++i)
        txtField_.at(i)->setText(Utility::englishToPersianDigit(favourites.at(i)));
}

void FavoritesFacilitiesViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0)
        back();
    else if (sender->tag() == 1)
        saveData();
}

void FavoritesFacilitiesViewController::dismissKeyboard() {
    for (TextField* f : txtField_) f->resignFirstResponder();
}

void FavoritesFacilitiesViewController::saveData() {
    QStringList numbers;
    bool allEmpty = true;
    for (TextField* f : txtField_) {
        if (f->text().isEmpty()) f->setText(QString());
        // Empty fields are appended too, so the list always has one entry per field, in field
        // order.
        numbers.append(Utility::persianToEnglishDigit(f->text()));
        if (!f->text().isEmpty()) allEmpty = false;
    }
    FavoritesFacilitiesDAO dao;
    // A list of empty strings is never stored: all-empty means the favourites are deleted instead.
    if (allEmpty)
        dao.deleteFavoritesFacilities();
    else
        dao.setFavoritesFacilities(numbers);
    // Queued rather than shown, so it can appear on the screen reached by going back.
    Globals::setPendingMessage(BillsLoansTexts::favouritesChanged());
    back();
}

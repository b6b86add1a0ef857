/*
 * Runs the bills-and-loans menu. viewDidLoad builds one column of seven image buttons, and
 * btnClicked maps their tags 1–7 to actions. Five actions open a child controller through
 * openChild, each kept in its own QPointer member. Tag 2 sends the loan-list request, and tag 7
 * goes back.
 */
#include "features/bills_loans/BillFacilityViewController.h"

#include "features/bills_loans/BillPaymentViewController.h"
#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/DelRegularFacilityPaymentViewControl.h"
#include "features/bills_loans/FacilityPaymentViewController.h"
#include "features/bills_loans/FavoritesFacilitiesViewController.h"
#include "features/bills_loans/RegularFacilityPaymentViewControl.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "util/CustomerInfosDTO.h"
#include "util/Utility.h"

BillFacilityViewController::BillFacilityViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

BillFacilityViewController::~BillFacilityViewController() = default;

QString BillFacilityViewController::helpText() {
    return BillsLoansTexts::billFacilityHelp();
}

void BillFacilityViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    createButtons();
}

void BillFacilityViewController::createButtons() {
    // This menu's buttons are one point narrower than the other menus'.
    const QStringList up = {QStringLiteral("t_list_billpayment_up.png"),
                            QStringLiteral("list_update_facilities_up.png"),
                            QStringLiteral("t_list_facilitiespayment_up.png"),
                            QStringLiteral("t_list_facilitiespayment_regular_up.png"),
                            QStringLiteral("t_list_non_facilitiespayment_regular_up.png"),
                            QStringLiteral("favorites_facilities_up.png"),
                            QStringLiteral("list_back_up.png")};
    const QStringList down = {QStringLiteral("t_list_billpayment_down.png"),
                              QStringLiteral("list_update_facilities_down.png"),
                              QStringLiteral("t_list_facilitiespayment_down.png"),
                              QStringLiteral("t_list_facilitiespayment_regular_down.png"),
                              QStringLiteral("t_list_non_facilitiespayment_regular_down.png"),
                              QStringLiteral("favorites_facilities_down.png"),
                              QStringLiteral("list_back_down.png")};
    // The up and down lists pair by position and follow the order of btnClicked's cases: bill
    // payment first, back seventh. Reordering a list without the switch would make a button start
    // another action.
    createMenuColumn(up, down, 169);
}

void BillFacilityViewController::btnClicked(Button* sender) {
    if (!sender) return;
    // Unknown tags are ignored.
    switch (sender->tag()) {
        case 1:
            billPayment();
            break;
        case 2:
            getFacilityList();
            break;
        case 3:
            facilitiesPayment();
            break;
        case 4:
            regularFacilitiesPayment();
            break;
        case 5:
            deleteRegularFacilitiesPayment();
            break;
        case 6:
            favoritesFacilities();
            break;
        case 7:
            back();
            break;
        default:
            break;
    }
}

void BillFacilityViewController::billPayment() {
    // openChild gets the member and a factory that builds the controller under the given parent.
    // The QPointer turns null once that controller is destroyed, so the getters never return a
    // dangling one.
    openChild(billPaymentViewController_, [](QObject* p) { return new BillPaymentViewController(p); });
}

void BillFacilityViewController::facilitiesPayment() {
    openChild(facilityPaymentViewController_,
              [](QObject* p) { return new FacilityPaymentViewController(p); });
}

void BillFacilityViewController::regularFacilitiesPayment() {
    openChild(regularFacilityPaymentViewControl_,
              [](QObject* p) { return new RegularFacilityPaymentViewControl(p); });
}

void BillFacilityViewController::deleteRegularFacilitiesPayment() {
    openChild(delRegularFacilityPaymentViewControl_,
              [](QObject* p) { return new DelRegularFacilityPaymentViewControl(p); });
}

void BillFacilityViewController::favoritesFacilities() {
    openChild(favoritesFacilitiesViewController_,
              [](QObject* p) { return new FavoritesFacilitiesViewController(p); });
}

void BillFacilityViewController::getFacilityList() {
    // The device data is asked for, as always, though the request does not carry it.
    const CustomerInfosDTO infos = Utility::fillCustomerInfos();
    // Command 52, with the message built from the user's credentials and the collected device
    // data.
    Progress(Request{52, GenerateMessage::getUserFacilities(userPass(), infos), {}});
}

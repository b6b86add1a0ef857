/*
 * Builds the loan instalment form on the shared base and sends inquiry 44. viewDidLoad lays out
 * the buttons and fields, btnClicked dispatches on the button tag, and facilityPayment validates
 * before building the request. The picker buttons open either the account picker or one of the two
 * loan lists.
 */
#include "features/bills_loans/FacilityPaymentViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"

FacilityPaymentViewController::FacilityPaymentViewController(QObject* parent)
    : FacilityFormViewController(parent) {}

FacilityPaymentViewController::~FacilityPaymentViewController() = default;

void FacilityPaymentViewController::viewDidLoad() {
    FacilityFormViewController::viewDidLoad();
    addBackground(210, 137, QStringLiteral("back_facility_payment.png"));
    setStrHelpMessage(BillsLoansTexts::facilityPaymentHelp());
    // Buttons: back 0, pay 1, the account picker 2, the bank's loans 3, the favourite loans 4.
    createBackPayRow(202);
    createPickerButton(138, 128, 2);
    createFavouritesButton(118, 151, 4);
    createPickerButton(138, 151, 3);
    // Fields.
    lblAccount_ = createFrameLabel(23, 127, 90, 17, 17, QColor(Qt::black), 0);
    // -1 marks "no account picked". accountType() sends it as 0, and the base's viewWillAppear
    // sets -1 again when it empties the form.
    lblAccount_->setTag(-1);
    txtContractNo_ = createDigitField(23, 152, 90, 17);
    txtAmount_ = createDigitField(23, 174, 90, 17);
    // Must come after both fields are created, because the rules are set on them.
    setContractAndAmountRules();
}

void FacilityPaymentViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            // Both fields stop editing before facilityPayment reads their text.
            dismissKeyboard();
            facilityPayment();
            break;
        case 2:
            // The account picker opened with 44, the code of the request this form sends.
            getAccountList(44, false, QString());
            break;
        case 3:
            // Kind 2 is the list the bank sent; kind 1 (tag 4) is the favourites.
            getFacilities(2);
            break;
        case 4:
            getFacilities(1);
            break;
        default:
            break;
    }
}

void FacilityPaymentViewController::dismissKeyboard() {
    txtAmount_->resignFirstResponder();
    txtContractNo_->resignFirstResponder();
}

void FacilityPaymentViewController::facilityPayment() {
    // An empty message from checkValidation means every check passed; otherwise nothing is sent.
    if (!passesCheck(checkValidation(lblAccount_->text(), txtContractNo_->text(), txtAmount_->text())))
        return;
    // The values come from the base getters: a padded account and contract, an amount without
    // groups, and account type 0 when none was picked.
    Progress(Request{44,
                     {},
                     GenerateMessage::getFacilitiesPayment(accountType(), accountDigits(), userPass(),
                                                           contractDigits(), amountDigits())});
}

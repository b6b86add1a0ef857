/*
 * Runs the first step of cancelling a standing loan payment. The user types a contract number or
 * picks one from FacilityViewController, and send builds request 58 from it. The facilities screen
 * is held only through a QPointer. When the user returns from its list, viewWillAppear copies the
 * pick into the field and clears the list's state so the pick is used once. All buttons go through
 * btnClicked by tags 1 to 4.
 */
#include "features/bills_loans/DelRegularFacilityPaymentViewControl.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/FacilityViewController.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

DelRegularFacilityPaymentViewControl::DelRegularFacilityPaymentViewControl(QObject* parent)
    : FeatureViewController(parent) {}

DelRegularFacilityPaymentViewControl::~DelRegularFacilityPaymentViewControl() = default;

FacilityViewController* DelRegularFacilityPaymentViewControl::facilityViewController() const {
    return facilityViewController_.data();
}

void DelRegularFacilityPaymentViewControl::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("delRegularFacilities.png"));
    setStrHelpMessage(BillsLoansTexts::delRegularFacilityPaymentHelp());
    // The loop sets tags by position (i + 1): back gets 1 and send gets 2.
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        32, 190, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_send_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_send_down.png")});
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setTag(i + 1);
        row.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(row.at(i));
    }
    txtContractNo_ = createDigitField(28, 149, 90, 22);
    // No typing limit; the check bounds the contract to the 18 digits it goes out as.
    setEntryRule(txtContractNo_, {.kind = EntryRule::Kind::Digits, .longest = 18});
    // Favourites uses tag 3 and the picker, created with 4 as its last argument, uses tag 4. Both
    // open the facilities screen, in kinds 1 and 2.
    Button* favourites = ImageUtil::createButton(115, 148, 18, 18, QStringLiteral("favorites_up.png"),
                                                 QStringLiteral("favorites_down.png"));
    favourites->setTag(3);
    favourites->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(favourites);
    createPickerButton(140, 148, 4);
}

void DelRegularFacilityPaymentViewControl::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // A facilities screen that has been deleted reads as null here, and the copy is skipped.
    FacilityViewController* loans = facilityViewController_.data();
    if (loans && loans->backFromFacilityList()) {
        // An empty pick leaves the typed text alone. A used pick is cleared so that a later return
        // does not paste it again.
        if (!loans->facilityNo().isEmpty()) {
            txtContractNo_->setText(Utility::englishToPersianDigit(loans->facilityNo()));
            loans->setFacilityNo(QString());
        }
        loans->setBackFromFacilityList(false);
    }
    Globals::setKeepFormOnReturn(false);
}

void DelRegularFacilityPaymentViewControl::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            dismissKeyboard();
            back();
            break;
        case 2:
            dismissKeyboard();
            sendRegularFacilitiesDelete();
            break;
        case 3:
            favoritesFacilities(1);
            break;
        case 4:
            favoritesFacilities(2);
            break;
        default:
            break;
    }
}

void DelRegularFacilityPaymentViewControl::dismissKeyboard() {
    txtContractNo_->resignFirstResponder();
}

void DelRegularFacilityPaymentViewControl::back() {
    txtContractNo_->setText(QString());
    txtContractNo_->setTag(0);
    FeatureViewController::back();
}

// Kind 1 comes from the favourites button and kind 2 from the picker.
void DelRegularFacilityPaymentViewControl::favoritesFacilities(int kind) {
    FacilityViewController::open(this, facilityViewController_, kind, &isFacilityNULL_);
}

// '۱۲۳' becomes '123' and passes. An empty field, 19 digits, or any non-digit left after
// conversion returns the choose-account text.
QString DelRegularFacilityPaymentViewControl::checkContract(const QString& contract) {
    const QString digits = Utility::persianToEnglishDigit(contract);
    // Never cut to fit: a contract number is at most 18 digits.
    if (digits.isEmpty() || digits.size() > 18 || !Utility::isLatinDigits(digits))
        return SharedTexts::chooseAccount();
    return QString();
}

void DelRegularFacilityPaymentViewControl::sendRegularFacilitiesDelete() {
    // passesCheck gets checkContract's message, which is empty when the contract is valid.
    if (!passesCheck(checkContract(txtContractNo_->text()))) return;
    // The check above has already bounded the field to 1 to 18 digits, so reading at most 18 loses
    // nothing.
    const QString contract = fieldDigits(txtContractNo_, 18);
    // The send closes the form through this form's back, which empties it.
    Progress(Request{58, GenerateMessage::getRegularFacilitiesDelete(contract, userPass()), {}});
}

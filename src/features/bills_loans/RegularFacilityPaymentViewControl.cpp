/*
 * Collects a standing loan payment order (source account, contract number, first and last payment
 * dates, amount) and sends it as inquiry request 54. viewDidLoad builds the fields on the
 * FacilityFormViewController frame, and btnClicked dispatches the back, pay, account-picker and
 * two favourites buttons by tag. regularFacilityPayment runs the shared field checks, then
 * checkDates, then checkBounds, stopping at the first message; setValidationError records whether
 * one was found before passesCheck decides. The two date fields get their own entry handling,
 * while every other field goes to the base class.
 */
#include "features/bills_loans/RegularFacilityPaymentViewControl.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

RegularFacilityPaymentViewControl::RegularFacilityPaymentViewControl(QObject* parent)
    : FacilityFormViewController(parent) {}

RegularFacilityPaymentViewControl::~RegularFacilityPaymentViewControl() = default;

void RegularFacilityPaymentViewControl::viewDidLoad() {
    FacilityFormViewController::viewDidLoad();
    addBackground(210, 170, QStringLiteral("back_facilitiespayment_regular.png"));
    setStrHelpMessage(BillsLoansTexts::regularFacilityPaymentHelp());
    createBackPayRow(220);
    // Tags 2, 3 and 4 are the account picker and the two favourites cases in btnClicked.
    createPickerButton(133, 105, 2);
    createFavouritesButton(113, 129, 3);
    createPickerButton(133, 129, 4);
    lblAccount_ = createFrameLabel(20, 107, 90, 17, 17, QColor(Qt::black), 0);
    lblAccount_->setTag(-1);
    txtContractNo_ = createDigitField(20, 129, 90, 17);
    txtFirstDate_ = createDigitField(20, 150, 90, 17);
    txtLastDate_ = createDigitField(20, 175, 90, 17);
    txtAmount_ = createDigitField(20, 197, 90, 17);
    setContractAndAmountRules();
    // Six digits each (yyMMdd), shown as yy/MM/dd.
    setDateEntry(txtFirstDate_, txtLastDate_);
    setDateEntry(txtLastDate_, txtAmount_);
}

void RegularFacilityPaymentViewControl::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            // All four fields give up focus before their text is read.
            dismissKeyboard();
            regularFacilityPayment();
            break;
        case 2:
            getAccountList(44, false, QString());
            break;
        case 3:
            // The kind, 1 or 2, is passed straight on to getFacilities.
            favoritesFacilities(1);
            break;
        case 4:
            favoritesFacilities(2);
            break;
        default:
            break;
    }
}

void RegularFacilityPaymentViewControl::dismissKeyboard() {
    txtAmount_->resignFirstResponder();
    txtContractNo_->resignFirstResponder();
    txtLastDate_->resignFirstResponder();
    txtFirstDate_->resignFirstResponder();
}

bool RegularFacilityPaymentViewControl::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                                      const QString& replacement) {
    // Only the two date fields use applyEntry here.
    if (field != txtFirstDate_ && field != txtLastDate_)
        return FacilityFormViewController::shouldChangeCharactersInRange(field, range, replacement);
    // LetField and NoRule let the keystroke through as typed; Refused and Applied return false, so
    // the field keeps whatever text applyEntry left in it.
    switch (applyEntry(field, range, replacement)) {
        case EntryResult::LetField:
        case EntryResult::NoRule:
            return true;
        case EntryResult::Refused:
        case EntryResult::Applied:
            break;
    }
    return false;
}

QString RegularFacilityPaymentViewControl::checkDates(const QString& firstDate, const QString& lastDate,
                                                      const QString& today) {
    // Returns the first rule broken: each date valid, then both after today, then the same day of
    // month. E.g. 030115 and 031215 share "15" and pass, while 031216 gives payDaysDiffer.
    if (!Utility::validDate(firstDate)) return BillsLoansTexts::badFirstPayment();
    if (!Utility::validDate(lastDate)) return BillsLoansTexts::badLastPayment();
    // Full Persian dates: 991229 is in 1399, long before 050101 (1405).
    if (!Utility::isfDateLessThanSDate(today, firstDate)) return BillsLoansTexts::firstPaymentPast();
    if (!Utility::isfDateLessThanSDate(today, lastDate)) return BillsLoansTexts::lastPaymentPast();
    if (lastDate.mid(4, 2) != firstDate.mid(4, 2)) return BillsLoansTexts::payDaysDiffer();
    return QString();
}

QString RegularFacilityPaymentViewControl::dateDigits(const TextField* field) const {
    // E.g. "۰۳/۰۱/۱۵" becomes "030115", the form checkDates and the request expect.
    return Utility::persianToEnglishDigit(field->text()).remove(QLatin1Char('/'));
}

void RegularFacilityPaymentViewControl::regularFacilityPayment() {
    // checkFields receives the raw texts, still in the digits they were typed in.
    QString problem = checkFields(lblAccount_->text(), txtContractNo_->text(), txtAmount_->text());
    if (problem.isEmpty())
        problem = checkDates(dateDigits(txtFirstDate_), dateDigits(txtLastDate_),
                             Utility::getPersianDateTime().left(6));
    if (problem.isEmpty()) problem = checkBounds(txtContractNo_->text(), txtAmount_->text());
    // True whenever any of the three checks returned a message.
    setValidationError(!problem.isEmpty());
    if (!passesCheck(problem)) return;
    // Sent only after every check passed; both dates go as six Latin digits without slashes.
    Progress(Request{54,
                     {},
                     GenerateMessage::getRegularPayment(
                         accountType(), accountDigits(), userPass(), contractDigits(), amountDigits(),
                         dateDigits(txtFirstDate_), dateDigits(txtLastDate_))});
}

/*
 * Shows the held inquiry reply for a standing loan payment and, on confirmation, sends the final
 * request 56. viewDidLoad builds the background, the back and send row, an add-to-favourites
 * button and seven labels. setData clears the labels, loads the reply record for inputCommand()
 * into regularFacilityConfirmDTO_ and fills the labels with Persian digits and grouping. Sending
 * reads most values back from the labels, so the request carries what the screen shows once
 * latin() strips the display formatting; only the account type is taken straight from the record.
 */
#include "features/bills_loans/RegularFacilityPaymentConfirmViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/FacilityConfirmViewController.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/RegularFacilityConfirmDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Undoes the label formatting: Persian digits become Latin, then grouping commas and slashes are
// dropped, e.g. a shown amount ۱۲,۵۰۰ becomes 12500.
QString latin(const QString& shown) {
    return Utility::persianToEnglishDigit(shown).remove(QLatin1Char(',')).remove(QLatin1Char('/'));
}
// As latin, then padded by padField to the width of the given field kind.
QString latinPadded(const QString& shown, FieldWidth kind) {
    return padField(kind, latin(shown));
}
}  // namespace

RegularFacilityPaymentConfirmViewController::RegularFacilityPaymentConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

RegularFacilityPaymentConfirmViewController::~RegularFacilityPaymentConfirmViewController() = default;

void RegularFacilityPaymentConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        214, 260, 20, QStringLiteral("back_acept_facilitiespayment_regular.png")));
    setStrHelpMessage(BillsLoansTexts::regularFacilityPaymentConfirmHelp());
    // The tags 0 and 1 passed here are the ones btnClicked handles as back and send.
    createBackSendRow(33, 275, 0, 1);
    Button* add = ImageUtil::createButton(143, 149, 18, 18, QStringLiteral("addtofavorites_up.png"),
                                          QStringLiteral("addtofavorites_down.png"));
    // Tag 2 selects the add-to-favourites case in btnClicked.
    add->setTag(2);
    add->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(add);
    const QColor black(Qt::black);
    lblSrcAccType_ = createFrameLabel(21, 78, 140, 17, 17, black, 1);
    lblSrcAccNo_ = createFrameLabel(21, 105, 140, 17, 17, black, 0);
    lblFacilityNo_ = createFrameLabel(21, 150, 127, 17, 17, black, 0);
    lblFacilityOwnerName_ = createFrameLabel(21, 174, 195, 17, 17, black, 1);
    lblFDate_ = createFrameLabel(21, 197, 62, 17, 17, black, 0);
    lblSDate_ = createFrameLabel(21, 222, 62, 17, 17, black, 0);
    lblAmount_ = createFrameLabel(21, 246, 127, 17, 17, black, 0);
}

bool RegularFacilityPaymentConfirmViewController::setData() {
    for (Label* l : {lblSrcAccType_, lblSrcAccNo_, lblFacilityNo_, lblFacilityOwnerName_, lblFDate_,
                     lblSDate_, lblAmount_})
        l->setText(QString());
    // The record is kept in a member because getRegularFacilityPayment later needs its
    // accountType, which no label holds in raw form.
    regularFacilityConfirmDTO_ = RegularFacilityConfirmDAO::getRegularFacilityConfirm(inputCommand());
    const RegularFacilityConfirmDTO& r = regularFacilityConfirmDTO_;
    lblFacilityNo_->setText(Utility::englishToPersianDigit(r.contractNumber));
    lblSrcAccNo_->setText(Utility::englishToPersianDigit(r.accountNumber));
    // An account type with no known name leaves the label empty rather than failing.
    lblSrcAccType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    lblFacilityOwnerName_->setText(r.ownerName);
    lblFDate_->setText(Utility::dateStringAddDashSixDig(r.fDate, true));
    lblSDate_->setText(Utility::dateStringAddDashSixDig(r.sDate, true));
    // The readWhole flag goes back to the base class; getRegularFacilityPayment checks it again
    // through checkRecordReadWhole before sending.
    return r.readWhole;
}

void RegularFacilityPaymentConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            getRegularFacilityPayment();
            break;
        case 2:
            // The contract number is passed as displayed, in Persian digits.
            FacilityConfirmViewController::addToFacility(this, lblFacilityNo_->text());
            break;
        default:
            break;
    }
}

void RegularFacilityPaymentConfirmViewController::getRegularFacilityPayment() {
    // Nothing is sent when the held record was not read whole.
    if (!checkRecordReadWhole()) return;
    // Account and contract are padded to their fixed widths; amount and both dates go as bare
    // Latin digits, so the request matches the screen.
    Progress(Request{
        56,
        {},
        GenerateMessage::getRegularFacilitiesPaymentFinalaize(
            regularFacilityConfirmDTO_.accountType, latinPadded(lblSrcAccNo_->text(), FieldWidth::Account),
            userPass(), latinPadded(lblFacilityNo_->text(), FieldWidth::Loan), latin(lblAmount_->text()),
            latin(lblFDate_->text()), latin(lblSDate_->text()))});
}

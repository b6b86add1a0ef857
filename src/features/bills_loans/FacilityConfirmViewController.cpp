/*
 * Shows the loan instalment confirmation for the held reply and sends the final payment. setData
 * empties the five labels, parses the reply into facilityConfirmDTO_ and shows it.
 * getFacilityPayment then sends request 46, reading account, contract and amount back from the
 * labels and taking the account type and three reply codes from the kept DTO. A star button saves
 * the shown contract as a favourite through a static helper that other screens can call with
 * themselves.
 */
#include "features/bills_loans/FacilityConfirmViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/FacilityConfirmDAO.h"
#include "store/FavoritesFacilitiesDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Used for the account and contract labels: their shown text goes through Utility::amountDigits
// and is padded to the request's field width.
QString latinPadded(const QString& shown, FieldWidth kind) {
    return padField(kind, Utility::amountDigits(shown));
}
}  // namespace

FacilityConfirmViewController::FacilityConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

FacilityConfirmViewController::~FacilityConfirmViewController() = default;

void FacilityConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    addBackground(214, 220, QStringLiteral("back_facilityconfirm.png"));
    setStrHelpMessage(BillsLoansTexts::facilityConfirmHelp());
    createBackSendRow(33, 243, 0, 1);
    // The star stands beside the contract's box, not inside it: an 18-digit
    // contract fills the box, as on the standing payment's confirmation.
    Button* add = ImageUtil::createButton(139, 162, 18, 18, QStringLiteral("addtofavorites_up.png"),
                                          QStringLiteral("addtofavorites_down.png"));
    // Tag 2 adds favourites to btnClicked's back (0) and send (1) tags.
    add->setTag(2);
    add->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(add);
    const QColor black(Qt::black);
    // setData fills these labels, and getFacilityPayment reads the account, contract and amount
    // back from them.
    lblSrcAccType_ = createFrameLabel(20, 88, 125, 15, 17, black, 1);
    lblSrcAccNo_ = createFrameLabel(20, 113, 115, 15, 17, black, 0);
    lblFacilityNo_ = createFrameLabel(20, 165, 115, 15, 17, black, 0);
    lblFacilityOwnerName_ = createFrameLabel(18, 190, 200, 15, 17, black, 1);
    lblAmount_ = createFrameLabel(20, 216, 115, 15, 17, black, 0);
}

bool FacilityConfirmViewController::setData() {
    // Nothing of an earlier reply may stay on screen (or be sent) if this one is short.
    for (Label* l : {lblSrcAccType_, lblSrcAccNo_, lblFacilityNo_, lblFacilityOwnerName_, lblAmount_})
        l->setText(QString());
    facilityConfirmDTO_ = FacilityConfirmDAO::getFacilityConfirm(inputCommand());
    const FacilityConfirmDTO& r = facilityConfirmDTO_;
    lblFacilityNo_->setText(Utility::englishToPersianDigit(r.contractNumber));
    lblSrcAccNo_->setText(Utility::englishToPersianDigit(r.accountNumber));
    // An account type Utility::getAccountName does not know shows as an empty label.
    lblSrcAccType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    lblFacilityOwnerName_->setText(r.ownerName);
    return r.readWhole;
}

void FacilityConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            getFacilityPayment();
            break;
        case 2:
            addToFacility();
            break;
        default:
            break;
    }
}

// The amount label is turned into Latin digits with its commas removed, so '۱,۲۵۰,۰۰۰' goes out as
// 1250000.
void FacilityConfirmViewController::getFacilityPayment() {
    if (!checkRecordReadWhole()) return;
    const FacilityConfirmDTO& r = facilityConfirmDTO_;
    Progress(Request{46,
                     {},
                     GenerateMessage::getFacilitiesPaymentFinalaize(
                         r.accountType, latinPadded(lblSrcAccNo_->text(), FieldWidth::Account), userPass(),
                         latinPadded(lblFacilityNo_->text(), FieldWidth::Loan),
                         Utility::persianToEnglishDigit(lblAmount_->text()).remove(QLatin1Char(',')),
                         r.ctrctOrgUntCd, r.fcltyTypCd, r.intCustID)});
}

void FacilityConfirmViewController::addToFacility() {
    addToFacility(this, lblFacilityNo_->text());
}

// An empty number does nothing. Otherwise the shown text is passed unchanged to the store, and a
// refused save shows the too-many-favourites text.
void FacilityConfirmViewController::addToFacility(BaseViewController* screen, const QString& shownNumber) {
    if (shownNumber.isEmpty()) return;
    if (FavoritesFacilitiesDAO().setFavoritesFacilitiy(shownNumber))
        screen->message(BillsLoansTexts::favouritesChanged());
    else
        screen->message(BillsLoansTexts::tooManyFavourites());
}

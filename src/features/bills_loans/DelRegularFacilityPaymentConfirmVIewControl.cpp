/*
 * Shows the second step of cancelling a standing loan payment. setData parses the held reply
 * through DelRegularFacilityConfirmDAO, fills the contract label, keeps the account number and
 * type, and builds one row per listed payment in a LoanScrollView. Each row's radio button carries
 * its row index. A selection copies that row's shown number into the payment-number field, which
 * the user may also type into. Send checks that the held record was read whole, validates both
 * numbers and sends request 60 with the kept account. Row widgets are held through QPointer lists,
 * so the accessors return only widgets still alive.
 */
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/LoanScrollView.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "replies/DelRegularFacilityConfirmDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Row layout in design units: row i sits at 175 + 29 * i, so the third row (i = 2) is at 233. The
// band runs from 170 to 270.
constexpr int kFirstRow = 175;
constexpr int kRowStep = 29;
constexpr int kRowsTop = 170;
constexpr int kRowsBottom = 270;

// A QPointer reads null once its object is destroyed. Those entries are dropped and the rest are
// returned as raw pointers in list order.
template <class T>
QList<T*> alive(const QList<QPointer<T>>& list) {
    QList<T*> out;
    for (const QPointer<T>& p : list)
        if (p) out.append(p.data());
    return out;
}
}  // namespace

DelRegularFacilityPaymentConfirmVIewControl::DelRegularFacilityPaymentConfirmVIewControl(QObject* parent)
    : FeatureConfirmViewController(parent) {}

DelRegularFacilityPaymentConfirmVIewControl::~DelRegularFacilityPaymentConfirmVIewControl() = default;

QList<Label*> DelRegularFacilityPaymentConfirmVIewControl::payDates() const {
    return alive(payDates_);
}
QList<Label*> DelRegularFacilityPaymentConfirmVIewControl::payNos() const {
    return alive(payNos_);
}
QList<RadioButton*> DelRegularFacilityPaymentConfirmVIewControl::radios() const {
    return alive(radios_);
}

// '14020115' becomes 1402/01/15 and then gets Persian digits. A longer text keeps everything from
// position 6 on in the day part.
QString DelRegularFacilityPaymentConfirmVIewControl::shownFirstDate(const QString& d) {
    if (d.size() < 8) return Utility::englishToPersianDigit(d);
    return Utility::englishToPersianDigit(d.left(4) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') +
                                          d.mid(6));
}

// Built once. Rows are added later by setData, and btnClicked treats tag 0 as back and tag 1 as
// send.
void DelRegularFacilityPaymentConfirmVIewControl::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 260, 20, QStringLiteral("delRegularFacilities_confirm_n")));
    setStrHelpMessage(BillsLoansTexts::delRegularFacilityPaymentConfirmHelp());
    createBackSendRow(33, 275, 0, 1);
    // An 18-digit contract number fits the box at this size.
    contractNo_ = createFrameLabel(21, 82, 110, 17, 12, QColor(Qt::black), 1);
    paymentNo_ = ImageUtil::createNumeralTextField(21, 112, 110, 17);
    paymentNo_->setTextAlignment(1);
    // Typed as every digit field is: Persian digits, each key at the end. No
    // typing limit; the send refuses more than the request's ten digits.
    paymentNo_->setDelegate(this);
    setEntryRule(paymentNo_, {.kind = EntryRule::Kind::Digits, .longest = 10});
    view()->addSubview(paymentNo_);
    // The band uses the view's full bounds, limited to design rows 170 to 270; rows added to it
    // scroll inside it.
    rowsView_ = new LoanScrollView(view()->bounds(), kRowsTop, kRowsBottom);
    view()->addSubview(rowsView_);
    // Registers this screen as the group's observer so that selections reach
    // radioButtonSelectedAtIndex.
    RadioButton::addObserverForGroupId(radioGroup(), this);
}

void DelRegularFacilityPaymentConfirmVIewControl::viewWillAppear(bool animated) {
    // Other screens use the same group; this one listens while it is shown.
    RadioButton::addObserverForGroupId(radioGroup(), this);
    FeatureConfirmViewController::viewWillAppear(animated);
}

bool DelRegularFacilityPaymentConfirmVIewControl::setData() {
    // Clearing first means a reply with fewer payments, or none, leaves no row, number or account
    // from the previous reply.
    rowsView_->clearRows();
    payDates_.clear();
    payNos_.clear();
    radios_.clear();
    paymentNo_->setText(QString());
    contractNo_->setText(QString());
    accountNumber_.clear();
    accpunType_ = 0;

    // The account and type taken from this reply are sent unchanged by sendDelete.
    const DelRegularFacilityConfirmDTO r = DelRegularFacilityConfirmDAO::getDelConfirm(inputCommand());
    contractNo_->setText(Utility::englishToPersianDigit(r.contractNumber));
    accountNumber_ = r.account;
    accpunType_ = r.accountType;
    // One row per listed payment; the band scrolls when they do not all fit.
    for (int i = 0; i < r.payments.size(); ++i) {
        const int y = kFirstRow + kRowStep * i;
        Label* date =
            ImageUtil::createLabel(27, y, 70, 17, 17, QStringLiteral("ArialHebrew-Bold"), Qt::transparent,
                                   Qt::black, 1, shownFirstDate(r.payments.at(i).firstDate));
        Label* number = ImageUtil::createLabel(
            110, y, 80, 17, 17, QStringLiteral("ArialHebrew-Bold"), Qt::transparent, Qt::black, 1,
            Utility::englishToPersianDigit(r.payments.at(i).facilityPaymentNo));
        // The radio's id is the row index, which radioButtonSelectedAtIndex uses to find the
        // matching number label. Only x and y are converted; the 22 by 22 size is not.
        auto* radio = new RadioButton(radioGroup(), quint64(i));
        radio->setFrame(QRectF(ImageUtil::convertX(200), ImageUtil::convertY(y), 22, 22));
        rowsView_->addRow(date);
        rowsView_->addRow(number);
        rowsView_->addRow(radio);
        payDates_.append(date);
        payNos_.append(number);
        radios_.append(radio);
    }
    // With 4 payments the content ends at 175 + 29 * 4 = 291, past the band's 270. With none it
    // ends at 175.
    rowsView_->setContentBottom(kFirstRow + kRowStep * int(r.payments.size()));
    return r.readWhole;
}

// groupId is ignored because this screen observes only radioGroup(). An index past the live number
// labels is ignored. The copied text keeps its Persian digits, which sendDelete converts back.
void DelRegularFacilityPaymentConfirmVIewControl::radioButtonSelectedAtIndex(quint64 index,
                                                                             const QString& groupId) {
    Q_UNUSED(groupId);
    const QList<Label*> numbers = payNos();
    if (index < quint64(numbers.size())) paymentNo_->setText(numbers.at(qsizetype(index))->text());
}

// Send hides the keyboard first. Tags other than 0 and 1 do nothing.
void DelRegularFacilityPaymentConfirmVIewControl::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            dismissKeyboard();
            sendDelete();
            break;
        default:
            break;
    }
}

void DelRegularFacilityPaymentConfirmVIewControl::dismissKeyboard() {
    paymentNo_->resignFirstResponder();
}

// A chosen row and a typed number take the same path, because both are read back from the screen
// and turned into Latin digits.
void DelRegularFacilityPaymentConfirmVIewControl::sendDelete() {
    if (!checkRecordReadWhole()) return;
    const QString payment = Utility::persianToEnglishDigit(paymentNo_->text());
    const QString contract = Utility::persianToEnglishDigit(contractNo_->text());
    // Nothing is cut to fit: a payment number is 1 to 10 digits, a contract 1 to 18.
    if (payment.isEmpty() || payment.size() > 10 || contract.isEmpty() || contract.size() > 18 ||
        !Utility::isLatinDigits(payment + contract)) {
        // Any bad number shows the shared choose-account text, and nothing is sent.
        message(SharedTexts::chooseAccount());
        return;
    }
    // The contract is padded to the loan width and the payment number to the account width. The
    // account type and number come from the reply kept in setData.
    Progress(Request{60,
                     GenerateMessage::getRegularFacilitiesDeleteConfirm(
                         padField(FieldWidth::Loan, contract), padField(FieldWidth::Account, payment),
                         accpunType_, accountNumber_, userPass()),
                     {}});
}

/*
 * Lets the user choose which Paya transfer to cancel and sends command 76 for it. Three labels
 * with radio buttons show the first tracking numbers from the reply. Picking a radio copies its
 * number into the text field, where any number may also be typed. setData loads the record for the
 * pending command and hides radios with no transfer behind them. sendDelete checks the length,
 * looks the number up among all the record's transfers to find its order id, and sends both
 * padded.
 */
#include "features/transfers/PayaCancelEnterTransViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "replies/PayaCancelDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

PayaCancelEnterTransViewController::PayaCancelEnterTransViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

PayaCancelEnterTransViewController::~PayaCancelEnterTransViewController() = default;

void PayaCancelEnterTransViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(224, 230, 15, QStringLiteral("back_del_paya_confirm1.png")));
    setStrHelpMessage(TransfersTexts::payaCancelEnterTransHelp());
    createBackSendRow(33, 255, 0, 1);
    createLabels();
}

void PayaCancelEnterTransViewController::createLabels() {
    accountNo_ = createFrameLabel(20, 86, 160, 18, 17, Qt::black, 0);
    // Rows are 28 points apart, at y 112, 140 and 168. Each radio's index is its row, which
    // radioButtonSelectedAtIndex uses to index the record.
    for (int i = 0; i < 3; ++i) {
        const int y = 112 + 28 * i;
        transNo_.append(createFrameLabel(20, y, 170, 18, 16, Qt::black, 0));
        auto* radio = new RadioButton(QString::fromLatin1(kGroup), quint64(i));
        // The grid scales only the radio's position; the radio keeps its own width and height.
        const QRectF cell = ImageUtil::grid().scaledRect(196, y, 18, 18);
        radio->setFrame(QRectF(cell.x(), cell.y(), radio->frame().width(), radio->frame().height()));
        view()->addSubview(radio);
        radios_.append(radio);
    }
    transactionNo_ = ImageUtil::createNumeralTextField(20, 212, 190, 20);
    transactionNo_->setTextAlignment(1);
    transactionNo_->setDelegate(this);
    TransfersSupport::showAsWell(transactionNo_);
    view()->addSubview(transactionNo_);
    // The field accepts at most 19 digits, the longest length sendDelete accepts.
    setEntryRule(transactionNo_, {EntryRule::Kind::Digits, 19});
}

void PayaCancelEnterTransViewController::viewWillAppear(bool animated) {
    // The form is cleared unless it should be kept on return or the last send failed validation.
    // In those cases the typed number and the radio choice stay.
    if (!Globals::keepFormOnReturn() && !ValidationError()) {
        for (Label* l : transNo_) l->setText(QString());
        transactionNo_->setText(QString());
        transactionNo_->setTag(0);
        for (RadioButton* r : radios_) {
            r->clearSelection();
            r->setHidden(false);
        }
    }
    // The validation flag is consumed by this one showing.
    setValidationError(false);
    // The group's observer is the screen shown last; this one takes it back each time it shows.
    RadioButton::addObserverForGroupId(QString::fromLatin1(kGroup), this);
    // The base class runs only after the form reset and the observer switch, so anything it does
    // sees the cleared form.
    FeatureConfirmViewController::viewWillAppear(animated);
}

bool PayaCancelEnterTransViewController::setData() {
    // Labels are blanked first so that rows beyond countTrans show nothing from an earlier record.
    for (Label* l : transNo_) l->setText(QString());
    record_ = PayaCancelDAO::getPayaCancelConfirm(Globals::pendingCommand());
    accountNo_->setText(Utility::englishToPersianDigit(record_.accountNumber));
    // Only three numbers fit. With countTrans 5 all three labels are filled; with countTrans 2 two
    // are filled and the third radio is hidden.
    const int shown = std::min(record_.countTrans, int(transNo_.size()));
    for (int i = 0; i < shown; ++i)
        transNo_.at(i)->setText(Utility::englishToPersianDigit(record_.TransactionNumber.value(i)));
    for (int i = 0; i < radios_.size(); ++i) radios_.at(i)->setHidden(i >= record_.countTrans);
    return record_.readWhole;
}

void PayaCancelEnterTransViewController::radioButtonSelectedAtIndex(quint64 index, const QString& groupId) {
    Q_UNUSED(groupId);
    // The index is unsigned, so a negative countTrans is raised to 0 before comparing. An index
    // not below countTrans is ignored.
    if (index < quint64(std::max(0, record_.countTrans)))
        transactionNo_->setText(Utility::englishToPersianDigit(record_.TransactionNumber.value(int(index))));
}

void PayaCancelEnterTransViewController::dismissKeyboard() {
    if (transactionNo_) transactionNo_->resignFirstResponder();
}

void PayaCancelEnterTransViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0) {
        back();
    } else if (sender->tag() == 1) {
        dismissKeyboard();
        sendDelete();
    }
}

void PayaCancelEnterTransViewController::sendDelete() {
    const QString typed = transactionNo_->text();
    // Only 16 to 19 characters pass. Otherwise the validation flag is set, so the next
    // viewWillAppear keeps the form.
    if (typed.isEmpty() || typed.size() > 19 || typed.size() < 16) {
        setValidationError(true);
        message(TransfersTexts::chooseTransfer());
        return;
    }
    if (!checkRecordReadWhole()) return;
    QString number = typed;
    // A number matching none of the record's transfers is sent as typed, with nine zero characters
    // as its order id.
    QString orderID = QStringLiteral("000000000");
    for (int i = 0; i < record_.TransactionNumber.size(); ++i) {
        // The record's numbers are converted to Persian digits to compare with the field's text,
        // the form radioButtonSelectedAtIndex writes.
        if (Utility::englishToPersianDigit(record_.TransactionNumber.at(i)) == typed) {
            // The matching transfer's own number: it may lie beyond the three shown.
            number = record_.TransactionNumber.at(i);
            orderID = record_.OrderID.value(i);
            break;
        }
    }
    // Whichever source it came from, the number is sent in English digits.
    number = Utility::persianToEnglishDigit(number);
    Request request;
    request.cmd = 76;
    // The tracking number and order id are both padded to their fixed request widths.
    request.bytes = GenerateMessage::getPayaCancelConfirm(
        record_.accountType, record_.accountNumber, userPass(), padField(FieldWidth::PayaTracking, number),
        padField(FieldWidth::OrderId, orderID));
    Progress(request);
}

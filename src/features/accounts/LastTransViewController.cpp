/*
 * Shows the last-transactions receipt on one of two pages. Each time the screen is about to
 * appear, loadMessages re-reads the archived reply, disposes what it built last time, lays out the
 * header labels (page 1 only), six row pairs and the buttons, then fills and fits them. Every
 * built view is held through QPointer, so a view disposed elsewhere reads as null rather than
 * dangling. Page 1 offers a next button only when the reply counts more than four transactions;
 * tapping it presents a fresh page-2 screen for the same archive ID.
 */
#include "features/accounts/LastTransViewController.h"

#include "features/accounts/AccountsTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/LastTransDAO.h"
#include "shell/FeatureReceiptViewController.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

LastTransViewController::LastTransViewController(QObject* parent) : FeatureReceiptViewController(parent) {}

LastTransViewController::~LastTransViewController() = default;

LastTransViewController* LastTransViewController::initWidthIndex(int page) {
    // The page is set before the view loads because viewDidLoad picks the background by it.
    auto* screen = new LastTransViewController();
    screen->pageNO_ = page;
    return screen;
}

void LastTransViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    addBackground(
        226, 226,
        pageNO_ == 1 ? QStringLiteral("back_lasttrans 2.png") : QStringLiteral("back_lasttrans 2-2.png"));
    setStrHelpMessage(AccountsTexts::lastTransHelp());
}

void LastTransViewController::viewWillAppear(bool animated) {
    // The receipt frame's own step (setData alone) is replaced by the whole rebuild.
    FeatureViewController::viewWillAppear(animated);
    loadMessages();
    Globals::setKeepFormOnReturn(false);
}

void LastTransViewController::loadMessages() {
    // The reply is read again on every appearance, so the screen always shows the archived record
    // as it is now.
    lastTransDTO_ = LastTransDAO::getLastTenTranse(archiveID());
    // Clearing first keeps repeated appearances from stacking a second set of labels and buttons
    // on the view.
    clearSubViews();
    createLabel();
    createButtons();
    setData();
    // Fitting and aligning come after setData so they act on the filled text.
    fitValues(view());
    alignValuesToCaptions(view());
}

QList<View*> LastTransViewController::subViews() const {
    QList<View*> out;
    // Views that were already destroyed are left out of the result.
    for (const QPointer<View>& v : subViews_)
        if (v) out.append(v.data());
    return out;
}

QList<Label*> LastTransViewController::lblLastTransferBalance() const {
    QList<Label*> out;
    // Unlike subViews, null entries are kept, so list index still equals row number.
    for (const QPointer<Label>& l : lblLastTransferBalance_) out.append(l.data());
    return out;
}

QList<Label*> LastTransViewController::lblActionDateTime() const {
    QList<Label*> out;
    for (const QPointer<Label>& l : lblActionDateTime_) out.append(l.data());
    return out;
}

void LastTransViewController::clearSubViews() {
    // Only live views are disposed. The lists and single pointers are then emptied so nothing
    // built last time can be reached.
    for (const QPointer<View>& v : subViews_)
        if (v) v->dispose();
    subViews_.clear();
    lblLastTransferBalance_.clear();
    lblActionDateTime_.clear();
    lblAccountType_ = lblAccountNumber_ = lblAccountBalance_ = lblReceiveDateTime_ = nullptr;
    btnBack_ = btnNext_ = nullptr;
}

Label* LastTransViewController::addLabel(int top, int fontSize, const QColor& color, qint64 alignment) {
    // Every label shares x 15, width 153 and height 15, and is recorded so clearSubViews can
    // dispose it.
    Label* label = createFrameLabel(15, top, 153, 15, fontSize, color, alignment);
    subViews_.append(label);
    return label;
}

void LastTransViewController::createLabel() {
    const QColor white(Qt::white);
    if (pageNO_ == 1) {
        lblAccountType_ = addLabel(66, 18, white, 2);
        lblAccountNumber_ = addLabel(81, 17, white, 0);
        lblAccountBalance_ = addLabel(96, 17, QColor(Qt::green), 0);
        lblReceiveDateTime_ = addLabel(113, 17, white, 0);
    }
    // Page 1 rows start at 127, below the header; page 2 has no header, so they start at 66. Each
    // row takes 30: amount at y, date at y+15, e.g. row 5 on page 1 sits at 277 and 292. All six
    // rows are laid out on both pages, even when fewer are filled.
    const int start = pageNO_ == 1 ? 127 : 66;
    for (int i = 0; i < kRowsLaidOut; ++i) {
        const int y = start + 30 * i;
        lblLastTransferBalance_.append(addLabel(y, 17, white, 0));
        lblActionDateTime_.append(addLabel(y + 15, 17, white, 0));
    }
}

void LastTransViewController::createButtons() {
    // With seven transactions on page 1, two buttons start at x 35. With four or fewer, or on page
    // 2, the back button alone starts at x 75.
    const bool withNext = pageNO_ == 1 && lastTransDTO_.lastTransCount > kFirstPageRows;
    const QList<Button*> row =
        withNext
            ? ImageUtil::createVerticalButtons(
                  35, 248, 2, 82, 23,
                  {QStringLiteral("button_back_up.png"), QStringLiteral("button_next_up.png")},
                  {QStringLiteral("button_back_down.png"), QStringLiteral("button_next_down.png")})
            : ImageUtil::createVerticalButtons(75, 248, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                               {QStringLiteral("button_back_down.png")});
    btnBack_ = row.at(0);
    // Tag 100 sends the back button through the base btnClicked handling.
    btnBack_->setTag(backButtonTag());
    btnBack_->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(btnBack_);
    subViews_.append(btnBack_.data());
    if (withNext) {
        btnNext_ = row.at(1);
        btnNext_->addTarget(this, &LastTransViewController::nextClicked);
        view()->addSubview(btnNext_);
        subViews_.append(btnNext_.data());
    }
}

void LastTransViewController::fillRow(int row, int transaction) {
    const LastTransDTO& r = lastTransDTO_;
    // A row index outside the laid-out labels is ignored. The amount and the date are checked
    // separately, so a transaction whose date lists are short still shows its amount.
    if (row < 0 || row >= lblLastTransferBalance_.size()) return;
    if (transaction < r.transferBalance.size()) {
        // progressType "0" gives a minus. Any other value, including a missing entry (value()
        // yields an empty string), gives a plus.
        const QString sign = r.progressType.value(transaction) == QLatin1String("0") ? QStringLiteral("-")
                                                                                     : QStringLiteral("+");
        lblLastTransferBalance_.at(row)->setText(
            sign + QStringLiteral(" ") +
            Utility::commaSeparaetdCurrency(r.transferBalance.at(transaction), true));
    }
    if (transaction < r.actionDate.size() && transaction < r.actionTime.size())
        lblActionDateTime_.at(row)->setText(
            receiveStamp(r.actionDate.at(transaction), r.actionTime.at(transaction)));
}

void LastTransViewController::setData() {
    const LastTransDTO& r = lastTransDTO_;
    // Whole transactions only: what the parser could not read as a whole
    // group is no transaction.
    const int count = r.lastTransCount;
    if (pageNO_ == 1) {
        if (lblAccountType_)
            lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
        if (lblAccountNumber_) lblAccountNumber_->setText(Utility::englishToPersianDigit(r.accountNumber));
        if (lblAccountBalance_)
            lblAccountBalance_->setText(Utility::commaSeparaetdCurrency(r.accountBalance, true));
        if (lblReceiveDateTime_)
            lblReceiveDateTime_->setText(receiveStamp(r.reciveDate, r.reciveTime, QStringLiteral(" ")));
        // With two transactions, rows 0 and 1 take transactions 0 and 1; with seven, only the
        // first four are shown here.
        for (int i = 0; i < std::min(count, kFirstPageRows); ++i) fillRow(i, i);
    } else if (pageNO_ == 2 && count > kFirstPageRows) {
        // The fifth transaction on: at most the six rows laid out.
        for (int j = 0; j <= std::min(count - 5, kRowsLaidOut - 1); ++j) fillRow(j, j + kFirstPageRows);
    }
    // A reply cut short is shown as far as it was read, with a warning in the
    // app's own words: no English of the app's making reaches the customer.
    FeatureReceiptViewController::alertUnlessReadWhole(r.readWhole);
}

void LastTransViewController::nextClicked() {
    // Every tap builds a new screen sized to this view's bounds. It carries the same archive ID,
    // so it reads the same reply.
    LastTransViewController* page = initWidthIndex(2);
    page->view()->setFrame(view()->bounds());
    page->setArchiveID(archiveID());
    presentModalViewController(page, true);
}

Label* LastTransViewController::lblAccountType() const {
    // These accessors return null once the label or button has been disposed or cleared.
    return lblAccountType_.data();
}
Label* LastTransViewController::lblAccountNumber() const {
    return lblAccountNumber_.data();
}
Label* LastTransViewController::lblAccountBalance() const {
    return lblAccountBalance_.data();
}
Label* LastTransViewController::lblReceiveDateTime() const {
    return lblReceiveDateTime_.data();
}
Button* LastTransViewController::btnBack() const {
    return btnBack_.data();
}
Button* LastTransViewController::btnNext() const {
    return btnNext_.data();
}

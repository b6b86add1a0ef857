/*
 * Builds the archive page from ArchiveService rows, and builds it again on every appearance and
 * after each deletion. loadMessages clears the old views, takes up to kPageSize rows from
 * startIndex_, and lays them into two columns of image buttons with a check-box group beside each,
 * plus back, next, delete and a tick-all box. Taps go through btnClicked, which either shows a
 * notice through message or opens a receipt screen from FeatureRegistry, keeping one screen per
 * registry name in receipts_. Ticked items are read from both column groups twice: once to decide
 * whether to ask, and again when the confirmation answers.
 */
#include "shell/ArchiveViewController.h"

#include <algorithm>
#include <memory>

#include "messaging/CommonResponseDAO.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NotificationCenter.h"
#include "platform/ui/View.h"
#include "shell/FeatureRegistry.h"
#include "shell/ShellTexts.h"
#include "store/ArchiveService.h"
#include "uikit/ImageUtil.h"
#include "uikit/TNCheckBoxGroup.h"
#include "util/Utility.h"

namespace {

const QString kGroupChanged = QString::fromLatin1(TNCheckBoxGroup::kGroupChanged);
const QString kMarkAll = QStringLiteral("MARK_ALL");

QString passwordChangedNotice() {
    return ShellTexts::passwordChanged();
}

// The notice followed by the time the reply arrived.
QString withTimeLine(const QString& text, const CommonResponseDTO& reply) {
    // Layout: the text, a line break, the received-at label, the receive time, a dash, then the
    // receive date, each formatted by Utility with its flag set.
    return text + QStringLiteral(" \n ") + ShellTexts::receivedAt() +
           Utility::timeStringAddPoint(reply.receiveTime, true) + QStringLiteral("-") +
           Utility::dateStringAddDash(reply.receiveDate, true);
}

std::shared_ptr<TNImageCheckBoxData> checkBoxData(const QString& identifier) {
    // Each box carries the archive id as its identifier, which the delete confirmation turns back
    // into an int; the label is left empty, so only the tick image shows.
    auto data = std::make_shared<TNImageCheckBoxData>();
    data->identifier = identifier;
    data->labelText = QString();
    data->checkedImage = Image::named(QStringLiteral("checked"));
    data->uncheckedImage = Image::named(QStringLiteral("unchecked"));
    return data;
}

}  // namespace

ArchiveViewController::ArchiveViewController(QObject* parent) : BaseViewController(parent) {}

ArchiveViewController::~ArchiveViewController() {
    // Drops every registration of this page, the tick-all observer included, so the notification
    // centre holds no callback into a destroyed page.
    NotificationCenter::removeObserver(this);
}

ArchiveViewController* ArchiveViewController::initWidthIndex(int index) {
    // Made without a parent; startIndex_ is set before the view loads, so viewDidLoad's background
    // and loadMessages' row window both see it.
    auto* page = new ArchiveViewController();
    page->startIndex_ = index;
    return page;
}

QString ArchiveViewController::noticeText(const CommonResponseDTO& reply) {
    // Codes 0 and 15 give the password notice with no time line; 1, 17, 53 and 121 add the receive
    // time; any other code answers an empty string, which sends btnClicked on to openReceipt.
    switch (reply.commandType) {
        case 0:
        case 15:
            return passwordChangedNotice();
        case 1:
            return withTimeLine(ShellTexts::accountsUpdated(), reply);
        case 17:
            return withTimeLine(ShellTexts::cardBlocked(), reply);
        case 53:
            return withTimeLine(ShellTexts::facilitiesUpdated(), reply);
        case 121:
            return withTimeLine(ShellTexts::cardSeparated(), reply);
        default:
            return QString();
    }
}

// ---- Life cycle ----------------------------------------------------------------------

void ArchiveViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Page 1 and later pages use different backgrounds, chosen only by whether startIndex_ is
    // zero.
    const QString background =
        startIndex_ == 0 ? QStringLiteral("back_archive-2_2.png") : QStringLiteral("back_archive-2_2-2.png");
    view()->addSubview(ImageUtil::createBackground(224, 267, 15, background));
    setStrHelpMessage(ShellTexts::archiveHelp());
}

void ArchiveViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The page is rebuilt on every appearance, so returning from a receipt or a notice shows the
    // new read images and drops rows deleted meanwhile.
    loadMessages();
    Globals::setKeepFormOnReturn(false);
}

// ---- Building the page -------------------------------------------------------------

void ArchiveViewController::addSubView(View* v) {
    subViews_.append(v);
}

QList<View*> ArchiveViewController::subViews() const {
    QList<View*> out;
    // Views already destroyed read as null through their QPointer and are left out.
    for (const QPointer<View>& v : subViews_)
        if (v) out.append(v.data());
    return out;
}

QList<Button*> ArchiveViewController::itemButtons() const {
    QList<Button*> out;
    for (const QPointer<Button>& b : itemButtons_)
        if (b) out.append(b.data());
    return out;
}

void ArchiveViewController::clearSubViews() {
    // Only the group-changed registration is dropped: the tick-all group it listens to is disposed
    // next, and createVerticalButtons registers again for the new group, so rebuilds do not pile
    // up observers.
    NotificationCenter::removeObserver(this, kGroupChanged);
    for (const QPointer<View>& v : subViews_)
        if (v) v->dispose();
    subViews_.clear();
    itemButtons_.clear();
}

void ArchiveViewController::loadMessages() {
    clearSubViews();
    // Cleared so that setReadButton never tests the read flag of a reply from before this build.
    commonResponseDTO_ = CommonResponseDTO();
    const QList<QStringList> all = ArchiveService::getCMDs();
    const int total = int(all.size());
    // Worked: with 35 rows, page 1 gives 20 and page 2 (startIndex_ 20) gives 15; with 12 rows,
    // page 1 gives 12. A start past the end gives a negative n, which is clamped to 0, so mid
    // yields no rows.
    int n = startIndex_ > 0 ? total - startIndex_ : (total < kPageSize ? total : kPageSize);
    n = std::clamp(n, 0, kPageSize);
    rows_ = all.mid(startIndex_, n);
    // Taken from the rows actually returned, since this count decides which slots are filled.
    n = int(rows_.size());
    // Three names per row are read back: index 3i normal, 3i+1 pressed, 3i+2 unread.
    imageNames_ = ArchiveService::findImageNameBasedCMD(rows_, n);
    createHorizontalButtons(n);
    createVerticalButtons();
}

void ArchiveViewController::createHorizontalButtons(int count) {
    const int checkedHeight = int(Image::named(QStringLiteral("checked")).size().height());
    // Right column: slots 0-9; left column: slots 10-19.
    struct Column {
        int firstSlot;
        int left;
        int groupX;
    };
    // Each entry holds the first slot, the buttons' x and the box group's x; all ten buttons of a
    // column are made even when fewer rows exist.
    const Column columns[] = {{0, 176, 213}, {10, 25, 100}};
    for (const Column& column : columns) {
        QStringList normal, pressed;
        for (int i = column.firstSlot; i < column.firstSlot + 10; ++i) {
            const bool filled = i < count;
            // Column 1 of a row holds the read flag ("1" means read), and column 2 holds its
            // archive id.
            const bool read = filled && rows_.at(i).value(1) == QLatin1String("1");
            // Example: slot 4 uses imageNames_[14] when unread and [12] when read; an empty slot
            // uses 3i, which value() turns into an empty name when the list is shorter.
            normal.append(imageNames_.value(3 * i + ((filled && !read) ? 2 : 0)));
            pressed.append(imageNames_.value(3 * i + 1));
        }
        const QList<Button*> buttons =
            ImageUtil::createHorizontalButtons(10, 78, 18, column.left, 97, normal, pressed);
        QList<TNCheckBoxItem> data;
        for (int k = 0; k < buttons.size(); ++k) {
            Button* b = buttons.at(k);
            const int slot = column.firstSlot + k;
            // Filled slots are tagged with their archive id and get a target and a check box;
            // empty slots get tag -1 and no target.
            if (slot < count) {
                const QString id = rows_.at(slot).value(2);
                b->setTag(Utility::stringToInt(id));
                b->addTarget(this, &ArchiveViewController::btnClicked);
                data.append(checkBoxData(id));
            } else {
                b->setTag(-1);
            }
            view()->addSubview(b);
            addSubView(b);
            itemButtons_.append(b);
        }
        // Only filled slots add boxes, so a partly filled column's group holds fewer boxes than
        // the column has buttons.
        auto* group = new TNCheckBoxGroup(data, 1);
        // Each box beside its button: the buttons' step less the box's height.
        if (buttons.size() > 1)
            group->setMarginBetweenItems(int(buttons.at(1)->frame().y() - buttons.at(0)->frame().y()) -
                                         checkedHeight);
        group->create();
        group->setPosition(QPointF(ImageUtil::convertX(column.groupX), ImageUtil::convertY(68)));
        view()->addSubview(group);
        addSubView(group);
        // The group for slot 0 is the right column, which receiveChangeNotification and
        // removeClicked read as rightCheckGroup_.
        if (column.firstSlot == 0)
            rightCheckGroup_ = group;
        else
            leftCheckGroup_ = group;
    }
}

void ArchiveViewController::createVerticalButtons() {
    // The archive's total, not this page's rows, decides whether a next button exists: it needs 21
    // or more rows, and only on page 1.
    const int total = ArchiveService::getArchiveCountID();
    const bool secondPage = startIndex_ > 0;
    // With one button (page 2, or 20 rows or fewer) the row starts at 75 instead of 35.
    const int left = (total < 21 || secondPage) ? 75 : 35;
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        left, 277, 2, 82, 23,
        {QStringLiteral("button_back_up.png"),
         secondPage ? QStringLiteral("button_prew_up.png") : QStringLiteral("button_next_up.png")},
        {QStringLiteral("button_back_down.png"),
         secondPage ? QStringLiteral("button_prew_down.png") : QStringLiteral("button_next_down.png")});
    btnBack_ = row.at(0);
    btnBack_->setTag(kBackButtonTag);
    btnBack_->addTarget(this, &ArchiveViewController::btnClicked);
    view()->addSubview(btnBack_);
    addSubView(btnBack_);
    btnNext_ = nullptr;
    if (!secondPage && total >= 21) {
        btnNext_ = row.at(1);
        btnNext_->addTarget(this, &ArchiveViewController::nextClicked);
        view()->addSubview(btnNext_);
        addSubView(btnNext_);
    } else {
        // The unused second button is never added to the view, so it is deleted here.
        delete row.at(1);
    }

    const QList<Button*> remove =
        ImageUtil::createVerticalButtons(10, 36, 1, 25, 25, {QStringLiteral("recycle bin3_full_up.png")},
                                         {QStringLiteral("recycle bin3_full_down.png")});
    btnRemove_ = remove.at(0);
    btnRemove_->addTarget(this, &ArchiveViewController::removeClicked);
    view()->addSubview(btnRemove_);
    addSubView(btnRemove_);

    // The tick-all box's identifier is kMarkAll, not an archive id; it sits in its own group,
    // which removeClicked never reads.
    auto* single = new TNCheckBoxGroup({checkBoxData(kMarkAll)}, 0);
    single->create();
    single->setPosition(QPointF(ImageUtil::convertX(213), ImageUtil::convertY(45)));
    single->setFrame(QRectF(single->frame().topLeft(), QSizeF(50, 25)));
    view()->addSubview(single);
    addSubView(single);
    singleCheckGroup_ = single;
    // Heard only from this group; whenever its state changes, both column groups are ticked or
    // cleared together.
    NotificationCenter::addObserver(this, kGroupChanged, single,
                                    [this](QObject*) { receiveChangeNotification(); });
}

// ---- Actions -------------------------------------------------------------------------

void ArchiveViewController::receiveChangeNotification() {
    if (!singleCheckGroup_) return;
    // Any checked box in the one-box group means tick-all is on; markAll then applies to every box
    // in both columns.
    const bool all = !singleCheckGroup_->checkedCheckBoxes().isEmpty();
    if (rightCheckGroup_) rightCheckGroup_->markAll(all);
    if (leftCheckGroup_) leftCheckGroup_->markAll(all);
}

void ArchiveViewController::removeClicked() {
    QList<TNCheckBoxItem> checked;
    if (leftCheckGroup_) checked += leftCheckGroup_->checkedCheckBoxes();
    if (rightCheckGroup_) checked += rightCheckGroup_->checkedCheckBoxes();
    // With nothing ticked, no confirmation appears.
    if (checked.isEmpty()) return;
    // The page is the alert's delegate; the answer comes back through
    // alertViewClickedButtonAtIndex, which acts only on index 1.
    auto* alert = new AlertView(ShellTexts::warningTitle(), ShellTexts::deleteArchiveQuestion(), this,
                                ShellTexts::noTitle(), {ShellTexts::yesTitle()});
    alert->show();
}

void ArchiveViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) {
    Q_UNUSED(alert);
    if (buttonIndex != 1) return;
    // The ticked boxes are read again at the answer rather than carried over from removeClicked.
    QList<TNCheckBoxItem> checked;
    if (leftCheckGroup_) checked += leftCheckGroup_->checkedCheckBoxes();
    if (rightCheckGroup_) checked += rightCheckGroup_->checkedCheckBoxes();
    // Each box's identifier is the archive id set in checkBoxData.
    for (const TNCheckBoxItem& item : checked)
        ArchiveService::removeArchive(Utility::stringToInt(item->identifier));
    // The page is rebuilt so the deleted rows and their buttons and boxes disappear.
    loadMessages();
}

void ArchiveViewController::nextClicked() {
    // A new page 2 is made on each tap, starting at row 20, and pushed on the stack with this
    // page's bounds.
    ArchiveViewController* page = initWidthIndex(kPageSize);
    page->view()->setFrame(view()->bounds());
    presentModalViewController(page, true);
}

void ArchiveViewController::setReadButton(const QString& imageName, Button* sender, int ID) {
    // Only an unread reply changes: a nonzero isRead leaves both the button and the store
    // untouched.
    if (commonResponseDTO_.isRead != 0) return;
    sender->setBackgroundImage(Image::named(imageName), Button::Normal);
    ArchiveService::setRead(ID);
}

ViewController* ArchiveViewController::receiptScreen(const QString& name) const {
    return receipts_.value(name).data();
}

void ArchiveViewController::btnClicked(Button* sender) {
    // The tag is kBackButtonTag, -1 for an empty slot, or an archive id.
    const int ID = sender->tag();
    if (ID == kBackButtonTag) {
        back();
        return;
    }
    // A reply deleted since the page was built (by another page, or trimmed
    // by a new arrival) opens nothing; the page shows what is left.
    if (ArchiveService::getCMDByID(ID) < 0) {
        loadMessages();
        return;
    }
    // The full reply is loaded and kept, so setReadButton can test its read flag.
    commonResponseDTO_ = CommonResponseDAO::getCommonResponse(ID);
    const int code = commonResponseDTO_.commandType;

    const QString notice = noticeText(commonResponseDTO_);
    if (!notice.isEmpty()) {
        // Code 0 shows its notice without marking the row read; code 15 and the timed notices are
        // marked read.
        if (code != 0) setReadButton(ArchiveService::readImageName(code), sender, ID);
        message(notice);
        return;
    }
    // Any code without a notice goes on to its receipt screen.
    openReceipt(code, sender, ID);
}

void ArchiveViewController::openReceipt(int replyCode, Button* sender, int ID) {
    // A reply whose receipt screen is not part of this build opens nothing and stays unread.
    const std::optional<FeatureRegistry::Receipt> receipt = FeatureRegistry::receipt(replyCode);
    // With no registry entry or no factory, nothing opens.
    if (!receipt || !receipt->make) return;
    const QString image = ArchiveService::readImageName(replyCode);
    // A code with no read image opens nothing either, and the row stays unread.
    if (image.isEmpty()) return;

    // One screen per registry name is kept and reused; it is made on first use by the entry's
    // factory, which is given this page.
    QPointer<ViewController>& kept = receipts_[receipt->name];
    if (!kept) kept = receipt->make(this);
    if (!kept) return;
    // The row is marked read only once a screen exists to show.
    setReadButton(image, sender, ID);
    kept->view()->setFrame(view()->bounds());
    // The optional open hook receives the archive id before the screen is pushed.
    if (receipt->open) receipt->open(kept.data(), ID);
    presentModalViewController(kept.data(), true);
}

TNCheckBoxGroup* ArchiveViewController::rightCheckGroup() const {
    return rightCheckGroup_.data();
}
TNCheckBoxGroup* ArchiveViewController::leftCheckGroup() const {
    return leftCheckGroup_.data();
}
TNCheckBoxGroup* ArchiveViewController::singleCheckGroup() const {
    return singleCheckGroup_.data();
}
Button* ArchiveViewController::backButton() const {
    return btnBack_.data();
}
Button* ArchiveViewController::nextButton() const {
    return btnNext_.data();
}
Button* ArchiveViewController::removeButton() const {
    return btnRemove_.data();
}

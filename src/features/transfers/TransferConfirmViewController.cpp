/*
 * Shows the bank's confirmation reply for an account or card transfer and sends the final request.
 * setData loads the reply into eight labels and reports whether it was read whole. For transfer
 * type 1, the send button lays a white panel over the screen that takes the CVV2 and internet
 * password; any other type sends at once. sendConfirm copies the two secrets into the held DTO,
 * removes the panel and validates. getTransfer builds the request from the DTO, clears the secrets
 * and sends it on a worker. The favourite button stores the shown destination under kind 1 or 2.
 */
#include "features/transfers/TransferConfirmViewController.h"

#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "replies/TransferConfirmDAO.h"
#include "shell/SharedTexts.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "uikit/Palette.h"
#include "util/Utility.h"

#include <QMouseEvent>

namespace {

// The CVV2 panel. Its fields are drawn with no box, only a caption beside and
// a line under each, so a click on a row's caption or line (or just beside
// them) gives that row's field the editing, as a click into the field does.
class SecondPassPanel : public View {
public:
    using View::View;
    // `area` in the panel's own coordinates.
    void addRow(TextField* field, const QRectF& area) { rows_.append({field, area}); }

protected:
    // Only a left press inside a row is taken; any other press is ignored, so it passes on to the
    // views beneath as usual.
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton ? rowAt(e->position()) : nullptr;
        if (pressed_)
            e->accept();
        else
            e->ignore();
    }
    // On the release, after the screen's own tap handling has closed the
    // keyboard, so the field keeps the editing it takes here.
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        TextField* field = e->button() == Qt::LeftButton ? rowAt(e->position()) : nullptr;
        // Editing is given only when press and release land on the same row's field and that field
        // is enabled; dragging from one row to another focuses nothing.
        if (field && field == pressed_ && field->isEnabled()) field->becomeFirstResponder();
        pressed_ = nullptr;
    }

private:
    // Rows are searched in the order they were added, and the first whose area holds the point
    // wins; a row whose field has been destroyed has a null QPointer and is skipped.
    TextField* rowAt(const QPointF& p) const {
        for (const Row& r : rows_)
            if (r.field && r.area.contains(p)) return r.field;
        return nullptr;
    }
    struct Row {
        QPointer<TextField> field;
        QRectF area;
    };
    QList<Row> rows_;
    // A QPointer, so a field destroyed between press and release reads as null and is never
    // focused.
    QPointer<TextField> pressed_;
};

}  // namespace

TransferConfirmViewController::TransferConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

TransferConfirmViewController::~TransferConfirmViewController() = default;

void TransferConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 262, 15, QStringLiteral("back_transferconfirm.png")));
    setStrHelpMessage(TransfersTexts::transferConfirmHelp());
    createLabels();
    createButtons();
}

void TransferConfirmViewController::createLabels() {
    const QColor black(Qt::black);
    lblsourceAccount_ = createFrameLabel(15, 70, 160, 15, 17, black, 1);
    lblsourceNumber_ = createFrameLabel(15, 93, 160, 15, 17, black, 0);
    lblsourceIdentity_ = createFrameLabel(15, 115, 160, 15, 17, black, 0);
    lbltargetAccount_ = createFrameLabel(15, 150, 130, 15, 17, black, 1);
    lbltargetNumber_ = createFrameLabel(15, 174, 130, 15, 17, black, 0);
    lbltargetInfo_ = createFrameLabel(15, 195, 210, 15, 17, black, 2);
    lblamount_ = createFrameLabel(15, 227, 130, 15, 17, black, 0);
    lblwage_ = createFrameLabel(15, 250, 130, 15, 17, black, 0);
}

// The eight reply labels in screen order; makeNull empties every one of them through this list.
QList<Label*> TransferConfirmViewController::labels() const {
    return {lblsourceAccount_, lblsourceNumber_, lblsourceIdentity_, lbltargetAccount_,
            lbltargetNumber_,  lbltargetInfo_,   lblamount_,         lblwage_};
}

void TransferConfirmViewController::createButtons() {
    createBackSendRow(33, 273, 0, 1);
    btnAddFavorite_ =
        ImageUtil::createVerticalButtons(167, 171, 1, 18, 18, {QStringLiteral("addtofavorites_up.png")},
                                         {QStringLiteral("addtofavorites_down.png")})
            .at(0);
    // Tag 2 sends the favourite button to btnClicked's third case; the back and send row serves
    // cases 0 and 1.
    btnAddFavorite_->setTag(2);
    btnAddFavorite_->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(btnAddFavorite_);
}

bool TransferConfirmViewController::setData() {
    // The reply is loaded by the command this screen was opened with and kept in full, because
    // getTransfer reads the command, numbers, amount, payer id and check digits from this copy
    // rather than from the labels.
    transferConfirmDTO_ = TransferConfirmDAO::getTransferConfirm(inputCommand());
    const TransferConfirmDTO& r = transferConfirmDTO_;
    lblsourceAccount_->setText(Utility::getAccountName(r.sourceAccountType).value_or(QString()));
    lblsourceNumber_->setText(Utility::englishToPersianDigit(r.sourceAccountNumber));
    lblsourceIdentity_->setText(Utility::englishToPersianDigit(r.payerID));
    // Types 1 to 5 are named as accounts; any other type is treated as a card and named from its
    // number through getCardBinName.
    if (r.destinationAccountType >= 1 && r.destinationAccountType <= 5)
        lbltargetAccount_->setText(Utility::getAccountName(r.destinationAccountType).value_or(QString()));
    else
        lbltargetAccount_->setText(Utility::getCardBinName(r.destinationAccountNumber));
    lbltargetNumber_->setText(Utility::englishToPersianDigit(r.destinationAccountNumber));
    lbltargetInfo_->setText(r.destinationAccountName);
    lblamount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    lblwage_->setText(Utility::commaSeparaetdCurrency(r.comissionFee, true));
    // The read-whole flag goes back to the caller; checkRecordReadWhole later stops both the send
    // and the favourite button when the reply was not read whole.
    return r.readWhole;
}

void TransferConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            getSecondPass();
            break;
        case 2:
            addToFavoriteAccount();
            break;
        default:
            break;
    }
}

void TransferConfirmViewController::getSecondPass() {
    if (!checkRecordReadWhole()) return;
    // Transfer type 1 needs the card's CVV2 and internet password, so the panel opens and the send
    // waits for its confirm button. Any other type goes out at once with whatever the DTO holds,
    // and getTransfer leaves both secrets empty after every send.
    if (transferConfirmDTO_.transferType == 1) {
        chequeLegal();
        return;
    }
    getTransfer();
}

void TransferConfirmViewController::addToFavoriteAccount() {
    // Command 173 is the Dexal card reply, so its destination is kept as kind 2; every other
    // command keeps kind 1.
    const int kind = transferConfirmDTO_.command == 173 ? 2 : 1;
    FavoritesAccountsDAO dao;
    // Checked before anything is written: with five or more favourites of this kind already
    // stored, the add is refused, so this path fills a list to at most five.
    if (dao.getFavoritesAccountsSize(kind) > 4) {
        message(TransfersTexts::tooManyAccounts());
        return;
    }
    // A favourite is kept only from a reply read whole, never from half a number.
    if (!checkRecordReadWhole()) return;
    FavoritesAccountsDTO favorite;
    favorite.name = lbltargetInfo_->text();
    // Name and number are read back from the labels, so the number is turned back into Latin
    // digits before it is stored.
    favorite.number = Utility::persianToEnglishDigit(lbltargetNumber_->text());
    favorite.type = kind;
    // A new entry is tried first, and if that fails the existing entry is edited; the not-saved
    // message appears only when both fail.
    const bool stored = dao.setFavoriteAccount(favorite) || dao.editFavoriteAccount(favorite);
    if (!stored) {
        message(SharedTexts::notSaved());
        return;
    }
    message(kind == 2 ? TransfersTexts::favouriteCardsChanged() : TransfersTexts::favouriteAccountsChanged());
}

void TransferConfirmViewController::chequeLegal() {
    // Any earlier panel is disposed and its fields emptied first, so pressing send twice never
    // stacks two panels.
    removePanel();
    // The white panel of 200 x 130, as the kit makes it, with the rows' clicks.
    v_ = new SecondPassPanel(ImageUtil::grid().background(200, 130));
    v_->setBackgroundColor(Qt::white);
    // The panel's pieces stand between grid y 80 and 210: the white panel lies under all of them.
    v_->setFrame(ImageUtil::grid().scaledRect(18, 78, 205, 137));
    view()->addSubview(v_);
    createLabels2();
    createButtons2();
}

void TransferConfirmViewController::createLabels2() {
    const QString font = QString::fromLatin1(Palette::kLabelFontName);
    const auto add = [this](View* child) {
        // Laid out on the screen's grid, shown inside the panel.
        child->setFrame(child->frame().translated(-v_->frame().x(), -v_->frame().y()));
        v_->addSubview(child);
    };
    Label* title = ImageUtil::createLabel(20, 80, 201, 30, 17, font, Qt::black, Qt::white, 2,
                                          TransfersTexts::dexalTransferTag());
    title->setCornerRadius(5);
    title->setClipsToBounds(true);
    add(title);
    txtCVV2_ = ImageUtil::createTextField(34, 120, 113, 20);
    txtCVV2_->setKeyboardType(KeyboardType::NumberPad);
    txtCVV2_->setTextAlignment(0);
    // Shown in clear, as the card prints it, yet never copied out of the app.
    txtCVV2_->setSecret(true);
    txtCVV2_->setDelegate(this);
    add(txtCVV2_);
    add(ImageUtil::createLabel(34, 140, 171, 1, 1, font, Qt::black, Qt::black, 0, QString()));
    add(ImageUtil::createLabel(146, 120, 60, 20, 15, font, Palette::clear(), Qt::black, 2,
                               QStringLiteral(":CVV2")));
    txtInternetPass_ = ImageUtil::createTextField(34, 150, 113, 20);
    txtInternetPass_->setKeyboardType(KeyboardType::NumberPad);
    txtInternetPass_->setTextAlignment(0);
    // Unlike the CVV2, the internet password is masked while it is typed.
    txtInternetPass_->setSecureTextEntry(true);
    txtInternetPass_->setDelegate(this);
    add(txtInternetPass_);
    add(ImageUtil::createLabel(148, 150, 59, 20, 15, font, Palette::clear(), Qt::black, 0,
                               TransfersTexts::internetPassLabel()));
    add(ImageUtil::createLabel(34, 170, 171, 1, 1, font, Qt::black, Qt::black, 0, QString()));
    // Each row reaches from its field to its caption and down to its line, with
    // a few points of slack above and below (the rows stay apart).
    const auto row = [this](TextField* field, int top) {
        // Example for the CVV2 row at top 120: the area spans grid x 34 to 207 and y 116 to 145.
        // That covers the field, the :CVV2 caption ending at x 206 and the line at y 140. The area
        // is then moved into panel coordinates, like every child.
        const QRectF area = ImageUtil::grid().scaledRect(34, top - 4, 173, 29);
        // The cast holds because v_ is only ever set in chequeLegal, to a new SecondPassPanel, and
        // this method runs only from there.
        static_cast<SecondPassPanel*>(v_.data())->addRow(field, area.translated(-v_->frame().topLeft()));
    };
    row(txtCVV2_, 120);
    row(txtInternetPass_, 150);
    // The panel takes at most 4 CVV2 digits and 12 characters of the internet password.
    setEntryRule(txtCVV2_, {EntryRule::Kind::Digits, 4});
    setEntryRule(txtInternetPass_, {EntryRule::Kind::Secret, 12});
}

void TransferConfirmViewController::createButtons2() {
    const QString font = QString::fromLatin1(Palette::kLabelFontName);
    const auto add = [this, &font](int left, const QString& text, int tag) {
        Button* b = ImageUtil::createButton(left, 185, 60, 25, 17, font, Qt::gray, Qt::white, text);
        b->setTag(tag);
        b->addTarget(this, &TransferConfirmViewController::btnClicked2);
        // Placed at grid y 185 on the screen's grid, then moved into the panel's coordinates as
        // the labels are.
        b->setFrame(b->frame().translated(-v_->frame().x(), -v_->frame().y()));
        v_->addSubview(b);
    };
    add(52, TransfersTexts::dismissTitle(), 0);
    add(130, SharedTexts::confirmTitle(), 1);
}

void TransferConfirmViewController::btnClicked2(Button* sender) {
    if (!sender) return;
    // Dismiss leaves the whole confirm screen through back, which also removes the panel and
    // empties the labels.
    if (sender->tag() == 0) back();
    if (sender->tag() == 1) sendConfirm();
}

QString TransferConfirmViewController::checkSecondPass(const QString& cvv2, const QString& ePass) {
    // Only length is checked: 3 or 4 for the CVV2, 4 to 12 for the password. An empty CVV2 fails
    // first, so its message wins when both are empty.
    if (cvv2.size() != 3 && cvv2.size() != 4) return cvv2Message();
    if (ePass.size() < 4 || ePass.size() > 12) return SharedTexts::badInternetPass();
    // Four digits are accepted as typed, but the request's CVV2 is three wide:
    // it carries only the first three.
    return QString();
}

QString TransferConfirmViewController::isValidData() {
    // Checks the secrets held in the DTO, not the fields, so sendConfirm has to copy them in
    // before calling formCheck.
    const QString result = checkSecondPass(transferConfirmDTO_.cvv2, transferConfirmDTO_.ePass);
    setValidationError(!result.isEmpty());
    return result;
}

void TransferConfirmViewController::removePanel() {
    // The fields are emptied before the panel goes, so no typed secret stays in them even if they
    // outlive the panel.
    if (txtCVV2_) txtCVV2_->setText(QString());
    if (txtInternetPass_) txtInternetPass_->setText(QString());
    if (v_) v_->dispose();
    v_ = nullptr;
}

void TransferConfirmViewController::sendConfirm() {
    // Read before removePanel, which empties the fields; a field that is already gone gives an
    // empty value, and that then fails the check.
    transferConfirmDTO_.cvv2 = Utility::persianToEnglishDigit(txtCVV2_ ? txtCVV2_->text() : QString());
    transferConfirmDTO_.ePass = txtInternetPass_ ? txtInternetPass_->text() : QString();
    removePanel();
    const QString result = formCheck();
    if (!result.isEmpty()) {
        // On a failed check both copies are dropped at once, and the panel has to be opened again
        // with the send button.
        transferConfirmDTO_.cvv2.clear();
        transferConfirmDTO_.ePass.clear();
        message(result);
        return;
    }
    getTransfer();
}

void TransferConfirmViewController::getTransfer() {
    TransferConfirmDTO& r = transferConfirmDTO_;
    const QString pass = UserInfoDTO::getUserPass().value_or(QString());
    Request request;
    // The send command is the reply's command plus one: 27 gives 28 and 7 gives 8. For 173, 174 is
    // passed straight to the Dexal builder. Any other command sends nothing.
    request.cmd = r.command + 1;
    if (r.command == 7 || r.command == 27) {
        request.bytes = GenerateMessage::getAccountTransfer(
            request.cmd, r.sourceAccountType, r.destinationAccountType, pass, r.sourceAccountNumber,
            r.destinationAccountNumber, r.amount, r.cvv2, r.ePass, r.payerID);
    } else if (r.command == 173) {
        request.bytes = GenerateMessage::getAccountTransferDexal(
            174, r.sourceAccountType, r.destinationAccountType, pass, r.sourceAccountNumber,
            r.destinationAccountNumber, r.amount, r.cvv2, r.ePass, r.payerID, r.checkDigit, r.checkDigitTime);
    } else {
        return;
    }
    // The secrets live in the request bytes only, until they are sent.
    r.cvv2.clear();
    r.ePass.clear();
    // checkBuilt can still stop the send here; the secrets are already cleared either way.
    if (!checkBuilt(request)) return;
    ProgressWork([this, request]() mutable {
        sendOnWorker(request);
        // The worker's copy of the request is zero-filled right after sending, so the secrets in
        // its bytes do not linger.
        request.bytes.fill('\0');
        onMain([this] {
            // Read before back() runs, so the fresh menu is pushed onto the navigation controller
            // this screen was shown in.
            NavigationController* nav = navigationController();
            back();
            // The user lands on a fresh transfer menu, which shows any waiting notice.
            if (nav) nav->pushViewController(new TransferPanelViewController(this), true);
        });
    });
}

void TransferConfirmViewController::makeNull() {
    // The panel goes first, so its secrets are emptied; then every reply label is cleared.
    removePanel();
    for (Label* l : labels()) l->setText(QString());
}

void TransferConfirmViewController::back() {
    // Clearing before the base back means a reused instance never shows the previous reply.
    makeNull();
    FeatureConfirmViewController::back();
}

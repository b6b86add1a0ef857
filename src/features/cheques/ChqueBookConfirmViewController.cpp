/*
 * Confirms a cheque book issuance from held reply 93. setData parses the reply, shows its account
 * and resets the chosen type. The star button opens ChequeBookTypeViewController modally with the
 * reply's list of types; when this screen appears again, viewWillAppear copies the chosen name
 * into the type label and its code into the label's tag. The send button then checks that the
 * record was read whole and that a type was chosen, and sends request 94 with that code.
 */
#include "features/cheques/ChqueBookConfirmViewController.h"

#include "features/cheques/ChequeBookTypeViewController.h"
#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/ChequeBookConfirmDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChqueBookConfirmViewController::ChqueBookConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

ChqueBookConfirmViewController::~ChqueBookConfirmViewController() = default;

void ChqueBookConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(220, 150, 15, QStringLiteral("back_chequebook_confirm.png")));
    setStrHelpMessage(ChequeTexts::chqueBookConfirmHelp());
    // The panel covers grid (10, 93) to (230, 243); its captions sit at 38 and 68.
    const QColor black(Qt::black);
    lblAccount_ = createFrameLabel(16, 131, 118, 20, 17, black, 0);
    // The type's name reaches three points further left than the account
    // above it, up to the star: "دسته چک ۱۰۰ برگی" needs the room.
    lblChequeBookType_ = createFrameLabel(35, 161, 99, 20, 17, black, 2);
    // The 18-wide star at x 16 ends at 34, next to the type label at 35; that label and the
    // account label both end at 134.
    Button* star = ImageUtil::createButton(16, 162, 18, 18, QStringLiteral("addtofavorites_up.png"),
                                           QStringLiteral("addtofavorites_down.png"));
    star->setTag(2);
    // btnClicked is virtual, so the star's tag 2 reaches this class's switch.
    star->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(star);
    createBackSendRow(33, 203, 0, 1);
}

void ChqueBookConfirmViewController::viewWillAppear(bool animated) {
    ChequeBookTypeViewController* chooser = chequeBookTypeViewController_.data();
    // A cancelled or empty choice leaves the previous type in place. A taken choice is reset on
    // the chooser so that a later appearance does not apply it again.
    if (chooser && chooser->backFromChequeBookType() && !chooser->name().isEmpty()) {
        lblChequeBookType_->setText(chooser->name());
        lblChequeBookType_->setTag(chooser->code());
        chooser->setBackFromChequeBookType(false);
        chooser->setName(QString());
        chooser->setCode(0);
    }
    FeatureConfirmViewController::viewWillAppear(animated);
}

bool ChqueBookConfirmViewController::setData() {
    // The labels are cleared before parsing so a failed parse never leaves the previous
    // operation's values.
    lblAccount_->setText(QString());
    lblChequeBookType_->setText(QString());
    lblChequeBookType_->setTag(0);
    chequeBookConfirmDTO_ = ChequeBookConfirmDAO::getChequeBookConfirm(inputCommand());
    // parsed_ is set even when the record was not read whole, so the chooser then gets that
    // partial record's type list.
    parsed_ = true;
    lblAccount_->setText(Utility::englishToPersianDigit(chequeBookConfirmDTO_.accountNumber));
    return chequeBookConfirmDTO_.readWhole;
}

void ChqueBookConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 2:
            chequeBookType();
            break;
        case 1:
            getChequeBookConfirm();
            break;
        case 0:
            back();
            break;
        default:
            break;
    }
}

ChequeBookTypeViewController* ChqueBookConfirmViewController::chequeBookTypeViewController() const {
    return chequeBookTypeViewController_.data();
}

void ChqueBookConfirmViewController::chequeBookType() {
    if (!chequeBookTypeViewController_) {
        // Made once, with this as parent and sized to this view, then reused on later presses.
        chequeBookTypeViewController_ = new ChequeBookTypeViewController(this);
        chequeBookTypeViewController_->view()->setFrame(view()->bounds());
    }
    // Before any parse the chooser gets an empty type list.
    chequeBookTypeViewController_->setChequeTypes(parsed_ ? chequeBookConfirmDTO_.chequeTypes : QString());
    presentModalViewController(chequeBookTypeViewController_.data(), true);
}

void ChqueBookConfirmViewController::getChequeBookConfirm() {
    if (!checkRecordReadWhole()) return;
    if (!passesCheck(lblChequeBookType_->text().isEmpty() ? ChequeTexts::badChequeBookType() : QString()))
        return;
    const ChequeBookConfirmDTO& r = chequeBookConfirmDTO_;
    Progress({94, QString(),
              GenerateMessage::getChequebookIssuanceRequestConfirm(
                  r.accountType, r.accountNumber, userPass(), QString::number(lblChequeBookType_->tag()))});
}

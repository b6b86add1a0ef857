/*
 * Second step of a Paya transfer. It shows the bank's reply to the inquiry, lets the user confirm
 * or retype the IBAN owner's name, and sends the confirmation. setData loads the reply for
 * inputCommand() into record_ and fills the fields that createFields built. The send button opens
 * an alert, and only the alert's button at index 1 leads to PayaConfirmSend, which checks the name
 * and the reply again before building command 72. The favourite button stores the IBAN as a kind-3
 * favourite. makeNull blanks every field on back, and also before the view appears while a command
 * is pending.
 */
#include "features/transfers/PayaConfirmViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "replies/PayaConfirmDAO.h"
#include "shell/SharedTexts.h"
#include "store/BankDAO.h"
#include "store/FavoritesAccountsDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

PayaConfirmViewController::PayaConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

PayaConfirmViewController::~PayaConfirmViewController() = default;

QString PayaConfirmViewController::nameMessage() {
    return TransfersTexts::ibanOwnerRequired();
}

void PayaConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 266, 15, QStringLiteral("back_paya_confrim")));
    setStrHelpMessage(TransfersTexts::payaConfirmHelp());
    createFields();
    createBackSendRow(33, 275, 0, 1);
    Button* favorite = ImageUtil::createButton(208, 150, 18, 18, QStringLiteral("addtofavorites_up.png"),
                                               QStringLiteral("addtofavorites_down.png"));
    favorite->setTag(2);
    favorite->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(favorite);
}

void PayaConfirmViewController::createFields() {
    const QColor black(Qt::black);
    lblFrom_ = createFrameLabel(15, 70, 160, 16, 17, black, 0);
    lblAccountType_ = createFrameLabel(15, 92, 160, 16, 17, black, 1);
    lblPayerID_ = createFrameLabel(15, 114, 160, 16, 15, black, 0);
    int x = 12;
    // The IBAN is shown as seven labels, 34 wide, then five of 28, then 17, each placed 1 point
    // after the one before. Their x positions are 12, 47, 76, 105, 134, 163 and 192.
    for (int i = 0; i < 7; ++i) {
        const int w = i == 0 ? 34 : (i == 6 ? 17 : 28);
        lblIban_.append(createFrameLabel(x, 150, w, 16, 13, black, 1));
        x += w + 1;
    }
    lblBankName_ = createFrameLabel(15, 176, 160, 16, 15, black, 2);
    txtName_ = ImageUtil::createTextField(15, 200, 160, 18);
    txtName_->setTextAlignment(2);
    txtName_->setDelegate(this);
    TransfersSupport::showAsWell(txtName_);
    view()->addSubview(txtName_);
    // The name field of the request is 15 characters wide.
    setEntryRule(txtName_, {EntryRule::Kind::Text, 15});
    lblDate_ = createFrameLabel(15, 226, 160, 16, 17, black, 0);
    lblAmount_ = createFrameLabel(15, 248, 160, 16, 17, black, 0);
}

void PayaConfirmViewController::viewWillAppear(bool animated) {
    // The fields are cleared before the base class's viewWillAppear runs, so no earlier values
    // stay on screen while a command is pending.
    if (!Globals::pendingCommand().isEmpty()) makeNull();
    FeatureConfirmViewController::viewWillAppear(animated);
}

bool PayaConfirmViewController::setData() {
    record_ = PayaConfirmDAO::getPayaConfirm(inputCommand());
    const PayaConfirmDTO& r = record_;
    lblFrom_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblPayerID_->setText(Utility::englishToPersianDigit(r.payerID.value_or(QString())));
    // The bank name is looked up in the local bank table by the code characters taken from the
    // IBAN.
    lblBankName_->setText(BankDAO().getBankNameByCode(TransfersSupport::bankCodeChars(r.iban)));
    // The owner's name from the reply goes into the editable field, so the user either keeps it or
    // overwrites it before sending.
    txtName_->setText(Utility::getUnicodeConvertName(r.ownerName));
    lblDate_->setText(Utility::dateStringAddDash(r.date, true));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    TransfersSupport::showIban(lblIban_, r.iban, true);
    // The return value tells the base class whether the reply was read whole.
    return r.readWhole;
}

void PayaConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1: {
            dismissKeyboard();
            const QString name = txtName_->text();
            // A name made only of spaces counts as empty, both here and in PayaConfirmSend.
            if (name.trimmed().isEmpty()) {
                message(nameMessage());
                return;
            }
            // The alert shows the typed name. alertViewClickedButtonAtIndex treats index 1 as the
            // confirm button that follows cancel.
            alert_ = new AlertView(name, TransfersTexts::ibanOwnerQuestion(), this,
                                   TransfersTexts::cancelTitle(), {SharedTexts::confirmTitle()});
            alert_->show();
            break;
        }
        case 2:
            addToFavoriteAccount();
            break;
        default:
            break;
    }
}

void PayaConfirmViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) {
    Q_UNUSED(alert);
    // Any other index, including cancel, leaves the screen as it is.
    if (buttonIndex == 1) PayaConfirmSend();
}

void PayaConfirmViewController::PayaConfirmSend() {
    QString name = txtName_->text().trimmed();
    // The name is checked again because this public method can be reached without btnClicked's
    // check.
    if (name.isEmpty()) {
        message(nameMessage());
        return;
    }
    // checkRecordReadWhole stops a confirmation built from a partially read reply.
    if (!checkRecordReadWhole()) return;
    // isLating looks at the untrimmed text, but the trimmed name is what gets upper-cased and
    // sent.
    if (Utility::isLating(txtName_->text())) name = name.toUpper();
    const PayaConfirmDTO& r = record_;
    Request request;
    request.cmd = 72;
    // A transfer without a payer id goes out with eighteen zeros.
    request.bytes = GenerateMessage::getPayaConfirm(r.accountType, r.accountNumber, r.iban, userPass(),
                                                    r.amount, r.date, r.payerID.value_or(QString()),
                                                    Utility::getUnicodeSendNameFormat(name));
    Progress(request);
}

void PayaConfirmViewController::addToFavoriteAccount() {
    if (txtName_->text().isEmpty()) {
        message(TransfersTexts::noName());
        return;
    }
    FavoritesAccountsDAO dao;
    // A count above 4 means five or more kind-3 favourites already exist. The check runs before it
    // is known whether the save would only edit an existing entry, so even an edit is refused at
    // that count.
    if (dao.getFavoritesAccountsSize(3) > 4) {
        message(TransfersTexts::tooManyIbans());
        return;
    }
    // A favourite is kept only from a reply read whole, never an empty or partial IBAN.
    if (!checkRecordReadWhole()) return;
    FavoritesAccountsDTO favorite;
    favorite.name = txtName_->text();
    favorite.number = record_.iban;
    favorite.type = 3;
    // setFavoriteAccount is tried first, and editFavoriteAccount only if it fails. The message
    // reports whether either of them succeeded.
    const bool stored = dao.setFavoriteAccount(favorite) || dao.editFavoriteAccount(favorite);
    message(stored ? TransfersTexts::favouriteIbansChanged() : SharedTexts::notSaved());
}

void PayaConfirmViewController::dismissKeyboard() {
    if (txtName_) txtName_->resignFirstResponder();
}

void PayaConfirmViewController::makeNull() {
    // Only the labels and the name field are cleared; record_ keeps the last reply until the next
    // setData.
    for (Label* l : {lblFrom_, lblAccountType_, lblPayerID_, lblBankName_, lblDate_, lblAmount_})
        l->setText(QString());
    for (Label* l : lblIban_) l->setText(QString());
    txtName_->setText(QString());
}

void PayaConfirmViewController::back() {
    // The fields are cleared before the base class navigates away.
    makeNull();
    FeatureConfirmViewController::back();
}

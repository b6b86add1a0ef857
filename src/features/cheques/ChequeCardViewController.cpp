/*
 * Builds the cheque-and-card menu as one column of nine image rows and sends each row's tag to its
 * operation. The cheque operations open their child screens through openChild, which gets a
 * factory and the QPointer field for that child. The card operations open screens that another
 * area registered under a name, kept in cardScreens_. On each showing, viewWillAppear handles
 * three things in a fixed order: a waiting notice, an account picked for card blocking, and a held
 * reply 93.
 */
#include "features/cheques/ChequeCardViewController.h"

#include "features/cheques/BouncedChequePanelViewController.h"
#include "features/cheques/ChequeBookRequestViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequeInquiryViewController.h"
#include "features/cheques/ChequeTexts.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"

ChequeCardViewController::ChequeCardViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

ChequeCardViewController::~ChequeCardViewController() = default;

void ChequeCardViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    // The two lists pair up by position, one up image and one down image per row. Keep them the
    // same length and in the same order as the operations in btnClicked, with the back images
    // last.
    createMenuColumn(
        {QStringLiteral("t_list_chequeconfirm_up.png"), QStringLiteral("t_list_chequeinquiry_up.png"),
         QStringLiteral("t_list_cardblock_up.png"), QStringLiteral("card_secondary_account_up_pannel.png"),
         QStringLiteral("t_list_chequeinquiry_up_panel.png"), QStringLiteral("t_list_chequebook_up.png"),
         QStringLiteral("list_special_cheque_service_up.png"), QStringLiteral("t_list_otp_card_up.png"),
         QStringLiteral("list_back_up.png")},
        {QStringLiteral("t_list_chequeconfirm_down.png"), QStringLiteral("t_list_chequeinquiry_down.png"),
         QStringLiteral("t_list_cardblock_down.png"),
         QStringLiteral("card_secondary_account_down_pannel.png"),
         QStringLiteral("t_list_chequeinquiry_down_panel.png"), QStringLiteral("t_list_chequebook_down.png"),
         QStringLiteral("list_special_cheque_service_down.png"), QStringLiteral("t_list_otp_card_down.png"),
         QStringLiteral("list_back_down.png")});
    setStrHelpMessage(ChequeTexts::chequeCardHelp());
}

void ChequeCardViewController::viewWillAppear(bool animated) {
    // The panel's own steps are taken here, with the card pick between them.
    FeatureViewController::viewWillAppear(animated);
    // A pending notice is shown before any screen below can be pushed.
    const QString notice = Globals::pendingMessage();
    if (!notice.isEmpty()) message(notice);
    // Only a pick that carries a number opens the blocking screen. An empty or absent pick does
    // nothing here.
    if (const auto pick = takeClosedAccountPick(); pick && !pick->number.isEmpty())
        disableTaveshCard(pick->number, pick->accType);
    // The held reply needs both a command and type 93, the one code firstStepCodes announces. Any
    // other held reply is left alone.
    const Globals::PendingReply held = Globals::pendingReply();
    if (!held.command.isEmpty() && held.type == 93) chequeBookIssuanceConfirm();
    // The flag is cleared so the next form to appear does not keep stale input.
    Globals::setKeepFormOnReturn(false);
}

void ChequeCardViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            chequeConfirm();
            break;
        case 2:
            chequeInquiry();
            break;
        case 3:
            cardBlock();
            break;
        case 4:
            cardSecondaryAccount();
            break;
        case 5:
            BouncedCheque();
            break;
        case 6:
            chequebookRequest();
            break;
        case 7:
            SpecialCheque();
            break;
        case 8:
            cardlessWithdraw();
            break;
        case 9:
            back();
            break;
        default:
            break;
    }
}

void ChequeCardViewController::chequeConfirm() {
    openChild(chequeConfirmViewController_, [](QObject* p) { return new ChequeConfirmViewController(p); });
}

void ChequeCardViewController::chequeInquiry() {
    openChild(chequeInquiryViewController_, [](QObject* p) { return new ChequeInquiryViewController(p); });
}

void ChequeCardViewController::cardBlock() {
    // Card blocking opens the account list with code 16, not the forms' 12. The pick comes back
    // through viewWillAppear, which then opens the blocking screen.
    getAccountList(16, false, QString());
}

void ChequeCardViewController::cardSecondaryAccount() {
    // The answer of openCardScreen is not used here. Whether a screen opens depends only on a
    // registration under this name.
    openCardScreen(QStringLiteral("CardSecondaryAccountPanelViewController"), {});
}

void ChequeCardViewController::BouncedCheque() {
    openChild(bouncedChequePanelViewController_,
              [](QObject* p) { return new BouncedChequePanelViewController(p); });
}

void ChequeCardViewController::chequebookRequest() {
    openChild(chequeBookRequestViewController_,
              [](QObject* p) { return new ChequeBookRequestViewController(p); });
}

void ChequeCardViewController::SpecialCheque() {
    openChild(specialChequePanleViewController_,
              [](QObject* p) { return new SpecialChequePanleViewController(p); });
}

void ChequeCardViewController::cardlessWithdraw() {
    openCardScreen(QStringLiteral("WithDrawalTransferPanelViewController"), {});
}

void ChequeCardViewController::disableTaveshCard(const QString& cardNumber, int accType) {
    // The receiving screen finds its inputs under the keys "CardNumber" and "accType", so these
    // spellings must match.
    openCardScreen(QStringLiteral("DisableCardViewController"),
                   {{QStringLiteral("CardNumber"), cardNumber}, {QStringLiteral("accType"), accType}});
}

void ChequeCardViewController::chequeBookIssuanceConfirm() {
    // Confirmation code 93 goes with the command Globals holds for the pending chequebook reply.
    openConfirm(93, Globals::pendingCommand());
}

bool ChequeCardViewController::openCardScreen(const QString& name, const QVariantMap& args) {
    // QHash::operator[] adds an empty slot the first time a name is used and passes that slot by
    // reference to openRegisteredScreen.
    return openRegisteredScreen(cardScreens_[name], name, args);
}

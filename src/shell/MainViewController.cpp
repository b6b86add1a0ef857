/*
 * Presents the main menu: nine image buttons, each tagged with its position, which btnClicked
 * routes to the balance or last-transaction request or to a panel. The transfer, bill,
 * mobile-charge, cheque/card and bank-payment panels are made on first use by FeatureRegistry and
 * kept in QPointer fields, so a later tap presents the same panel again. Settings is built
 * directly and cached the same way. Each appearance shows any pending message from Globals and
 * resets keepFormOnReturn.
 */
#include "shell/MainViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "shell/FeatureRegistry.h"
#include "shell/SettingViewController.h"
#include "shell/ShellTexts.h"
#include "store/DatabaseSqlHelper.h"
#include "uikit/ImageUtil.h"

MainViewController::MainViewController(QObject* parent) : BaseViewController(parent) {}

MainViewController::~MainViewController() = default;

QString MainViewController::helpText() {
    return ShellTexts::mainHelp();
}

SettingViewController* MainViewController::settingViewController() const {
    return qobject_cast<SettingViewController*>(settingViewController_.data());
}

void MainViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    DatabaseSqlHelper::createDatabase();
    createButtons();
    setStrHelpMessage(helpText());
}

void MainViewController::createButtons() {
    // The up and down lists must stay in the same order, because entry i of each becomes the one
    // button tagged i + 1.
    const QStringList up = {
        QStringLiteral("list_balance_up.png"),    QStringLiteral("list_lasttrans_up.png"),
        QStringLiteral("list_transfer_up.png"),   QStringLiteral("list_bill_facilities_up.png"),
        QStringLiteral("list_log_up.png"),        QStringLiteral("list_mobilecharge_up.jpg"),
        QStringLiteral("list_cardcheque_up.jpg"), QStringLiteral("list_bankpayment_up.png"),
        QStringLiteral("list_settings_up.png")};
    const QStringList down = {
        QStringLiteral("list_balance_down.png"),    QStringLiteral("list_lasttrans_down.png"),
        QStringLiteral("list_transfer_down.png"),   QStringLiteral("list_bill_facilities_down.png"),
        QStringLiteral("list_log_down.png"),        QStringLiteral("list_mobilecharge_down.jpg"),
        QStringLiteral("list_cardcheque_down.jpg"), QStringLiteral("list_bankpayment_down.png"),
        QStringLiteral("list_settings_down.png")};
    const QList<Button*> column = ImageUtil::createHorizontalButtons(9, 170, 25, up, down);
    for (int i = 0; i < column.size(); ++i) {
        // Tags start at 1 in list order: balance gets 1 and settings, the ninth, gets 9.
        column[i]->setTag(i + 1);
        column[i]->addTarget(this, &MainViewController::btnClicked);
        view()->addSubview(column[i]);
    }
}

void MainViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    const QString pending = Globals::pendingMessage();
    // Only a non-empty pending message produces a notice.
    if (!pending.isEmpty()) message(pending);
    Globals::setKeepFormOnReturn(false);
}

void MainViewController::btnClicked(Button* sender) {
    switch (sender->tag()) {
        case kBalance:
            getAccountList(2, false, QString());
            break;
        case kLastTransactions:
            getAccountList(48, false, QString());
            break;
        case kTransfer:
            transferPanel();
            break;
        case kBillFacility:
            billFacility();
            break;
        case kArchive:
            archive();
            break;
        case kMobileCharge:
            mobileCharge();
            break;
        case kChequeCard:
            chequeCard();
            break;
        case kBankPayment:
            bankPayment();
            break;
        case kSetting:
            setting();
            break;
        // An unknown tag does nothing.
        default:
            break;
    }
}

void MainViewController::openFeatureMenu(int tag, QPointer<ViewController>& field) {
    // Only a null pointer leads to creation, either an unset field or one whose panel has been
    // destroyed, since QPointer resets to null then.
    if (!field) {
        const std::optional<FeatureRegistry::Menu> menu = FeatureRegistry::menu(tag);
        // No registered menu, no factory, or a factory that returns null leaves the field empty
        // and presents nothing, so the next tap asks the registry again.
        if (!menu || !menu->make) return;
        field = menu->make(this);
        if (!field) return;
    }
    // The panel is fitted to this view's bounds on every presentation, not only when it is
    // created.
    field->view()->setFrame(view()->bounds());
    presentModalViewController(field.data(), true);
}

void MainViewController::transferPanel() {
    openFeatureMenu(kTransfer, transferPanelViewController_);
}
void MainViewController::billFacility() {
    openFeatureMenu(kBillFacility, billFacilityViewController_);
}
void MainViewController::mobileCharge() {
    openFeatureMenu(kMobileCharge, mobileChargeViewController_);
}
void MainViewController::chequeCard() {
    openFeatureMenu(kChequeCard, chequeCardViewController_);
}
void MainViewController::bankPayment() {
    openFeatureMenu(kBankPayment, bankPaymentPanelViewController_);
}

void MainViewController::setting() {
    // Created with this controller as its QObject parent, and reused for later taps while it
    // lives.
    if (!settingViewController_) settingViewController_ = new SettingViewController(this);
    settingViewController_->view()->setFrame(view()->bounds());
    presentModalViewController(settingViewController_.data(), true);
}

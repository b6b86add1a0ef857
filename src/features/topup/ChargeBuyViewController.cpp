/*
 * Runs the PIN-charge purchase form: its three rows are filled only by pickers (an account picker,
 * the operator chooser and the amount chooser), and the buy button sends operation 40 once
 * checkValidation passes. Each chooser hands its pick back in a field of its own. viewWillAppear
 * copies each waiting pick into its row, then empties the chooser's field so that pick is taken
 * only once. When nothing is waiting, the form is emptied unless Globals::keepFormOnReturn or
 * ValidationError asks to keep it. The amount chooser needs the operator first, because it is
 * given CompanyCode_.
 */
#include "features/topup/ChargeBuyViewController.h"

#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/TopupFormSupport.h"
#include "features/topup/TopupTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/AccountListViewController.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeBuyViewController::ChargeBuyViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeBuyViewController::~ChargeBuyViewController() = default;

QString ChargeBuyViewController::helpText() {
    return TopupTexts::chargeBuyHelp();
}

QString ChargeBuyViewController::noOperatorText() {
    return TopupTexts::noOperator();
}

void ChargeBuyViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(210, 146, QStringLiteral("back_chargebuy.png"));
    setStrHelpMessage(helpText());
    createButtons();
    createTextFields();
}

void ChargeBuyViewController::createTextFields() {
    lblAccountNo_ = createFrameLabel(21, 126, 92, 19, 17, Qt::black, 0);
    // Tag -1 marks the account row as empty; buildRequest sends type 0 for any tag below 1.
    lblAccountNo_->setTag(-1);
    lblOperator_ = createFrameLabel(21, 151, 92, 19, 17, Qt::black, 2);
    lblAmount_ =
        createFrameLabel(21, 176, 92, 19, 17, Utility::colorWithHexString(QStringLiteral("023562")), 0);
}

void ChargeBuyViewController::createButtons() {
    topup::createBuyRow(this, 206);
    // The three picker buttons sit at the same heights as the rows made in createTextFields (126,
    // 151, 176). Their tags 3 to 5 send btnClicked to the account, operator and amount pickers.
    createPickerButton(117, 126, 3);
    createPickerButton(117, 151, 4);
    createPickerButton(117, 176, 5);
}

ChargeOpratorsViewController* ChargeBuyViewController::chargeOpratorsViewController() const {
    return chargeOpratorsViewController_.data();
}

ChargeAmountsViewController* ChargeBuyViewController::chargeAmountsViewController() const {
    return chargeAmountsViewController_.data();
}

void ChargeBuyViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    AccountListViewController* accounts = accountListViewController();
    ChargeAmountsViewController* amounts = chargeAmountsViewController_.data();
    ChargeOpratorsViewController* operators = chargeOpratorsViewController_.data();
    // A pick is waiting when the account picker was just left or a chooser still holds an amount
    // or an operator code. Any one of these leads to taking all three.
    const bool pickWaiting = (accounts && accounts->backFromAccountList()) ||
                             (amounts && !amounts->chargeAmount().isEmpty()) ||
                             (operators && !operators->CompanyCode().isEmpty());
    if (!pickWaiting) {
        // Kept after the help page, an amount chooser left by back, or a
        // failed check; emptied at every other showing.
        if (!Globals::keepFormOnReturn() && !ValidationError()) makeNull();
        // Both flags are reset at every showing that has no pick, so each one keeps the form for a
        // single return only.
        Globals::setKeepFormOnReturn(false);
        setValidationError(false);
        return;
    }
    // The account is taken first; when the picker holds no pick, the row is left as it is.
    topup::takeAccountPick(this, lblAccountNo_);
    if (operators && !operators->CompanyCode().isEmpty()) {
        // The row shows the operator's name, while CompanyCode_ keeps the code that
        // checkValidation and buildRequest use.
        lblOperator_->setText(Utility::getChargeBuyCompanyName(operators->CompanyCode()));
        CompanyCode_ = operators->CompanyCode();
        // Emptied so that the next showing does not take the same pick again.
        operators->setCompanyCode(QString());
    }
    if (amounts && !amounts->chargeAmount().isEmpty()) {
        lblAmount_->setText(amounts->chargeAmount());
        amounts->setChargeAmount(QString());
    }
}

void ChargeBuyViewController::makeNull() {
    lblAccountNo_->setText(QString());
    lblAccountNo_->setTag(-1);
    lblOperator_->setText(QString());
    CompanyCode_.clear();
    lblAmount_->setText(QString());
}

void ChargeBuyViewController::back() {
    makeNull();
    FeatureViewController::back();
}

// Checks run in row order and the first failure's message is returned. With an account and an
// amount but no operator, the operator message comes back.
QString ChargeBuyViewController::checkValidation() const {
    if (lblAccountNo_->text().isEmpty()) return SharedTexts::noAccount();
    if (CompanyCode_.isEmpty()) return noOperatorText();
    if (lblAmount_->text().isEmpty()) return SharedTexts::badAmount();
    return QString();
}

QString ChargeBuyViewController::buildRequest() const {
    const QString account = Utility::persianToEnglishDigit(lblAccountNo_->text());
    const QString padded = padField(FieldWidth::Account, account);
    // Group commas are taken out of the shown amount, so "10,000" is sent as "10000".
    const QString amount =
        Utility::persianToEnglishDigit(QString(lblAmount_->text()).remove(QLatin1Char(',')));
    // An empty row has tag -1, so any type below 1 becomes 0: tag 2 is sent as 2, tag -1 as 0.
    const int accountType = lblAccountNo_->tag() >= 1 ? lblAccountNo_->tag() : 0;
    return GenerateMessage::getChargeBuy(accountType, padded, userPass(), CompanyCode_, amount);
}

void ChargeBuyViewController::btnClicked(Button* sender) {
    switch (sender ? sender->tag() : 0) {
        case 1:
            back();
            break;
        case 2: {
            const QString problem = formCheck();
            if (!problem.isEmpty()) {
                // Setting ValidationError before the message keeps the picks through the next
                // viewWillAppear, which then clears the flag.
                setValidationError(true);
                message(problem);
                return;
            }
            Request request;
            request.cmd = 40;
            request.text = buildRequest();
            Progress(request);
            break;
        }
        case 3:
            getAccountList(34, false, QString());
            break;
        case 4:
            getOperatorName();
            break;
        case 5:
            // The amount chooser is given the operator's code, so without an operator only the
            // no-operator message shows.
            if (!lblOperator_->text().isEmpty())
                getChargeAmount();
            else
                message(noOperatorText());
            break;
        default:
            break;
    }
}

void ChargeBuyViewController::getOperatorName() {
    // Built once and reused. The QPointer turns null if the chooser is destroyed, and a new one is
    // made then.
    if (!chargeOpratorsViewController_) {
        chargeOpratorsViewController_ = new ChargeOpratorsViewController(this);
        chargeOpratorsViewController_->view()->setFrame(view()->bounds());
    }
    // With top-up mode off, the chooser offers its full five-operator column.
    chargeOpratorsViewController_->setFTopUp(false);
    presentModalViewController(chargeOpratorsViewController_.data(), true);
}

void ChargeBuyViewController::getChargeAmount() {
    if (!chargeAmountsViewController_) {
        chargeAmountsViewController_ = new ChargeAmountsViewController(this);
        chargeAmountsViewController_->view()->setFrame(view()->bounds());
    }
    // Tells the amount chooser that its amounts are for operation 40 and for the operator now
    // chosen.
    chargeAmountsViewController_->setCMD(40);
    chargeAmountsViewController_->setCompanyCode(CompanyCode_);
    presentModalViewController(chargeAmountsViewController_.data(), true);
}

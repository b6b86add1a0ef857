/*
 * Collects a new password twice, checks it and sends a change request under a progress overlay,
 * then returns. viewDidLoad builds the background, the two secure fields and the back/save row.
 * viewWillAppear empties the fields unless keepFormOnReturn was set. On save, btnClicked converts
 * both entries to Latin digits and passes them to checkPass. Only an empty answer reaches
 * Progress, which runs changePass under the overlay. changePass builds the request from the stored
 * password (empty when none) and the new one, sends it, then schedules back() through onMain.
 */
#include "shell/ChangePassViewController.h"

#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/BackSaveButtons.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "util/Utility.h"

namespace {
constexpr int kMaxPassword = 8;
constexpr int kMinPassword = 4;
}  // namespace

ChangePassViewController::ChangePassViewController(QObject* parent) : BaseViewController(parent) {}

ChangePassViewController::~ChangePassViewController() = default;

QString ChangePassViewController::helpText() {
    return ShellTexts::changePassHelp();
}

QString ChangePassViewController::wrongPasswordNotice() {
    return ShellTexts::wrongPassword();
}

void ChangePassViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(216, 137, QStringLiteral("back_changepass.png")));
    setStrHelpMessage(helpText());
    createTextField();
    createButtons();
}

void ChangePassViewController::createTextField() {
    txtPass_ = ImageUtil::createSecureTextField(19, 135, 117, 22);
    txtPassConfirm_ = ImageUtil::createSecureTextField(19, 165, 117, 22);
    // Both fields get the same delegate and the registration's password rule, so typing limits
    // match the ones used at registration.
    for (TextField* field : {txtPass_, txtPassConfirm_}) {
        field->setDelegate(this);
        view()->addSubview(field);
        setEntryRule(field, FirstLoginMobileViewController::passwordRule());
    }
    // The first field takes focus so the keyboard opens on it.
    txtPass_->becomeFirstResponder();
}

void ChangePassViewController::createButtons() {
    const QList<Button*> row = addBackSaveButtons(this, 201, &ChangePassViewController::btnClicked);
    btnExit_ = row.at(0);
    btnSave_ = row.at(1);
}

void ChangePassViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The flag is read and then always reset, so it keeps the form for one return only; any later
    // appearance empties both fields.
    if (!Globals::keepFormOnReturn()) clear();
    Globals::setKeepFormOnReturn(false);
}

void ChangePassViewController::clear() {
    txtPass_->setText(QString());
    txtPassConfirm_->setText(QString());
}

void ChangePassViewController::dismissKeyboard() {
    // The null checks let this run before createTextField has made the fields.
    for (TextField* field : {txtPass_, txtPassConfirm_})
        if (field) field->resignFirstResponder();
}

// The checks run in order, and the first failure decides the notice: ("12","12") gives the -1
// notice, ("1234","12") the -2 notice, ("12345","1234") the wrong-password notice, ("123456789"
// twice) also the wrong-password notice by length, and ("1234","1234") gives "". Sizes count
// UTF-16 units.
QString ChangePassViewController::checkPass(const QString& pass, const QString& passConfirm) {
    // The app tells the user to register again with the new password, and
    // registration refuses fewer than 4 characters: so does the change.
    if (pass.size() < kMinPassword) return FirstLoginMobileViewController::checkDataNotice(-1);
    if (passConfirm.size() < kMinPassword) return FirstLoginMobileViewController::checkDataNotice(-2);
    if (pass != passConfirm) return wrongPasswordNotice();
    // The new password goes into every later request head behind a one-digit length.
    if (pass.size() > kMaxPassword) return wrongPasswordNotice();
    return QString();
}

void ChangePassViewController::btnClicked(Button* sender) {
    switch (sender->tag()) {
        case 2: {
            // Read in Latin digits, as registration stores and login compares it.
            const QString pass = Utility::persianToEnglishDigit(txtPass_->text());
            // Both entries are converted before comparing, so a password typed once in Persian and
            // once in Latin digits still counts as equal.
            const QString refusal = checkPass(pass, Utility::persianToEnglishDigit(txtPassConfirm_->text()));
            // A refusal leaves the fields, focus and keyboard as they are, so the user can correct
            // the entry.
            if (!refusal.isEmpty()) {
                message(refusal);
                return;
            }
            dismissKeyboard();
            Progress(pass);
            break;
        }
        case 1:
            back();
            break;
        default:
            break;
    }
}

void ChangePassViewController::Progress(const QString& newPassword) {
    // The lambda copies newPassword, so the text outlives this call. HUD_ is a QPointer and reads
    // null once the overlay is destroyed.
    HUD_ = showProgress([this, newPassword] { changePass(newPassword); });
}

void ChangePassViewController::changePass(const QString& newPassword) {
    const QString request =
        GenerateMessage::getChangePassword(UserInfoDTO::getUserPass().value_or(QString()), newPassword);
    // The answer is not needed here: the bank's reply carries the new password
    // and is stored when it arrives; a failure waits in pendingMessage.
    GPRS().Req(request, 14);
    // back() is scheduled after Req returns, whatever its outcome; the screen does not wait on any
    // answer.
    onMain([this] { back(); });
}

/*
 * Builds the activation screen: a background, the back, enter and request-again buttons, and a
 * code field, with taps routed by button tag. Enter checks the code length on the main thread,
 * builds the activation data from the code, the system major version and the app version, and
 * sends it under the progress overlay. An answer holding "ACTIVATED" yields a verification code,
 * which is stored; if saving it fails, the earlier value is put back. Request-again sends the
 * stored mobile number for a new code, also under the overlay.
 */
#include "shell/ActivationViewController.h"

#include <QLoggingCategory>
#include <algorithm>

#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/FeatureViewController.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/MessageViewController.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

// The category's threshold is QtWarningMsg, so the qCDebug version line below prints only when
// debug output for this category is switched on.
Q_LOGGING_CATEGORY(lcActivation, "tavesh.shell.activation", QtWarningMsg)

namespace {
// The verification code is the 32 characters starting at index 15 of the answer, so an answer
// needs at least 47 characters to carry one.
constexpr int kCodeStart = 15;
constexpr int kCodeLength = 32;

// An empty text passes, but the only caller hands over exactly 32 characters cut by mid() after a
// length check.
bool isHexDigits(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex) return false;
    }
    return true;
}
}  // namespace

ActivationViewController::ActivationViewController(QObject* parent) : BaseViewController(parent) {}

ActivationViewController::~ActivationViewController() = default;

QString ActivationViewController::helpText() {
    return ShellTexts::activationHelp();
}

FirstLoginMobileViewController* ActivationViewController::firstLoginMobileViewController() const {
    return qobject_cast<FirstLoginMobileViewController*>(firstLoginMobileViewController_.data());
}

void ActivationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(214, 180, 10, QStringLiteral("back_activation_code.png")));
    setStrHelpMessage(helpText());
    createVerticalButtons();
    createField();
}

void ActivationViewController::createVerticalButtons() {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        40, 230, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_enter_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_enter_down.png")});
    btnBack_ = row.at(0);
    // The tag values 1, 2 and 3 are what btnClicked switches on, so changing one means changing
    // its case there.
    btnBack_->setTag(1);
    btnEnter_ = row.at(1);
    btnEnter_->setTag(2);
    const QList<Button*> again = ImageUtil::createHeaderVerticalButtons(
        70, 190, 1, 100, 25, {QStringLiteral("button_req_again_up.png")},
        {QStringLiteral("button_req_again_down.png")});
    btnRetry_ = again.at(0);
    btnRetry_->setTag(3);
    for (Button* b : {btnBack_, btnEnter_, btnRetry_}) {
        b->addTarget(this, &ActivationViewController::btnClicked);
        view()->addSubview(b);
    }
}

void ActivationViewController::createField() {
    verification_ = ImageUtil::createNumeralTextField(21, 105, 195, 19);
    verification_->setTextAlignment(1);
    verification_->setDelegate(this);
    // The number pad keeps it to digits, as typed; at most 6.
    setEntryRule(verification_, {EntryRule::Kind::Text, kCodeDigits, kCodeDigits});
    view()->addSubview(verification_);
}

void ActivationViewController::viewWillAppear(bool animated) {
    Q_UNUSED(animated);
    Globals::setKeepFormOnReturn(false);
}

void ActivationViewController::dismissKeyboard() {
    if (verification_) verification_->resignFirstResponder();
}

void ActivationViewController::btnClicked(Button* sender) {
    switch (sender->tag()) {
        case 3:
            dismissKeyboard();
            ProgressResend();
            break;
        case 2:
            dismissKeyboard();
            ProgressActive();
            break;
        case 1:
            firstLogin();
            break;
        default:
            break;
    }
}

void ActivationViewController::firstLogin() {
    // A new registration screen on top; the stack owns it.
    auto* registration = new FirstLoginMobileViewController();
    // Held through a QPointer, so the pointer reads as null once the modal stack deletes the
    // registration screen.
    firstLoginMobileViewController_ = registration;
    registration->view()->setFrame(view()->bounds());
    presentModalViewController(registration, true);
}

// ---- Requests ------------------------------------------------------------------

QString ActivationViewController::activationData(const QString& code, int systemMajorVersion,
                                                 const QString& version) {
    QString joined;
    // Each dot-separated part of one character gets a leading "0", and longer parts stay as they
    // are: "1.2.10" becomes "010210". An empty part, as in "1..2", adds nothing.
    for (const QString& part : version.split(QLatin1Char('.')))
        joined += part.size() == 1 ? QStringLiteral("0") + part : part;
    QString system = QString::number(systemMajorVersion);
    // Only a one-digit version is padded, so 9 gives "09" and 17 stays "17". With code "123456",
    // version 9 and app version "1.2.10", the result is "123456" + fifteen ones + "2" + "09" +
    // "010210".
    if (system.size() == 1) system.prepend(QLatin1Char('0'));
    return code + QStringLiteral("111111111111111") + QStringLiteral("2") + system + joined;
}

std::optional<QString> ActivationViewController::verificationCodeFromAnswer(const QString& answer) {
    if (answer.size() < kCodeStart + kCodeLength) return std::nullopt;
    const QString code = answer.mid(kCodeStart, kCodeLength);
    if (!isHexDigits(code)) return std::nullopt;
    // The 32 characters plus their first 16 give 48 characters.
    return code + code.left(16);
}

void ActivationViewController::ProgressResend() {
    // With no stored mobile number, an empty one is sent.
    const QString mobile = UserInfoDTO::getmobileNo().value_or(QString());
    // The number is captured by value, so the overlay's thread never reads the user store.
    showProgress([this, mobile] { resendData(mobile); });
}

void ActivationViewController::resendData(const QString& mobile) {
    const GPRS::Verification answer = GPRS().sendVerification(mobile);
    // An accepted answer shows nothing here; only the text of any other outcome reaches the user.
    if (answer.outcome != GPRS::Verification::Outcome::Accepted) message(answer.text);
}

void ActivationViewController::ProgressActive() {
    // The code is the first field of the activation data: any other length
    // would move every later field. Nothing is sent and the code stays.
    if (verification_->text().size() != kCodeDigits) {
        message(FeatureViewController::notBuiltText());
        return;
    }
    const QString mobile = UserInfoDTO::getmobileNo().value_or(QString());
    const QString version = Utility::getVersion();
    qCDebug(lcActivation) << "version" << Utility::zeroPadded(version, 6);
    const QString data = activationData(verification_->text(), Application::systemMajorVersion(), version);
    showProgress([this, mobile, data] { sendActivate(mobile, data); });
}

QString ActivationViewController::shownAnswer(const QString& answer, int fill) {
    // The cipher's fill is no part of what the bank said; a "0" the bank wrote is.
    if (fill <= 0) return answer;
    // A fill larger than the answer gives an empty text instead of a negative length. For example,
    // an 11-character answer with fill 3 shows its first 8 characters.
    return answer.left(std::max<qsizetype>(0, answer.size() - fill));
}

void ActivationViewController::sendActivate(const QString& mobile, const QString& data) {
    // sendActivation reports the padding length through this pointer; it stays 0 if nothing is
    // written.
    int fill = 0;
    const std::optional<QString> answer = GPRS().sendActivation(mobile, data, &fill);
    if (!answer) return;  // a connection error, already shown as an alert
    // The marker may stand anywhere in the answer. Any answer without it is treated as the bank's
    // refusal text and shown.
    if (!answer->contains(QStringLiteral("ACTIVATED"))) {
        message(shownAnswer(*answer, fill));
        return;
    }
    const std::optional<QString> code = verificationCodeFromAnswer(*answer);
    if (!code) {
        // No usable key material: nothing is stored, the answer is shown as it came.
        message(shownAnswer(*answer, fill));
        return;
    }
    // The old value, possibly empty, is kept so a failed save can restore exactly what was there
    // before.
    const std::optional<QString> previous = UserInfoDTO::getVerificationCode();
    UserInfoDTO::setVerificationCode(*code);
    if (!UserInfoDAO::saveVerificationCode()) {
        // Not kept: the phone is not activated, so it must not say it is.
        UserInfoDTO::setVerificationCode(previous);
        message(FirstLoginMobileViewController::notSavedNotice());
        return;
    }
    message(MessageViewController::activationThanksMessage());
}

#include "shell/FirstLoginMobileViewController.h"

#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/ActivationViewController.h"
#include "shell/SharedTexts.h"
#include "shell/ShellTexts.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {
constexpr int kMaxPassword = 8;
constexpr int kMinPassword = 4;
constexpr int kKeyLength = 16;
constexpr int kMaxMobile = 11;  // with its leading "0"; 10 without
constexpr double kKeyFontSize = 14;
}  // namespace

FirstLoginMobileViewController::FirstLoginMobileViewController(QObject* parent)
    : BaseViewController(parent) {}

FirstLoginMobileViewController::~FirstLoginMobileViewController() = default;

QString FirstLoginMobileViewController::helpText() {
    return ShellTexts::firstLoginHelp();
}

QString FirstLoginMobileViewController::notSavedNotice() {
    return SharedTexts::notSaved();
}

QString FirstLoginMobileViewController::latinOnlyTitle() {
    return ShellTexts::attentionTitle();
}

QString FirstLoginMobileViewController::latinOnlyMessage() {
    return ShellTexts::latinOnly();
}

QString FirstLoginMobileViewController::checkDataNotice(int answer) {
    switch (answer) {
        case -1:
        case -2:
            return ShellTexts::passwordTooShort();
        case -3:
            return ShellTexts::entriesDiffer();
        case -4:
            return ShellTexts::exchangeKeyLength();
        case -5:
            return SharedTexts::badMobileNumber();
        case -6:
            return ShellTexts::wrongPassword();
        default:
            return QString();
    }
}

TextField* FirstLoginMobileViewController::createExchangeKeyField(int left, int top, int width, int height) {
    // Shown as typed: a 16-character key that could not be read back would
    // leave a typo to surface only as errors from the bank. The PINs stay masked.
    // Shown or not, the key never leaves the app by a copy or a selection.
    TextField* field = ImageUtil::createTextField(left, top, width, height);
    field->setFont(Font::systemFontOfSize(kKeyFontSize));
    field->setSecret(true);
    return field;
}

QString FirstLoginMobileViewController::exchangeKeyForm(const QString& key) {
    return key.toLower();
}

// ---- Life cycle ----------------------------------------------------------------

void FirstLoginMobileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(216, 249, QStringLiteral("back_firstloginmobile.jpg")));
    setStrHelpMessage(helpText());
    // A registration starts from nothing: no sound or message setting survives,
    // and the database is there to take the record.
    Utility::cleanUserDefault();
    DatabaseSqlHelper::createDatabase();
    createTextField();
    createButtons();
}

void FirstLoginMobileViewController::createTextField() {
    txtPass_ = ImageUtil::createSecureTextField(18, 75, 117, 22);
    txtPassConfirm_ = ImageUtil::createSecureTextField(18, 109, 117, 22);
    txtMobile_ = ImageUtil::createNumeralTextField(18, 154, 117, 22);
    txtKey_ = createExchangeKeyField(19, 219, 202, 22);
    txtKey_->addTarget(this, &BaseViewController::exitDoneEditing, ControlEvent::EditingDidEndOnExit);

    txtMobile_->setText(Utility::englishToPersianDigit(UserInfoDTO::getmobileNo().value_or(QString())));
    txtKey_->setText(UserInfoDTO::getRawKey().value_or(QString()));
    for (TextField* field : {txtPass_, txtPassConfirm_, txtKey_, txtMobile_}) {
        field->setDelegate(this);
        view()->addSubview(field);
    }
    setEntryRule(txtPass_, passwordRule());
    setEntryRule(txtPassConfirm_, passwordRule());
    setEntryRule(txtKey_, exchangeKeyRule());
    setEntryRule(txtMobile_, {EntryRule::Kind::Digits, kMaxMobile});
}

void FirstLoginMobileViewController::createButtons() {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        78, 255, 1, 82, 23, {QStringLiteral("button_save_up.png")}, {QStringLiteral("button_save_down.png")});
    btnSave_ = row.at(0);
    btnSave_->setTag(2);
    btnSave_->addTarget(this, &FirstLoginMobileViewController::btnClicked);
    view()->addSubview(btnSave_);
}

void FirstLoginMobileViewController::viewWillAppear(bool animated) {
    Q_UNUSED(animated);
    setData();
    Globals::setKeepFormOnReturn(false);
}

void FirstLoginMobileViewController::setData() {
    txtPass_->setText(QString());
    txtPassConfirm_->setText(QString());
    txtKey_->setText(UserInfoDTO::getRawKey().value_or(QString()));
    const std::optional<QString> mobile = UserInfoDTO::getmobileNo();
    txtMobile_->setText(mobile && !mobile->isEmpty() ? QStringLiteral("0") + *mobile : QString());
    txtMobile_->setText(Utility::englishToPersianDigit(txtMobile_->text()));
}

void FirstLoginMobileViewController::dismissKeyboard() {
    for (TextField* field : {txtPass_, txtPassConfirm_, txtKey_, txtMobile_})
        if (field) field->resignFirstResponder();
}

void FirstLoginMobileViewController::btnClicked(Button* sender) {
    if (sender->tag() == 2) SaveData();
}

// ---- Typing --------------------------------------------------------------------

EntryRule FirstLoginMobileViewController::exchangeKeyRule() {
    return {EntryRule::Kind::Text, kKeyLength, kKeyLength};
}

EntryRule FirstLoginMobileViewController::passwordRule() {
    return {EntryRule::Kind::Text, kMaxPassword};
}

bool FirstLoginMobileViewController::exchangeKeyShouldChange(BaseViewController* screen, TextField* field,
                                                             TextRange range, const QString& replacement) {
    if (!Utility::isLating(replacement)) {
        Utility::showAllert(latinOnlyTitle(), latinOnlyMessage(), QStringLiteral("OK"));
        return false;
    }
    return screen->BaseViewController::shouldChangeCharactersInRange(field, range, replacement);
}

bool FirstLoginMobileViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                                   const QString& replacement) {
    if (field == txtKey_) return exchangeKeyShouldChange(this, field, range, replacement);
    return BaseViewController::shouldChangeCharactersInRange(field, range, replacement);
}

bool FirstLoginMobileViewController::acceptsEntry(TextField* field, const QString& composed) const {
    if (field == txtMobile_)
        return composed.startsWith(QLatin1Char('0')) || composed.size() <= kMaxMobile - 1;
    return true;
}

// ---- Saving --------------------------------------------------------------------

int FirstLoginMobileViewController::CheckData(const QString& pass, const QString& passConfirm,
                                              const QString& key, const QString& mobile) {
    if (pass.size() < kMinPassword) return -1;
    if (passConfirm.size() < kMinPassword) return -2;
    if (pass != passConfirm) return -3;
    if (key.size() < kKeyLength) return -4;
    if (!Utility::checkMobileValidation(mobile)) return -5;
    // The fields' own limits, for a value that did not come through them: the
    // password goes into every request head behind a one-digit length.
    if (pass.size() > kMaxPassword) return -6;
    if (key.size() > kKeyLength) return -4;
    return 1;
}

int FirstLoginMobileViewController::CheckData() const {
    return CheckData(Utility::persianToEnglishDigit(txtPass_->text()),
                     Utility::persianToEnglishDigit(txtPassConfirm_->text()), txtKey_->text(),
                     Utility::persianToEnglishDigit(txtMobile_->text()));
}

void FirstLoginMobileViewController::SaveData() {
    // The password in Latin digits, as the store can hold it and every request
    // head carries it: ۱۲۳۴ and 1234 are one password.
    const QString pass = Utility::persianToEnglishDigit(txtPass_->text());
    const QString key = txtKey_->text();
    const QString typedMobile = Utility::persianToEnglishDigit(txtMobile_->text());
    const QString mobile = typedMobile.startsWith(QLatin1Char('0')) ? typedMobile.mid(1) : typedMobile;

    // Set before the check: after a refusal the record in memory holds what was
    // typed (the form shows that mobile number again), but nothing is stored.
    UserInfoDTO::setUserPass(pass);
    UserInfoDTO::setmobileNo(mobile);
    UserInfoDTO::setDesKey(exchangeKeyForm(key));

    const int answer = CheckData();
    if (answer < 1) {
        message(checkDataNotice(answer));
        return;
    }

    UserInfoDTO::setServerTransferType(QStringLiteral("GPRS"));
    UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
    // One transaction: when storing fails the earlier record stays as it was.
    if (!UserInfoDAO::replaceUserInfoSec()) {
        message(notSavedNotice());
        return;
    }
    const QString workingKey = CryptoGraphy::GetDESedeKey(exchangeKeyForm(key));
    if (workingKey.isEmpty()) {
        message(notSavedNotice());
        return;
    }
    UserInfoDTO::setDesKey(workingKey);

    dismissKeyboard();
    Progress(typedMobile);
}

// ---- Verification request --------------------------------------------------------

void FirstLoginMobileViewController::Progress(const QString& mobile) {
    showProgress([this, mobile] { sendData(mobile); });
}

void FirstLoginMobileViewController::sendData(const QString& mobile) {
    const GPRS::Verification answer = GPRS().sendVerification(mobile);
    switch (answer.outcome) {
        case GPRS::Verification::Outcome::Accepted:
            // Made on the main thread: the stack owns it and lets it go when it leaves.
            onMain([this] { pushForm(new ActivationViewController()); });
            break;
        case GPRS::Verification::Outcome::Locked:  // the lock is stored; the notice ends the app
        case GPRS::Verification::Outcome::Failed:  // shown once; the form stays below
            message(answer.text);
            break;
    }
}

// Alerts, the reply sound, the user defaults, device data and the version.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSysInfo>

#include "platform/core/AlertPresenter.h"
#include "platform/core/Bundle.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcUtility, "tavesh.util", QtWarningMsg)

// Every animated alert carries this title (the alert view does not show it).
const QString kSmoothTitle = u"پیام سیستم"_s;
const QString kBackButton = u"برگشت"_s;

void smooth(const QString& text, const QString& buttonTitle, int type) {
    AlertRequest request;
    request.kind = AlertRequest::Kind::Smooth;
    request.smoothType = type;
    request.cornerRadius = 3.0;
    request.title = kSmoothTitle;
    request.message = text;
    // The one button of an animated alert is its default button.
    request.cancelTitle = buttonTitle;
    AlertPresenter::show(request);
}

// The app ships no translations of its own texts, so a text is its own key.
QString localized(const QString& text) {
    return QCoreApplication::translate("Localizable", text.toUtf8().constData());
}

}  // namespace

void Utility::showAllert(const QString& title, const QString& message, const QString& cancelTitle) {
    AlertRequest request;
    request.kind = AlertRequest::Kind::Plain;
    request.title = localized(title);
    request.message = localized(message);
    request.cancelTitle = localized(cancelTitle);
    AlertPresenter::show(request);
}

void Utility::alert(const QString& text) {
    smooth(text, kBackButton, 2);
}

void Utility::error(const QString& text) {
    smooth(text, u""_s, 1);
}

void Utility::success(const QString& text) {
    smooth(text, kBackButton, 0);
}

void Utility::playSound() {
    SoundPlayer::play(u"message"_s, u"wav"_s);
}

std::optional<QString> Utility::getUserDefaultValueByKey(const QString& key) {
    return UserDefaults::stringForKey(key);
}

void Utility::setUserDefaultValueByKey(const QString& key, const QString& value) {
    UserDefaults::setString(key, value);
    UserDefaults::synchronize();
}

void Utility::cleanUserDefault() {
    UserDefaults::removePersistentDomain();
}

CustomerInfosDTO Utility::fillCustomerInfos() {
    const QSize screen = Settings::windowSize();
    CustomerInfosDTO info;
    info.width = QString::asprintf("%f", double(screen.width()));
    info.height = QString::asprintf("%f", double(screen.height()));
    info.imei = u"0"_s;
    info.imsi = u"0"_s;
    info.lac = u"0"_s;
    info.cellId = u"0"_s;
    info.model = u"0"_s;
    info.softwareType = 7;
    info.brandCode = 9;
    info.version = u""_s;
    return info;
}

QString Utility::getVersion() {
    return Bundle::shortVersionString();
}

QString Utility::getDeviceModel() {
    return QSysInfo::prettyProductName();
}

QString Utility::getSimNumber() {
    return u""_s;
}

QString Utility::getSerialNumber() {
    return u""_s;
}

void Utility::getFontName() {
    // The font database needs a GUI application; a core-only process has none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        qCDebug(lcUtility).noquote() << family;
        for (const QString& style : QFontDatabase::styles(family)) {
            qCDebug(lcUtility).noquote() << u"     "_s + family + u' ' + style;
        }
        qCDebug(lcUtility).noquote() << "";
    }
}

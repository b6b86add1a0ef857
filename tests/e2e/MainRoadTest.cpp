// The main road, end to end: the app started the way main() starts it, on a
// fresh data folder, against the demo bank on loopback over TLS; registration,
// verification, activation, the main menu, the account update, a balance and
// last transactions through the account picker, the archive and the receipts;
// then the app started again on the same folder, as a new process would be.
#include <gtest/gtest.h>

#include <QCalendar>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdio>
#include <memory>

#include "demo-bank/DemoBank.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/accounts/BalanceViewController.h"
#include "features/accounts/LastTransViewController.h"
#include "features/cards/CardsFeatures.h"
#include "features/cheques/ChequesFeatures.h"
#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/PersianCalendar.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "shell/AccountListViewController.h"
#include "shell/ActivationViewController.h"
#include "shell/AppDelegate.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "shell/SettingViewController.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/ArchiveService.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/DemoBankStarter.h"
#include "support/PngCopy.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"

namespace {

// The demo bank's customer.
const QString kMobileTyped = QStringLiteral("09121234567");
const QString kMobile = QStringLiteral("9121234567");
const QString kPassword = QStringLiteral("1234");
const QString kWrongPassword = QStringLiteral("4321");
const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");

// Texts the screens must show, copied from their descriptions.
const QString kThanks = QStringLiteral(
    "با تشکر از انتخاب محصول قبل از هر اقدام با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
const QString kWrongPasswordNotice = QStringLiteral("رمز صحیح نمیباشد");
const QString kAccountsUpdated = QStringLiteral("كليه حسابهاي شما بروز شدند");
const QString kReceivedAt = QStringLiteral("زمان دریافت: ");
const QString kZub = QStringLiteral("زوب");
const QString kGharz = QStringLiteral("قرض الحسنه");

// The last-transactions reply for the interest-free account: balance 4,500,000,
// then seven transactions (date yyMMdd, time HHmm, "0" debit else credit,
// amount as a hex length digit and its digits).
const QString kSevenTransactionsReply = QStringLiteral(
    "310{type}{account}"
    "74500000"
    "0301100800"
    "1"
    "41000"
    "0301110915"
    "0"
    "525000"
    "0301121030"
    "1"
    "6300000"
    "0301131145"
    "0"
    "3999"
    "0301141200"
    "1"
    "74000000"
    "0301151310"
    "0"
    "18"
    "0301161420"
    "1"
    "B12345678901");

struct Row {
    QString amount;
    QString dateTime;
};
// What those seven rows show, worked out by hand.
const QList<Row> kSevenRows = {
    {"+ ۱,۰۰۰", "۱۴۰۳/۰۱/۱۰-۰۸:۰۰"},          {"- ۲۵,۰۰۰", "۱۴۰۳/۰۱/۱۱-۰۹:۱۵"},
    {"+ ۳۰۰,۰۰۰", "۱۴۰۳/۰۱/۱۲-۱۰:۳۰"},        {"- ۹۹۹", "۱۴۰۳/۰۱/۱۳-۱۱:۴۵"},
    {"+ ۴,۰۰۰,۰۰۰", "۱۴۰۳/۰۱/۱۴-۱۲:۰۰"},      {"- ۸", "۱۴۰۳/۰۱/۱۵-۱۳:۱۰"},
    {"+ ۱۲,۳۴۵,۶۷۸,۹۰۱", "۱۴۰۳/۰۱/۱۶-۱۴:۲۰"},
};

QString persianDigits(const QString& latin) {
    QString out;
    for (QChar c : latin) out += (c >= u'0' && c <= u'9') ? QChar(0x06F0 + c.digitValue()) : c;
    return out;
}

// A moment as the receipts show it: "۱۴yy/MM/dd" on the Persian calendar and
// "HH:mm", both in Tehran and in Persian digits. Worked out with Qt's own
// calendar, apart from the app's code.
struct Shown {
    QString date;
    QString time;
};
Shown shownMoment(const QDateTime& moment) {
    const QDateTime tehran = moment.toTimeZone(QTimeZone("Asia/Tehran"));
    const QCalendar::YearMonthDay ymd = QCalendar(QCalendar::System::Jalali).partsFromDate(tehran.date());
    const QString date = QStringLiteral("%1/%2/%3")
                             .arg(ymd.year)
                             .arg(ymd.month, 2, 10, QLatin1Char('0'))
                             .arg(ymd.day, 2, 10, QLatin1Char('0'));
    return {persianDigits(date), persianDigits(tehran.toString(QStringLiteral("HH:mm")))};
}

class MainRoadTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override {
        stopApp();
        bank_.reset();
        resetAppState();
        PersianCalendar::setNowForTesting(QDateTime());
    }

    void startBank() {
        // The app is pointed at it the way main() does it, in startApp.
        bank_ = startDemoBank(QDir(bankDir_.path()).filePath(QStringLiteral("bank-ca.pem")), PointClient::No);
        ASSERT_NE(bank_, nullptr);
    }

    // What main() does after reading its command line (--gateway, --ca-file):
    // the overrides, the feature registration, the delegate and the launch;
    // then the two-second wait runs out on the clock.
    void startApp() {
        Settings::overrideValue(QStringLiteral("gateway/baseUrl"), bank_->baseUrl());
        Settings::overrideValue(QStringLiteral("gateway/caFile"), bank_->caPath());
        driver_ = std::make_unique<ScreenDriver>();
        registerAccountsFeatures();
        registerChequesFeatures();
        registerCardsFeatures();
        app_ = std::make_unique<AppDelegate>(driver_->window());
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        driver_->advance(1.0);
        savePng(QStringLiteral("launch_wait"));
        driver_->advance(1.1);
        driver_->settle();
        ASSERT_TRUE(app_->isLaunched());
    }
    // The app's objects go, the window last, as at the end of a process.
    void stopApp() {
        app_.reset();
        driver_.reset();
    }

    ScreenDriver& driver() { return *driver_; }
    ViewController* top() const { return app_->navigationController()->topViewController(); }
    template <class T>
    T* topAs() const {
        return qobject_cast<T*>(top());
    }
    // Waits for a screen of type T on top (sends run on their own thread), then settles.
    template <class T>
    T* waitForTop(int timeoutMs = 40000) {
        const bool ok = driver_->waitFor([this] { return topAs<T>() != nullptr; }, timeoutMs);
        driver_->settle();
        return ok ? topAs<T>() : nullptr;
    }
    QString noticeText() const {
        auto* page = topAs<MessageViewController>();
        return page ? page->lblMsg()->text() : QStringLiteral("<no notice page>");
    }

    // <build>/png/NN_name.png, numbered in the order of the road.
    void savePng(const QString& name) {
        const QString numbered = QStringLiteral("%1_%2").arg(++pngCount_, 2, 10, QLatin1Char('0')).arg(name);
        EXPECT_TRUE(savePngCopy(*driver_, QStringLiteral("e2e_") + numbered, numbered)) << numbered.toStdString();
    }

    // The account buttons of the picker as shown, top to bottom: title and tag (the group).
    static QList<QPair<QString, int>> pickerButtons(AccountListViewController* picker) {
        QList<QPair<QString, int>> out;
        for (View* v : picker->subViews())
            if (auto* b = qobject_cast<Button*>(v)) out.append({b->currentTitle(), b->tag()});
        return out;
    }
    static QStringList pickerSeparators(AccountListViewController* picker) {
        QStringList out;
        for (View* v : picker->subViews())
            if (auto* i = qobject_cast<ImageView*>(v)) out.append(i->image().name());
        return out;
    }

    // Taps the account shown as `title` and waits until the send is over and the picker closed.
    bool pickAndSend(AccountListViewController* picker, const QString& title) {
        if (!driver_->tapText(title)) return false;
        const bool done = driver_->waitFor(
            [&] {
                MBProgressHUD* hud = picker->HUD();
                return hud && hud->isFinished() && top() != picker;
            },
            40000);
        driver_->settle();
        return done;
    }

    static QStringList normalImages(ArchiveViewController* page) {
        QStringList out;
        for (Button* b : page->itemButtons()) out.append(b->backgroundImageForState(Button::Normal).name());
        return out;
    }
    static QList<Row> rows(LastTransViewController* page) {
        QList<Row> out;
        const QList<Label*> amounts = page->lblLastTransferBalance();
        const QList<Label*> stamps = page->lblActionDateTime();
        for (int i = 0; i < amounts.size() && i < stamps.size(); ++i)
            out.append({amounts[i]->text(), stamps[i]->text()});
        return out;
    }
    static void expectRows(const QList<Row>& shown, const QList<Row>& expected) {
        ASSERT_EQ(shown.size(), LastTransViewController::kRowsLaidOut);
        for (int i = 0; i < shown.size(); ++i) {
            const Row want = i < expected.size() ? expected[i] : Row{};
            EXPECT_EQ(shown[i].amount, want.amount) << "row " << i;
            EXPECT_EQ(shown[i].dateTime, want.dateTime) << "row " << i;
        }
    }

    TempDataDir data_;
    QTemporaryDir bankDir_;  // the bank's CA file, apart from the app's folder
    std::unique_ptr<demobank::DemoBank> bank_;
    std::unique_ptr<ScreenDriver> driver_;
    std::unique_ptr<AppDelegate> app_;
    int pngCount_ = 0;
};

}  // namespace

TEST_F(MainRoadTest, RegisterActivateBalanceArchiveReceiptsThenLogInAgain) {
    QElapsedTimer road;
    road.start();
    // The phone's clock, pinned to this minute: the receive stamps are known.
    QDateTime pinned = QDateTime::currentDateTimeUtc();
    pinned.setTime(QTime(pinned.time().hour(), pinned.time().minute()));
    PersianCalendar::setNowForTesting(pinned);
    const Shown received = shownMoment(pinned);

    // Both stores of values live in the fresh data folder.
    EXPECT_TRUE(UserDefaults::filePath().startsWith(data_.path()));
    EXPECT_TRUE(Settings::filePath().startsWith(data_.path()));
    EXPECT_FALSE(DatabaseSqlHelper::databaseExist());

    ASSERT_NO_FATAL_FAILURE(startBank());
    ASSERT_NO_FATAL_FAILURE(startApp());

    // ---- Registration -------------------------------------------------------------
    auto* registration = topAs<FirstLoginMobileViewController>();
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration, app_->firstLoginMobileViewController());
    savePng(QStringLiteral("registration_empty"));
    // A click into each field, then its keys.
    ASSERT_TRUE(driver().type(registration->txtPass(), kPassword));
    ASSERT_TRUE(driver().type(registration->txtPassConfirm(), kPassword));
    ASSERT_TRUE(driver().type(registration->txtMobile(), kMobileTyped));
    ASSERT_TRUE(driver().type(registration->txtKey(), kExchangeKey));
    driver().settle();
    EXPECT_EQ(registration->txtPass()->text(), kPassword);
    EXPECT_EQ(registration->txtPassConfirm()->text(), kPassword);
    EXPECT_EQ(registration->txtKey()->text(), kExchangeKey);
    EXPECT_EQ(registration->txtMobile()->text(), persianDigits(kMobileTyped));
    savePng(QStringLiteral("registration_filled"));

    // ---- Verification: the bank sends the SMS, activation opens ---------------------
    ASSERT_TRUE(driver().tapTag(2));
    auto* activation = waitForTop<ActivationViewController>();
    ASSERT_NE(activation, nullptr) << noticeText().toStdString();
    ASSERT_FALSE(bank_->received().isEmpty());
    EXPECT_EQ(bank_->received().last().endpoint, QStringLiteral("verify"));
    EXPECT_EQ(UserInfoDTO::getVerifyStatus(), AppDelegate::verifyStatus());
    EXPECT_FALSE(UserInfoDTO::getVerificationCode().has_value());

    // ---- Activation with the SMS code ----------------------------------------------
    ASSERT_TRUE(driver().type(activation->verification(), bank_->smsCode()));
    driver().settle();
    EXPECT_EQ(activation->verification()->text(), bank_->smsCode());
    savePng(QStringLiteral("activation_code_typed"));
    ASSERT_TRUE(driver().tapTag(2));
    ASSERT_NE(waitForTop<MessageViewController>(), nullptr);
    EXPECT_EQ(noticeText(), kThanks);
    const std::optional<QString> code = bank_->verificationCode(kMobile);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(UserInfoDTO::getVerificationCode(), code);
    savePng(QStringLiteral("activation_thanks"));

    // ---- Main menu ---------------------------------------------------------------------
    ASSERT_TRUE(driver().tapTag(1));
    driver().settle();
    QPointer<MainViewController> menu = topAs<MainViewController>();
    ASSERT_FALSE(menu.isNull());
    EXPECT_TRUE(menu->btnMessage()->isHidden());
    savePng(QStringLiteral("main_menu"));

    // ---- Settings: update the accounts (request 0) ---------------------------------
    ASSERT_TRUE(driver().tapTag(MainViewController::kSetting));
    driver().settle();
    auto* settings = topAs<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    savePng(QStringLiteral("settings"));
    bank_->clearReceived();
    ASSERT_TRUE(driver().tapTag(1));
    ASSERT_TRUE(driver().waitFor([&] { return top() == menu.data(); }, 40000));
    driver().settle();
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).op, 0);
    // From now on the requests travel under the verification code.
    EXPECT_TRUE(bank_->received().at(0).activatedKey);
    EXPECT_TRUE(bank_->received().at(0).layoutMatched);
    EXPECT_EQ(Globals::pendingMessage(), QString());
    EXPECT_FALSE(menu->btnMessage()->isHidden());
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 1);
    savePng(QStringLiteral("main_menu_accounts_updated"));

    // The four entries of the bank's list are stored, the card's ten digits as sent.
    AccountListDAO::getAccountList();
    EXPECT_EQ(AccountListDTO::getAccountZub(), QStringList{QStringLiteral("0100200300")});
    EXPECT_EQ(AccountListDTO::getAccountGharz(), QStringList{QStringLiteral("0200300400")});
    EXPECT_EQ(AccountListDTO::getAccountKotah(), QStringList{QStringLiteral("0400500600")});
    EXPECT_EQ(AccountListDTO::getAccountAccess(), QStringList{QStringLiteral("1234567890")});

    // Beside the road, the picker of cards that card blocking opens (the
    // cheque-and-card menu's row 3) shows the card as "601947" and its ten
    // stored digits; its back button closes it, and the menu's back row
    // returns to the main menu.
    ASSERT_TRUE(driver().tapTag(MainViewController::kChequeCard));
    driver().settle();
    ViewController* chequeCardMenu = top();
    ASSERT_NE(chequeCardMenu, menu.data());
    ASSERT_TRUE(driver().tapTag(3));
    driver().settle();
    auto* cardPicker = topAs<AccountListViewController>();
    ASSERT_NE(cardPicker, nullptr);
    EXPECT_EQ(cardPicker->CMD(), 16);
    EXPECT_EQ(pickerButtons(cardPicker),
              (QList<QPair<QString, int>>{{QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"), 5}}));
    savePng(QStringLiteral("picker_cards"));
    ASSERT_TRUE(driver().tapTag(0));
    driver().settle();
    ASSERT_EQ(top(), chequeCardMenu);
    ASSERT_TRUE(driver().tapTag(9));
    driver().settle();
    ASSERT_EQ(top(), menu.data());

    // ---- Balance: the picker shows the deposit groups only --------------------------
    ASSERT_TRUE(driver().tapTag(MainViewController::kBalance));
    driver().settle();
    auto* picker = topAs<AccountListViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(pickerButtons(picker), (QList<QPair<QString, int>>{{QStringLiteral("۱۰۰۲۰۰۳۰۰"), 1},
                                                                 {QStringLiteral("۲۰۰۳۰۰۴۰۰"), 2},
                                                                 {QStringLiteral("۴۰۰۵۰۰۶۰۰"), 4}}));
    EXPECT_EQ(pickerSeparators(picker),
              (QStringList{"seperator_zub.png", "seperator_gharz.png", "seperator_kootah.png"}));
    EXPECT_EQ(picker->accountShowed(), 3);
    savePng(QStringLiteral("picker_balance"));

    // ---- Pick: the reply arrives, the sound is asked for, the message button shows ---
    SoundPlayer::resetRecord();
    bank_->clearReceived();
    const QDateTime bankBefore = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(pickAndSend(picker, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    const QDateTime bankAfter = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(top(), menu.data());
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).op, 2);
    EXPECT_EQ(bank_->received().at(0).account, QStringLiteral("0100200300"));
    EXPECT_TRUE(bank_->received().at(0).layoutMatched);
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_EQ(SoundPlayer::lastPlayed(), QStringLiteral("message.wav"));
    EXPECT_FALSE(menu->btnMessage()->isHidden());
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    savePng(QStringLiteral("main_menu_balance_arrived"));

    // ---- Archive: the balance reply newest, the account-list notice below it ---------
    ASSERT_TRUE(driver().tap(menu->btnMessage()));
    driver().settle();
    ArchiveViewController* archive = topAs<ArchiveViewController>();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(menu->btnMessage()->isHidden());
    QList<Button*> items = archive->itemButtons();
    ASSERT_EQ(items.size(), ArchiveViewController::kPageSize);
    EXPECT_EQ(ArchiveService::getCMDByID(items.at(0)->tag()), 3);
    EXPECT_EQ(ArchiveService::getCMDByID(items.at(1)->tag()), 1);
    EXPECT_EQ(items.at(2)->tag(), -1);
    EXPECT_EQ(normalImages(archive).mid(0, 3),
              (QStringList{"archive_balance_over.jpg", "archive_message_over.jpg", "archive_empty.jpg"}));
    savePng(QStringLiteral("archive"));

    // The account-list notice, with the phone's receive time.
    ASSERT_TRUE(driver().tap(items.at(1)));
    driver().settle();
    ASSERT_NE(topAs<MessageViewController>(), nullptr);
    EXPECT_EQ(noticeText(), kAccountsUpdated + QStringLiteral(" \n ") + kReceivedAt + received.time +
                                QStringLiteral("-") + received.date);
    savePng(QStringLiteral("archive_accounts_notice"));
    ASSERT_TRUE(driver().tapTag(1));
    driver().settle();
    ASSERT_EQ(top(), archive);

    // ---- The balance receipt ----------------------------------------------------------
    items = archive->itemButtons();
    ASSERT_TRUE(driver().tap(items.at(0)));
    driver().settle();
    auto* balance = topAs<BalanceViewController>();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->lblAccountType()->text(), kZub);
    EXPECT_EQ(balance->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(balance->lblAccountBalance()->text(), QStringLiteral("۱۲۵,۰۰۰,۰۰۰"));
    // The day the bank read the balance (its own clock, Tehran), then the phone's receive stamps.
    const QString bankDay = balance->lblActionDate()->text();
    EXPECT_TRUE(bankDay == shownMoment(bankBefore).date || bankDay == shownMoment(bankAfter).date)
        << bankDay.toStdString();
    EXPECT_EQ(balance->lblReceiveTime()->text(), received.time);
    EXPECT_EQ(balance->lblDateTime()->text(), received.date + QStringLiteral("-") + received.time);
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    savePng(QStringLiteral("balance_receipt"));
    ASSERT_TRUE(driver().tapTag(1));
    driver().settle();
    ASSERT_EQ(top(), archive);
    EXPECT_EQ(normalImages(archive).mid(0, 2),
              (QStringList{"archive_balance_up.jpg", "archive_message_up.jpg"}));
    ASSERT_TRUE(driver().tapTag(ArchiveViewController::kBackButtonTag));
    driver().settle();
    ASSERT_EQ(top(), menu.data());

    // ---- Last transactions: seven, four on page 1 and three on page 2 ----------------
    bank_->addReply(48, QStringLiteral("0200300400"), kSevenTransactionsReply);
    ASSERT_TRUE(driver().tapTag(MainViewController::kLastTransactions));
    driver().settle();
    ASSERT_EQ(topAs<AccountListViewController>(), picker);
    EXPECT_EQ(picker->accountShowed(), 3);
    savePng(QStringLiteral("picker_last_transactions"));
    SoundPlayer::resetRecord();
    bank_->clearReceived();
    ASSERT_TRUE(pickAndSend(picker, QStringLiteral("۲۰۰۳۰۰۴۰۰")));
    EXPECT_EQ(top(), menu.data());
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).op, 48);
    EXPECT_TRUE(bank_->received().at(0).layoutMatched);
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_FALSE(menu->btnMessage()->isHidden());

    ASSERT_TRUE(driver().tap(menu->btnMessage()));
    driver().settle();
    ASSERT_EQ(top(), archive);
    items = archive->itemButtons();
    EXPECT_EQ(ArchiveService::getCMDByID(items.at(0)->tag()), 49);
    EXPECT_EQ(ArchiveService::getCMDByID(items.at(1)->tag()), 3);
    EXPECT_EQ(ArchiveService::getCMDByID(items.at(2)->tag()), 1);
    ASSERT_TRUE(driver().tap(items.at(0)));
    driver().settle();
    auto* page1 = topAs<LastTransViewController>();
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(page1->pageNO(), 1);
    EXPECT_EQ(page1->lastTransDTO().lastTransCount, 7);
    EXPECT_EQ(page1->lblAccountType()->text(), kGharz);
    EXPECT_EQ(page1->lblAccountNumber()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(page1->lblAccountBalance()->text(), QStringLiteral("۴,۵۰۰,۰۰۰"));
    EXPECT_EQ(page1->lblReceiveDateTime()->text(), received.date + QStringLiteral(" ") + received.time);
    expectRows(rows(page1), kSevenRows.mid(0, 4));
    ASSERT_NE(page1->btnNext(), nullptr);
    EXPECT_TRUE(driver().isVisible(page1->btnNext()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    savePng(QStringLiteral("last_transactions_page1"));

    ASSERT_TRUE(driver().tap(page1->btnNext()));
    driver().settle();
    auto* page2 = topAs<LastTransViewController>();
    ASSERT_NE(page2, nullptr);
    ASSERT_NE(page2, page1);
    EXPECT_EQ(page2->pageNO(), 2);
    // Three rows, and no phantom fourth.
    expectRows(rows(page2), kSevenRows.mid(4));
    EXPECT_EQ(page2->btnNext(), nullptr);
    savePng(QStringLiteral("last_transactions_page2"));
    ASSERT_TRUE(driver().tap(page2->btnBack()));
    driver().settle();
    ASSERT_EQ(top(), page1);

    // ---- A new process on the same data folder ------------------------------------------
    // The app's objects and window go, and with them everything the process held
    // in memory (resetAppState); the clock is the machine's again. The bank
    // keeps running, as it would between two runs of the app.
    QPointer<ViewController> oldMenu(menu.data());
    QPointer<ViewController> oldArchive(archive);
    stopApp();
    EXPECT_TRUE(oldMenu.isNull());
    EXPECT_TRUE(oldArchive.isNull());
    resetAppState();
    PersianCalendar::setNowForTesting(QDateTime());
    ASSERT_FALSE(UserInfoDTO::getUserPass().has_value());
    ASSERT_TRUE(AccountListDTO::getAccountZub().isEmpty());
    ASSERT_NO_FATAL_FAILURE(startApp());

    auto* login = topAs<LoginViewController>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(app_->navigationController()->viewControllers().size(), 1);
    EXPECT_TRUE(login->btnMessage()->isHidden());
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("MESSAGE")).has_value());
    savePng(QStringLiteral("login_new_process"));

    // A wrong password is refused.
    ASSERT_TRUE(driver().type(login->txtPass(), kWrongPassword));
    EXPECT_EQ(login->txtPass()->text(), kWrongPassword);
    ASSERT_TRUE(driver().tapTag(2));
    driver().settle();
    ASSERT_NE(topAs<MessageViewController>(), nullptr);
    EXPECT_EQ(noticeText(), kWrongPasswordNotice);
    savePng(QStringLiteral("login_wrong_password"));
    ASSERT_TRUE(driver().tapTag(1));
    driver().settle();
    ASSERT_EQ(top(), login);
    EXPECT_EQ(login->txtPass()->text(), QString());

    // The right one opens the main menu.
    ASSERT_TRUE(driver().type(login->txtPass(), kPassword));
    ASSERT_TRUE(driver().tapTag(2));
    driver().settle();
    menu = topAs<MainViewController>();
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(menu.data(), login->mainViewController());
    savePng(QStringLiteral("main_menu_after_login"));

    // The new process still talks to the bank under the stored verification code.
    ASSERT_TRUE(driver().tapTag(MainViewController::kBalance));
    driver().settle();
    picker = topAs<AccountListViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->accountShowed(), 3);
    bank_->clearReceived();
    ASSERT_TRUE(pickAndSend(picker, QStringLiteral("۴۰۰۵۰۰۶۰۰")));
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_TRUE(bank_->received().at(0).activatedKey);
    EXPECT_EQ(bank_->received().at(0).status, 200);
    EXPECT_FALSE(menu->btnMessage()->isHidden());
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 4);

    std::printf("[ main road ] %.1f s\n", road.elapsed() / 1000.0);
}

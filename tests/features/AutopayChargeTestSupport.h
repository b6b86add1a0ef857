#pragma once
// Shared set-up of the automatic-charge screen tests: the demo bank on
// loopback TLS, a registered customer with accounts, the real main menu in
// the app's stack, the top-up choosers and the automatic-payment screens
// registered; helpers that move through the screens with taps only.
#include <QFile>

#include "BankScreenSupport.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/autopay/BankPaymentActivationViewController.h"
#include "features/autopay/BankPaymentPanelViewController.h"
#include "features/autopay/BankpaymentChargePanelViewController.h"
#include "features/topup/TopupFeatures.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/FeatureConfirmViewController.h"
#include "shell/MessageViewController.h"
#include "uikit/RadioButton.h"

namespace autopay_test {

class AutopayChargeScreenTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerTopupFeatures();
        registerAutopayFeatures();
        ContactsPicker::setTestHook(std::nullopt);
    }
    void TearDown() override {
        ContactsPicker::setTestHook(std::nullopt);
        BankScreenTest::TearDown();
    }

    // Taps a button of the top screen by tag (or a view by its text) and lets the screens settle.
    bool tapTag(int tag) {
        Button* button = visibleButton(*driver_, tag);
        if (!button) {
            ADD_FAILURE() << "no visible button tagged " << tag;
            return false;
        }
        const bool hit = driver_->tap(button);
        driver_->settle();
        return hit;
    }
    bool tapText(const QString& text) {
        const bool hit = driver_->tapText(text);
        driver_->settle();
        return hit;
    }
    bool tapRadio(RadioButton* radio) {
        const bool hit = radio && driver_->tap(radio->button());
        driver_->settle();
        return hit;
    }
    // Taps the send button (no settling: the send is waited for) and waits
    // until the send is over.
    bool send(int sendTag) {
        Button* button = visibleButton(*driver_, sendTag);
        if (!button || !driver_->tap(button)) return false;
        return waitForSend();
    }

    // Main menu → automatic-payment menu → automatic-charge panel.
    BankpaymentChargePanelViewController* openChargePanel() {
        if (!tapMainMenu(MainViewController::kBankPayment)) return nullptr;
        if (!topAs<BankPaymentPanelViewController>()) {
            ADD_FAILURE() << "the automatic-payment menu did not open";
            return nullptr;
        }
        if (!tapTag(1)) return nullptr;
        return topAs<BankpaymentChargePanelViewController>();
    }
    // From the top screen to the charge panel: back buttons (and the notice page's) only.
    void backToChargePanel() {
        for (int i = 0; i < 8 && !topAs<BankpaymentChargePanelViewController>(); ++i) {
            ViewController* before = top();
            auto* form = qobject_cast<BaseViewController*>(before);
            ASSERT_NE(form, nullptr);
            // The activation form and the confirmation steps go back with tag 0, the rest with 1.
            const bool zero = qobject_cast<BankPaymentActivationViewController*>(before) ||
                              qobject_cast<FeatureConfirmViewController*>(before);
            const int tag = zero ? 0 : 1;
            ASSERT_TRUE(tapTag(tag));
            ASSERT_NE(top(), before);
        }
    }
    // Picks an account of the account picker by its shown number.
    bool pickAccount(int pickerTag, const QString& shown) {
        ViewController* form = top();
        if (!tapTag(pickerTag) || !topAs<AccountListViewController>()) return false;
        return tapText(shown) && top() == form;
    }
    // The notice page on top shows `text`; its back button closes it.
    void expectNotice(const QString& text) {
        auto* notice = topAs<MessageViewController>();
        ASSERT_NE(notice, nullptr) << "no notice for: " << text.toStdString();
        EXPECT_EQ(notice->message(), text);
        ViewController* under = nullptr;
        const QList<ViewController*> stack = navigation()->viewControllers();
        if (stack.size() > 1) under = stack.at(stack.size() - 2);
        ASSERT_TRUE(tapTag(1));
        EXPECT_EQ(top(), under);
    }
    static QString fa(const char* latin) { return Utility::englishToPersianDigit(QString::fromUtf8(latin)); }
};

}  // namespace autopay_test

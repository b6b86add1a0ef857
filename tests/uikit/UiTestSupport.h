#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "platform/ui/ViewController.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

// A screen whose view a test fills; it records its appearance callbacks.
class TestScreen : public ViewController {
    Q_OBJECT
public:
    explicit TestScreen(const QString& name, QStringList* log = nullptr, QObject* parent = nullptr)
        : ViewController(parent), name_(name), log_(log) {}
    std::function<void(TestScreen*)> onLoad;
    std::function<void(TestScreen*)> onWillAppear;
    int loads = 0;

    void viewDidLoad() override {
        ++loads;
        note(QStringLiteral("didLoad"));
        if (onLoad) onLoad(this);
    }
    void viewWillAppear(bool) override {
        note(QStringLiteral("willAppear"));
        if (onWillAppear) onWillAppear(this);
    }
    void viewDidAppear(bool) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

private:
    void note(const QString& what) {
        if (log_) log_->append(name_ + QLatin1Char('.') + what);
    }
    QString name_;
    QStringList* log_;
};

// Every UI test: a fresh data folder, the launch state of the process (the
// design grid computed afresh among it).
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override { resetAppState(); }
    TempDataDir data_;
};

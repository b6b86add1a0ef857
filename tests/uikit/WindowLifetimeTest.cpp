#include <QAbstractEventDispatcher>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstring>

#include "UiTestSupport.h"
#include "platform/ui/Window.h"

namespace {

// An X11 event as the xcb platform hands it to native event filters: 32 bytes,
// the type first, the affected window at byte 8 for the structure events.
std::array<unsigned char, 32> x11Event(unsigned char type, std::uint32_t window) {
    std::array<unsigned char, 32> e{};
    e[0] = type;
    std::memcpy(e.data() + 8, &window, sizeof window);
    return e;
}

void deliver(std::array<unsigned char, 32> event) {
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("xcb_generic_event_t"),
                                                            event.data(), &result);
}

constexpr unsigned char kDestroyNotify = 17, kUnmapNotify = 18;

}  // namespace

class WindowLifetimeTest : public UiTest {};

// A window manager (or any other client) may destroy the app's window without
// closing it; the app then ends, as it does when the window is closed.
// Other windows' ends and an unmapping (minimising) leave it running.
TEST_F(WindowLifetimeTest, TheAppEndsWhenItsWindowIsDestroyed) {
    ScreenDriver driver;
    driver.show(new TestScreen(QStringLiteral("S")));
    ASSERT_NE(driver.window()->windowHandle(), nullptr);
    const auto own = std::uint32_t(driver.window()->windowHandle()->winId());

    deliver(x11Event(kUnmapNotify, own));
    deliver(x11Event(kDestroyNotify, own + 1000));
    driver.settle();
    EXPECT_TRUE(driver.exitCodes().isEmpty());

    deliver(x11Event(kDestroyNotify | 0x80, own));  // as sent by another client
    driver.settle();
    EXPECT_EQ(driver.exitCodes(), QList<int>{0});
}

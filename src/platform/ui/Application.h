#pragma once
#include <QString>
#include <functional>

// What the app knows of its platform beyond views: the system version, the
// names of the notifications it posts, and the way out of the process.
class Application {
public:
    // The phone system the screens were written for; any value 7 or more.
    static QString systemVersion() { return QStringLiteral("7.0"); }
    static int systemMajorVersion() { return 7; }

    // Posted by the window when it is minimised and restored.
    static constexpr const char* DidEnterBackgroundNotification = "didEnterBackground";
    static constexpr const char* WillEnterForegroundNotification = "willEnterForeground";

    // Ends the process; tests install a hook that records the call instead.
    static void exit(int code);
    // Ends the event loop, so the process ends as main() returns (status 0);
    // the tests' hook records it as an exit with code 0.
    static void quit();
    static void setExitHook(std::function<void(int)> hook);
};

#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// What the core asks to show the user as an alert. The UI layer installs a
// presenter that draws real alerts; until one is installed (and in tests of the
// core) the requests are only recorded.
struct AlertRequest {
    enum class Kind { Plain, Smooth };
    Kind kind = Kind::Plain;
    QString title;
    QString message;
    QString cancelTitle;
    // For the animated alert: 0 success, 1 failure, 2 information; -1 for a plain alert.
    int smoothType = -1;
    double cornerRadius = 0.0;
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(const AlertRequest& request) = 0;

    // Shows the alert on the main thread through the installed presenter and
    // records it. Safe to call from any thread.
    static void show(const AlertRequest& request);
    static void install(AlertPresenter* presenter);  // not owned; nullptr removes
    static std::vector<AlertRequest> recorded();
    static void clearRecord();
};

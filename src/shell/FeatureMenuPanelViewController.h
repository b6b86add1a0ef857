#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "shell/FeatureViewController.h"

// A menu panel: a column of image buttons, each opening a child screen. It
// shows a notice a failed send left (pendingMessage) each time it appears
// (unless it declines, showsPendingMessage),
// and takes over a held first-step reply of one of its codes by opening that
// reply's confirmation screen (found in the feature registry, made once and
// kept) on top.
class FeatureMenuPanelViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FeatureMenuPanelViewController(QObject* parent = nullptr);
    ~FeatureMenuPanelViewController() override;

    // Base steps; the waiting notice (when the panel shows it); the held
    // reply's confirmation screen; keepFormOnReturn NO.
    void viewWillAppear(bool animated) override;
    // Whether this panel shows pendingMessage when it appears; a panel that
    // leaves the notice to the next screen answers false.
    virtual bool showsPendingMessage() const { return true; }

    // The first-step reply codes this panel confirms.
    virtual QList<int> firstStepCodes() const { return {}; }
    // Opens the confirmation screen of a held reply `code` with its text (and
    // the code, for a screen that serves two).
    void openConfirm(int code, const QString& inputCommand);
    ViewController* confirmScreen(const QString& name) const;

    // The column of `width` x 25 buttons (grid units; the menus are 170 wide,
    // one is 169), tagged 1, 2, ... in list order, each calling btnClicked;
    // the last one is the panel's back button.
    QList<Button*> createMenuColumn(const QStringList& upNames, const QStringList& downNames,
                                    int width = 170);

private:
    QHash<QString, QPointer<ViewController>> confirms_;
};

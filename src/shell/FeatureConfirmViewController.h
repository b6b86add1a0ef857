#pragma once
#include <QString>

#include "shell/FeatureViewController.h"

// A confirmation screen: the second step of a two-step operation. Its menu
// panel hands it the held first-step reply (`inputCommand`); it parses it once
// per held reply, shows it, and sends the confirming request built from the
// parsed record. A record that was not read whole never becomes a request:
// a truncated first reply must not turn into a money-moving second one.
class FeatureConfirmViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FeatureConfirmViewController(QObject* parent = nullptr);
    ~FeatureConfirmViewController() override;

    QString inputCommand() const { return inputCommand_; }
    void setInputCommand(const QString& command) { inputCommand_ = command; }

    // Base steps; while a held reply waits (pendingCommand not ""), setData
    // and then pendingCommand = ""; keepFormOnReturn NO. Coming back from a
    // page above keeps the last parse.
    void viewWillAppear(bool animated) override;
    // Parses inputCommand, keeps the record, fills the labels; answers
    // whether the record was read whole.
    virtual bool setData() { return false; }
    bool recordReadWhole() const { return recordReadWhole_; }

    // Before the confirming send: a record not read whole shows the
    // extraction-error notice and answers false (nothing may be sent).
    bool checkRecordReadWhole();
    static QString extractionErrorText();

private:
    QString inputCommand_;
    bool recordReadWhole_ = false;
};

#pragma once
#include <QString>

#include "shell/FeatureViewController.h"
#include "shell/ShellTexts.h"

// A receipt screen: shows one archived reply, opened by the archive with the
// row's id. The reply is read again at every appearance, so a receipt
// reopened for another row shows that row.
class FeatureReceiptViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FeatureReceiptViewController(QObject* parent = nullptr);
    ~FeatureReceiptViewController() override;

    int archiveID() const { return archiveID_; }
    void setArchiveID(int id) { archiveID_ = id; }

    // Base steps, setData, keepFormOnReturn NO.
    void viewWillAppear(bool animated) override;
    // Reads the row `archiveID` through the reply's parser and fills the labels.
    virtual void setData() {}
    // The back button (tag `backButtonTag()`) closes the receipt.
    void btnClicked(Button* sender) override;
    virtual int backButtonTag() const { return 1; }

    // A record not read whole: the labels show what was read, and an alert
    // says the reply could not be read ("خطا در استخراج اطلاعات", title
    // "پیام سیستم"), with the button "برگشت" unless the area's receipts name
    // another. Answers `readWhole`.
    static bool alertUnlessReadWhole(bool readWhole, const QString& button = ShellTexts::backTitle());
    // The charge receipts say it with the app's own alert and its back button instead.
    enum class UnreadAlert { System, App };
    static bool alertUnlessReadWhole(bool readWhole, UnreadAlert kind);
    static QString extractionErrorText();

    // Every one-line label under `root` whose text is wider than its box is
    // drawn smaller, a pixel at a time down to two thirds of its own size,
    // rather than cut: a fifteen-digit amount or a long name must be read
    // whole. A label fitted before starts again from its own size.
    static void fitValues(View* root);

    // Every one-line label under `root` printed beside a caption of a receipt
    // panel's art (the caption on its right, on about its line) draws its
    // text on the caption's baseline: value and caption read as one line at
    // every screen size.
    static void alignValuesToCaptions(View* root);

    // The receive stamp: formatted date, `separator`, formatted time, Persian digits.
    static QString receiveStamp(const QString& date, const QString& time,
                                const QString& separator = QStringLiteral("-"));

private:
    int archiveID_ = 0;
};

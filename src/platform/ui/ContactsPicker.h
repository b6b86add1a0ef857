#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/PickedFileWorkers.h"
#include "platform/core/VCardReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

class ActivityIndicatorView;
class ContactsPicker;
class View;

// What the form that shows the contacts picker is told.
class ContactsPickerDelegate {
public:
    virtual ~ContactsPickerDelegate() = default;
    // The user left without choosing (the file dialog or the name list).
    virtual void peoplePickerNavigationControllerDidCancel(ContactsPicker* picker) = 0;
    // The user chose a person. The delegate dismisses the picker in both cases.
    virtual void peoplePickerNavigationControllerDidSelectPerson(ContactsPicker* picker,
                                                                 const VCard& person) = 0;
};

// The phone's contact list, on a desktop: shown as a true modal screen, it
// asks for a vCard file (the last folder is remembered), then lists the
// file's people by name when it holds more than one (a person without a name
// by their number, in Persian digits); one person is chosen at once. The
// file is read on a thread of its own while the picker shows its activity
// indicator and the window goes on painting and answering; closing the
// picker stops the read and drops whatever it found. A file over the
// reader's size cap is not read, and a file that cannot be read (a folder, a
// FIFO, a device...) or holds no person says so: a failure alert over the
// form, and the picker cancels. The list scrolls with
// the wheel; only the rows in sight exist, whatever the number of people.
// Reading stops after kMaxPeople people, so a file of millions of tiny cards
// opens as fast as an address book; an alert says the file holds more.
class ContactsPicker : public ViewController {
    Q_OBJECT
public:
    explicit ContactsPicker(QObject* parent = nullptr);
    ~ContactsPicker() override;

    void setPeoplePickerDelegate(ContactsPickerDelegate* delegate) { delegate_ = delegate; }
    ContactsPickerDelegate* peoplePickerDelegate() const { return delegate_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The people of the file read at this showing, and the name buttons
    // that show some of them now (the rows in sight).
    const QList<VCard>& people() const { return people_; }
    QList<Button*> nameButtons() const;
    Button* cancelButton() const { return cancel_; }
    // The list's scrolled-by distance in points (0 at the top).
    double scrollOffset() const;
    // While the chosen file is being read.
    bool reading() const { return reading_ != nullptr; }
    ActivityIndicatorView* activityIndicator() const;

    // Tests stand in for the file dialog (the path; "" is a cancel) and may
    // choose a person by index instead of tapping a name; without `person`
    // the list is shown for the test to tap. `whileReading`, when set, runs on
    // the reading thread before the file is read: a test holds the read there.
    struct TestHook {
        QString path;
        std::optional<int> person;
        std::function<void()> whileReading = {};
    };
    static void setTestHook(const std::optional<TestHook>& hook);
    // The person's first phone number as the forms take it, as written: ""
    // when the card has none, and also when it is longer than a phone number
    // is written (more than kMaxPhoneCharacters characters, or more than
    // kMaxPhoneDigits digits, blanks and signs not counted; nor, at all, a
    // leading "+98" or "00", no-break spaces and invisible direction
    // controls), as such a value is no number to call. It is never cut.
    static QString firstPhone(const VCard& person);
    static constexpr qsizetype kMaxPhoneCharacters = 20;
    static constexpr qsizetype kMaxPhoneDigits = 13;
    static_assert(VCardReader::kMaxValueLength > kMaxPhoneCharacters,
                  "a number the reader cut is longer than any number taken");
    // The most people listed: far more than a phone's address book holds.
    static constexpr qsizetype kMaxPeople = 50000;

private:
    // Asks for the file (the picker stays until it is chosen), then reads it.
    void chooseFile();
    void readFile(const QString& path);  // "" is a cancel
    void readDone(QList<VCard> people, VCardReader::ReadStatus status);
    // Stops waiting for a read: its result will be dropped.
    void stopReading();
    void showPeople();
    void layoutRows();
    void choose(qsizetype index);
    void cancel();

    ContactsPickerDelegate* delegate_ = nullptr;
    QList<VCard> people_;
    QPointer<View> list_;
    QPointer<Label> title_;
    QPointer<Button> cancel_;
    QPointer<ActivityIndicatorView> indicator_;
    std::shared_ptr<PickedFileWorkers::Job> reading_;  // the read under way
    QList<QPointer<Button>> rows_;
    QList<qsizetype> rowPeople_;  // the person each row shows, -1 for none
    bool asked_ = false;          // the file was asked for at this showing
};

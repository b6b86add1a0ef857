#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/core/VCardReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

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
// file's people by name when it holds more than one; one person is chosen at
// once, a file without any is a cancel. A file over the reader's size cap is
// not read: a failure alert says so and the picker cancels. The list scrolls
// with the wheel; only the rows in sight exist, whatever the number of people.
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

    // The people of the file read at this showing, and the name buttons
    // that show some of them now (the rows in sight).
    const QList<VCard>& people() const { return people_; }
    QList<Button*> nameButtons() const;
    Button* cancelButton() const { return cancel_; }
    // The list's scrolled-by distance in points (0 at the top).
    double scrollOffset() const;

    // Tests stand in for the file dialog (the path; "" is a cancel) and may
    // choose a person by index instead of tapping a name; without `person`
    // the list is shown for the test to tap.
    struct TestHook {
        QString path;
        std::optional<int> person;
    };
    static void setTestHook(const std::optional<TestHook>& hook);
    // The most people listed: far more than a phone's address book holds.
    static constexpr qsizetype kMaxPeople = 50000;
    // Where the folder of the last file chosen is kept (Settings).
    static constexpr const char* kLastFolderKey = "contactsPickerFolder";

private:
    // Asks for the file (the picker stays until it is chosen), then reads it.
    void chooseFile();
    void readFile(const QString& path);  // "" is a cancel
    void showPeople();
    void layoutRows();
    void choose(qsizetype index);
    void cancel();

    ContactsPickerDelegate* delegate_ = nullptr;
    QList<VCard> people_;
    QPointer<View> list_;
    QPointer<Label> title_;
    QPointer<Button> cancel_;
    QList<QPointer<Button>> rows_;
    QList<qsizetype> rowPeople_;  // the person each row shows, -1 for none
    bool asked_ = false;          // the file was asked for at this showing
};

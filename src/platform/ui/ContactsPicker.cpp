#include "platform/ui/ContactsPicker.h"

#include <QMetaObject>
#include <QMutex>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

#include "platform/core/AlertPresenter.h"
#include "platform/core/PickedFileWorkers.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace {

QMutex hookLock;
std::optional<ContactsPicker::TestHook> testHook;

// A file over the reader's size cap is not read; the customer is told why.
const QString kTooLargeText = QStringLiteral("حجم فایل مخاطبین بیش از حد مجاز است");
// A file of more people than the list takes shows its first ones, and says so.
const QString kMorePeopleText =
    QStringLiteral("فایل مخاطبین بیش از ۵۰۰۰۰ مخاطب دارد؛ ۵۰۰۰۰ مخاطب اول نمایش داده شده است");
static_assert(ContactsPicker::kMaxPeople == 50000, "the text above names the number");
// A file that holds no person is told, not closed without a word.
const QString kNoPeopleText = QStringLiteral("در این فایل مخاطبی پیدا نشد");
// So is one that cannot be read: a folder, a FIFO, a device, a file the
// customer may not read or that went away.
const QString kCannotReadText = QStringLiteral("فایل مخاطبین خوانده نشد");

void showAlert(int smoothType, const QString& message) {
    // An alert of the app's own messages, over whatever the window shows.
    AlertRequest request;
    request.kind = AlertRequest::Kind::Smooth;
    request.smoothType = smoothType;
    request.cornerRadius = 3.0;
    request.title = QStringLiteral("پیام سیستم");
    request.message = message;
    AlertPresenter::show(request);
}

// Latin digits as Persian ones, as every number on screen is shown (the
// app's digit helpers live above this layer).
QString persianDigits(QString text) {
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9') c = QChar(char16_t(u'\u06F0' + (c.unicode() - u'0')));
    return text;
}

constexpr double kRowHeight = 36;
constexpr double kRowGap = 6;
constexpr double kRowPitch = kRowHeight + kRowGap;

// A clipping view over a column of `count` rows of which only those in sight
// exist: the same few row widgets move and take the next people as the wheel
// turns, so a file of any number of people opens as fast as a short one.
class ScrollingView : public View {
public:
    explicit ScrollingView(const QRectF& frame) : View(frame) { setClipsToBounds(true); }
    qsizetype count = 0;
    double offset = 0;
    // Called after each move, to lay the rows out again.
    std::function<void()> scrolled;

    // Enough rows to fill the list with one cut at each edge.
    int rowsInSight() const { return int(std::ceil(frame().height() / kRowPitch)) + 1; }

    void scrollTo(double to) {
        const double room = std::max(0.0, double(count) * kRowPitch - frame().height());
        offset = std::clamp(to, 0.0, room);
        if (scrolled) scrolled();
    }

    // The rows take the wheel for the list, wherever it turns.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        return View::eventFilter(watched, event);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        scrollTo(offset - event->angleDelta().y() / 120.0 * kRowPitch);
        event->accept();
    }
};

}  // namespace

ContactsPicker::ContactsPicker(QObject* parent) : ViewController(parent) {}

ContactsPicker::~ContactsPicker() {
    stopReading();
}

void ContactsPicker::setTestHook(const std::optional<TestHook>& hook) {
    QMutexLocker locker(&hookLock);
    testHook = hook;
}

void ContactsPicker::viewDidLoad() {
    View* root = view();
    root->setBackgroundColor(QColor(0xf2, 0xf4, 0xf7));
    const double w = root->bounds().width() > 0 ? root->bounds().width() : 320;
    const double h = root->bounds().height() > 0 ? root->bounds().height() : 568;
    title_ = new Label(QRectF(16, 24, w - 32, 36));
    title_->setFont(Font::boldSystemFontOfSize(20));
    title_->setTextAlignment(1);
    title_->setText(QStringLiteral("مخاطبین"));
    root->addSubview(title_);

    auto* list = new ScrollingView(QRectF(16, 72, w - 32, h - 72 - 70));
    list_ = list;
    list->scrolled = [this] { layoutRows(); };
    root->addSubview(list);
    // The rows, made once: each shows whichever person lies at its place.
    for (int k = 0; k < list->rowsInSight(); ++k) {
        auto* b = new Button(Button::Custom, QRectF(0, k * kRowPitch, list->frame().width(), kRowHeight));
        b->setBackgroundImage(Image::named(QStringLiteral("buttonnumbers_up.png")), Button::Normal);
        b->setBackgroundImage(Image::named(QStringLiteral("buttonnumbers_down.png")), Button::Highlighted);
        b->setTitleColor(Qt::white, Button::Normal);
        b->setTitleFont(Font::boldSystemFontOfSize(16));
        b->setHidden(true);
        b->addTarget(this, [this, k](Control*) {
            if (k < rowPeople_.size() && rowPeople_.at(k) >= 0) choose(rowPeople_.at(k));
        });
        b->installEventFilter(list);
        list->addSubview(b);
        rows_.append(b);
        rowPeople_.append(-1);
    }

    cancel_ = new Button(Button::Custom, QRectF((w - 120) / 2, h - 56, 120, 36));
    cancel_->setBackgroundImage(Image::named(QStringLiteral("button_back_up.png")), Button::Normal);
    cancel_->setBackgroundImage(Image::named(QStringLiteral("button_back_down.png")), Button::Highlighted);
    cancel_->addTarget(this, [this](Control*) { cancel(); });
    root->addSubview(cancel_);

    // Over the list while the file is read.
    indicator_ = new ActivityIndicatorView(2);
    QRectF spot = indicator_->frame();
    spot.moveCenter(list->frame().center());
    indicator_->setFrame(spot);
    root->addSubview(indicator_);
}

void ContactsPicker::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Each showing starts from the file.
    stopReading();
    people_.clear();
    showPeople();
    asked_ = false;
}

void ContactsPicker::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (asked_) return;
    asked_ = true;
    // After the presentation has settled: the outcome may dismiss the picker.
    QMetaObject::invokeMethod(
        this, [this] { chooseFile(); }, Qt::QueuedConnection);
}

void ContactsPicker::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    stopReading();
}

void ContactsPicker::chooseFile() {
    std::optional<QString> hooked;
    {
        QMutexLocker locker(&hookLock);
        if (testHook) hooked = testHook->path;
    }
    if (hooked) {
        readFile(*hooked);
        return;
    }
    QPointer<ContactsPicker> self(this);
    FileDialog::openFile(view(), QStringLiteral("مخاطبین"), FileDialog::Kind::Contacts,
                         QStringLiteral("vCard (*.vcf *.vcard);;* (*)"), [self](const QString& path) {
                             if (self) self->readFile(path);
                         });
}

void ContactsPicker::readFile(const QString& path) {
    if (path.isEmpty()) {
        cancel();
        return;
    }
    stopReading();
    if (indicator_) indicator_->startAnimating();
    std::function<void()> hold;
    {
        QMutexLocker locker(&hookLock);
        if (testHook) hold = testHook->whileReading;
    }
    // Off the main thread, and off the pool the window's painting waits on:
    // a file of any content leaves the window painting and answering, the
    // picker's back button included. The read looks at its job's stop flag
    // between blocks; its answer reaches the picker only while the picker
    // still waits for it (not closed, not gone, not quitting).
    QPointer<ContactsPicker> self(this);
    reading_ = PickedFileWorkers::start([path, hold, self](const PickedFileWorkers::Job& job) {
        if (hold) hold();
        VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
        QList<VCard> people = VCardReader::readFile(path, &status, kMaxPeople, job.stopFlag());
        job.answer([self, people = std::move(people), status]() mutable {
            if (self) self->readDone(std::move(people), status);
        });
    });
}

void ContactsPicker::readDone(QList<VCard> people, VCardReader::ReadStatus status) {
    reading_.reset();
    if (indicator_) indicator_->stopAnimating();
    people_ = std::move(people);
    if (status == VCardReader::ReadStatus::TooLarge) {
        // A failure, over the form the picker returns to.
        showAlert(1, kTooLargeText);
        cancel();
        return;
    }
    if (people_.isEmpty()) {
        showAlert(1, status == VCardReader::ReadStatus::Unreadable ? kCannotReadText : kNoPeopleText);
        cancel();
        return;
    }
    std::optional<int> chosen;
    {
        QMutexLocker locker(&hookLock);
        if (testHook) chosen = testHook->person;
    }
    if (chosen) {
        choose(*chosen);
    } else if (people_.size() == 1) {
        choose(0);
    } else {
        showPeople();
        if (status == VCardReader::ReadStatus::MoreCards) showAlert(2, kMorePeopleText);
    }
}

void ContactsPicker::showPeople() {
    auto* list = static_cast<ScrollingView*>(list_.data());
    if (!list) return;
    list->count = people_.size();
    // The rows show the new list from its top.
    for (qsizetype& person : rowPeople_) person = -1;
    list->scrollTo(0);
}

void ContactsPicker::layoutRows() {
    auto* list = static_cast<ScrollingView*>(list_.data());
    if (!list) return;
    const qsizetype first = qsizetype(list->offset / kRowPitch);
    for (int k = 0; k < rows_.size(); ++k) {
        Button* b = rows_.at(k);
        if (!b) continue;
        const qsizetype index = first + k;
        if (index >= people_.size()) {
            rowPeople_[k] = -1;
            b->setHidden(true);
            continue;
        }
        if (rowPeople_.at(k) != index) {
            rowPeople_[k] = index;
            const VCard& person = people_.at(index);
            // A card without a name goes by its number, in the digits of
            // every number on screen.
            b->setTitle(
                person.name.isEmpty() ? persianDigits(VCardReader::cleanName(person.phone)) : person.name,
                Button::Normal);
        }
        QRectF f = b->frame();
        f.moveTop(double(index) * kRowPitch - list->offset);
        b->setFrame(f);
        b->setHidden(false);
    }
}

QList<Button*> ContactsPicker::nameButtons() const {
    QList<Button*> out;
    for (const QPointer<Button>& b : rows_)
        if (b && !b->isHidden()) out.append(b.data());
    return out;
}

QString ContactsPicker::firstPhone(const VCard& person) {
    // The reader keeps no more of a value than this: a number that long may
    // have been cut, and is far longer than any phone number anyway.
    if (person.phone.size() >= VCardReader::kMaxValueLength) return QString();
    // What the number is written with: no-break spaces and the invisible
    // direction controls a phone wraps a number or its groups in are not
    // counted, as the forms drop them.
    QString shown = person.phone;
    shown.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x00A0 || u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    if (shown.startsWith(QLatin1String("+98"))) shown = shown.mid(3);
    if (shown.startsWith(QLatin1String("00"))) shown = shown.mid(2);
    const qsizetype digits = std::count_if(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); });
    return shown.size() > kMaxPhoneCharacters || digits > kMaxPhoneDigits ? QString() : person.phone;
}

ActivityIndicatorView* ContactsPicker::activityIndicator() const {
    return indicator_.data();
}

double ContactsPicker::scrollOffset() const {
    auto* list = static_cast<ScrollingView*>(list_.data());
    return list ? list->offset : 0;
}

void ContactsPicker::choose(qsizetype index) {
    if (index < 0 || index >= people_.size()) {
        cancel();
        return;
    }
    const VCard person = people_.at(index);
    if (delegate_)
        delegate_->peoplePickerNavigationControllerDidSelectPerson(this, person);
    else
        dismissViewController(true);
}

void ContactsPicker::stopReading() {
    if (reading_) {
        reading_->drop();
        reading_.reset();
    }
    if (indicator_) indicator_->stopAnimating();
}

void ContactsPicker::cancel() {
    stopReading();
    if (delegate_)
        delegate_->peoplePickerNavigationControllerDidCancel(this);
    else
        dismissViewController(true);
}

#include "platform/ui/ContactsPicker.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QWheelEvent>

#include "platform/core/AlertPresenter.h"
#include "platform/core/Settings.h"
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

constexpr double kRowHeight = 36;
constexpr double kRowGap = 6;

// A clipping view whose one subview (the content) moves with the wheel.
class ScrollingView : public View {
public:
    explicit ScrollingView(const QRectF& frame) : View(frame) { setClipsToBounds(true); }
    View* content = nullptr;
    double offset = 0;

    void scrollBy(double dy) {
        if (!content) return;
        const double room = std::max(0.0, content->frame().height() - frame().height());
        offset = std::clamp(offset + dy, 0.0, room);
        QRectF f = content->frame();
        f.moveTop(-offset);
        content->setFrame(f);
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
        scrollBy(-event->angleDelta().y() / 120.0 * (kRowHeight + kRowGap));
        event->accept();
    }
};

}  // namespace

ContactsPicker::ContactsPicker(QObject* parent) : ViewController(parent) {}

ContactsPicker::~ContactsPicker() = default;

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
    content_ = new View(QRectF(0, 0, w - 32, 0));
    list->addSubview(content_);
    list->content = content_;
    root->addSubview(list);

    cancel_ = new Button(Button::Custom, QRectF((w - 120) / 2, h - 56, 120, 36));
    cancel_->setBackgroundImage(Image::named(QStringLiteral("button_back_up.png")), Button::Normal);
    cancel_->setBackgroundImage(Image::named(QStringLiteral("button_back_down.png")), Button::Highlighted);
    cancel_->addTarget(this, [this](Control*) { cancel(); });
    root->addSubview(cancel_);
}

void ContactsPicker::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Each showing starts from the file.
    for (const QPointer<Button>& b : names_)
        if (b) b->dispose();
    names_.clear();
    people_.clear();
    if (auto* list = static_cast<ScrollingView*>(list_.data())) {
        list->offset = 0;
        if (content_) content_->setFrame(QRectF(0, 0, list->frame().width(), 0));
    }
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
    const QString folder = Settings::value(QString::fromLatin1(kLastFolderKey), QString());
    QPointer<ContactsPicker> self(this);
    FileDialog::openFile(view(), QStringLiteral("مخاطبین"), folder,
                         QStringLiteral("vCard (*.vcf *.vcard);;* (*)"), [self](const QString& path) {
                             if (!self) return;
                             if (!path.isEmpty())
                                 Settings::setValue(QString::fromLatin1(kLastFolderKey),
                                                    QFileInfo(path).absolutePath());
                             self->readFile(path);
                         });
}

void ContactsPicker::readFile(const QString& path) {
    if (path.isEmpty()) {
        cancel();
        return;
    }
    VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
    people_ = VCardReader::readFile(path, &status);
    if (status == VCardReader::ReadStatus::TooLarge) {
        // The failure alert of the app's own messages, over the form the
        // picker returns to.
        AlertRequest request;
        request.kind = AlertRequest::Kind::Smooth;
        request.smoothType = 1;
        request.cornerRadius = 3.0;
        request.title = QStringLiteral("پیام سیستم");
        request.message = kTooLargeText;
        AlertPresenter::show(request);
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
    } else if (people_.isEmpty()) {
        cancel();
    } else if (people_.size() == 1) {
        choose(0);
    } else {
        showPeople();
    }
}

void ContactsPicker::showPeople() {
    if (!content_ || !list_) return;
    const double width = list_->frame().width();
    for (int i = 0; i < people_.size(); ++i) {
        auto* b = new Button(Button::Custom, QRectF(0, i * (kRowHeight + kRowGap), width, kRowHeight));
        b->setBackgroundImage(Image::named(QStringLiteral("buttonnumbers_up.png")), Button::Normal);
        b->setBackgroundImage(Image::named(QStringLiteral("buttonnumbers_down.png")), Button::Highlighted);
        const VCard& person = people_.at(i);
        b->setTitle(person.name.isEmpty() ? person.phones.value(0) : person.name, Button::Normal);
        b->setTitleColor(Qt::white, Button::Normal);
        b->setTitleFont(Font::boldSystemFontOfSize(16));
        b->addTarget(this, [this, i](Control*) { choose(i); });
        b->installEventFilter(list_);
        content_->addSubview(b);
        names_.append(b);
    }
    content_->setFrame(QRectF(0, 0, width, people_.size() * (kRowHeight + kRowGap)));
}

QList<Button*> ContactsPicker::nameButtons() const {
    QList<Button*> out;
    for (const QPointer<Button>& b : names_)
        if (b) out.append(b.data());
    return out;
}

double ContactsPicker::scrollOffset() const {
    auto* list = static_cast<ScrollingView*>(list_.data());
    return list ? list->offset : 0;
}

void ContactsPicker::choose(int index) {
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

void ContactsPicker::cancel() {
    if (delegate_)
        delegate_->peoplePickerNavigationControllerDidCancel(this);
    else
        dismissViewController(true);
}

#include "platform/ui/FileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>
#include <memory>
#include <utility>

#include "platform/core/Settings.h"

namespace FileDialog {

namespace {

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Where the desktop keeps files of the kind, where that folder exists; else
// the home.
QString firstFolder(Kind kind) {
    const QList<QStandardPaths::StandardLocation> places =
        kind == Kind::Pictures ? QList{QStandardPaths::PicturesLocation}
                               : QList{QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation};
    for (const QStandardPaths::StandardLocation place : places)
        if (const QString folder = QStandardPaths::writableLocation(place); isFolder(folder)) return folder;
    return QDir::homePath();
}

QString startingFolder(Kind kind) {
    const QString last = Settings::value(folderKey(kind), QString());
    return isFolder(last) ? last : firstFolder(kind);
}

// A text written left to right, as one run inside the right-to-left dialog:
// a left-to-right isolate, so that "2.10 MiB" is not drawn "MiB 2.10" nor a
// file name's dot and suffix moved to its other end. A Persian file name
// too: its words read right to left within the run, its suffix at its end
// (`قبض آب.jpg`), as the name field and the path show it, since a name is
// the last part of a path.
QString leftToRight(const QString& text) {
    return text.isEmpty() ? text : QChar(0x2066) + text + QChar(0x2069);
}

// The file list's columns of QFileSystemModel.
enum Column { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// Draws the file list's names, sizes and dates left to right, each where
// the right-to-left list puts it, and the date as short as the desktop's
// file managers write it: the time for today, else the day. Only what is
// drawn changes: the model's texts, which the dialog copies into its file
// name field, stay as they are. A name cut to fit its column reads whole,
// written the same way, in a tip over it.
class LeftToRightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return leftToRight(QStyledItemDelegate::displayText(value, locale));
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event && view && event->type() == QEvent::ToolTip && index.column() == NameColumn &&
            sizeHint(option, index).width() > option.rect.width()) {
            QToolTip::showText(event->globalPos(), displayText(index.data(), view->locale()), view,
                               option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != DateColumn) return;
        if (const auto* files = qobject_cast<const QFileSystemModel*>(index.model())) {
            const QDateTime when = files->lastModified(index);
            if (when.isValid())
                option->text = leftToRight(when.date() == QDate::currentDate()
                                               ? when.toString(QStringLiteral("HH:mm"))
                                               : when.toString(QStringLiteral("yyyy-MM-dd")));
        }
    }
};

// The path as it fits `room` pixels: whole, else its last folders whole
// after "…/" (as many as fit, the folder's own name at least); a name too
// long for the field alone is cut in its middle, its start and end kept.
QString fittedPath(const QString& path, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(path) <= room) return path;
    const QString ellipsis = QStringLiteral("…/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return metrics.elidedText(path, Qt::ElideMiddle, room);
    QString fitted = ellipsis + parts.last();
    for (qsizetype from = parts.size() - 2; from >= 0; --from) {
        const QString longer = ellipsis + parts.mid(from).join(QLatin1Char('/'));
        if (metrics.horizontalAdvance(longer) > room) break;
        fitted = longer;
    }
    if (metrics.horizontalAdvance(fitted) <= room) return fitted;
    if (metrics.horizontalAdvance(parts.last()) <= room) return parts.last();
    return metrics.elidedText(parts.last(), Qt::ElideMiddle, room);
}

// Draws the folder field's path left to right (a painter draws its text in
// the app's direction, right to left, whatever the field's own), and where
// it is too long cut at whole folders from its start, so that the folder's
// own name stays.
class LeftToRightPath : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        const auto* field = qobject_cast<const QComboBox*>(widget);
        if (element != CE_ComboBoxLabel || !box || !field) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionComboBox label(*box);
        const QRect text = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
        const int room = text.width() - (box->currentIcon.isNull() ? 0 : box->iconSize.width() + 4) - 4;
        label.currentText = leftToRight(fittedPath(field->currentText(), box->fontMetrics, room));
        QProxyStyle::drawControl(element, &label, painter, widget);
    }
};

// The file name field, where the dialog opens with the focus, and Qt's
// completion list under it. Backspace in the empty field goes up one
// folder, as it does in the list. Enter closes the list: the field takes
// the key (a folder's path opens that folder and empties the field, a
// file's picks it), and Qt leaves the list open otherwise, over an empty
// field. A list that opens over an empty field (Qt opens it again once a
// folder is listed) is closed as it opens: it offers what nobody typed.
class NameField : public QObject {
public:
    NameField(QLineEdit* name, QAbstractButton* up) : QObject(name), name_(name), up_(up) {
        name->installEventFilter(this);
        if (QCompleter* completer = name->completer(); completer && completer->popup()) {
            list_ = completer->popup();
            // A window of its own, it takes the app's direction: its rows
            // would draw a Persian name right to left, its suffix at its
            // left end. Left to right as the field it completes, every name
            // reads as the field and the dialog's list show it; one too long
            // for the field's width is cut in its middle, as the list cuts
            // it, so that its suffix stays.
            list_->setLayoutDirection(Qt::LeftToRight);
            completer->popup()->setTextElideMode(Qt::ElideMiddle);
            list_->installEventFilter(this);
            // Enter reaches the field through the list while it is open,
            // past the field's own event filters.
            connect(name, &QLineEdit::returnPressed, this, [this] {
                if (list_) list_->hide();
            });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == name_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier &&
                name_->text().isEmpty() && up_ && up_->isEnabled()) {
                up_->click();
                return true;
            }
        }
        if (watched == list_ && event->type() == QEvent::Show && name_->text().isEmpty()) {
            QPointer<QWidget> list(list_);
            QMetaObject::invokeMethod(
                this,
                [this, list] {
                    if (list && name_->text().isEmpty()) list->hide();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* name_;
    QPointer<QAbstractButton> up_;
    QPointer<QWidget> list_;
};

// Lays the dialog out for the app's narrow portrait window: as large as the
// window; no side panel of places, no buttons for a new folder or
// another view of the list (the folder field, back, forward and up lead
// everywhere) and no label before the folder field (its folder icon says
// what it is), so that the folder field has room for the folder's name and
// some of its path; the list
// without its type column (the name's suffix tells it), the size and date
// as wide as their texts and the name taking the rest; the kinds of file
// offered by their names alone ("Images", not every pattern); the folder
// field and the file name field left to right.
void fitToWindow(QFileDialog* dialog, QWidget* window) {
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    for (const char* name :
         {"sidebar", "newFolderButton", "listModeButton", "detailModeButton", "lookInLabel"})
        if (QWidget* part = dialog->findChild<QWidget*>(QString::fromLatin1(name))) part->hide();
    if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        tree->setItemDelegate(new LeftToRightItems(tree));
        tree->setTextElideMode(Qt::ElideMiddle);
        QHeaderView* header = tree->header();
        header->setSectionHidden(TypeColumn, true);
        header->setStretchLastSection(false);
        header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        header->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(DateColumn, QHeaderView::ResizeToContents);
    }
    if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->setItemDelegate(new LeftToRightItems(list));
    if (auto* folder = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        folder->setLayoutDirection(Qt::LeftToRight);
        folder->setSizePolicy(QSizePolicy::Expanding, folder->sizePolicy().verticalPolicy());
        // Its row (the field and its buttons) takes the label's column too.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
            for (int i = 0; i < grid->count(); ++i) {
                QLayout* row = grid->itemAt(i)->layout();
                if (!row || row->indexOf(folder) < 0) continue;
                int at = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &at, &column, &rows, &columns);
                grid->addItem(grid->takeAt(i), at, 0, rows, grid->columnCount());
                break;
            }
        }
        auto* style = new LeftToRightPath();
        style->setParent(folder);
        folder->setStyle(style);
    }
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setLayoutDirection(Qt::LeftToRight);
        // The layout's direction is not the text's: Qt's line edit takes that
        // from the text's first letter, and would draw a Persian name right
        // to left, its suffix at its left end. The direction key fixes it
        // left to right for every text the field will hold, as the list and
        // the path draw a name.
        QKeyEvent leftToRightText(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &leftToRightText);
        new NameField(name, dialog->findChild<QAbstractButton*>(QStringLiteral("toParentButton")));
    }
    // As wide as its longest kind's name: the width Qt gives it otherwise
    // is that of the patterns it no longer shows.
    if (auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        kinds->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        kinds->setMinimumWidth(kinds->sizeHint().width());
    }
    if (window) dialog->resize(window->size());
}

}  // namespace

QString folderKey(Kind kind) {
    return kind == Kind::Pictures ? QStringLiteral("billReaderFolder")
                                  : QStringLiteral("contactsPickerFolder");
}

void forgetFolders() {
    for (const Kind kind : {Kind::Pictures, Kind::Contacts}) Settings::setValue(folderKey(kind), QString());
}

bool loadQtTranslation() {
    static const bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fa"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    return loaded;
}

void openFile(QWidget* over, const QString& title, Kind kind, const QString& filter,
              std::function<void(const QString& path)> done) {
    loadQtTranslation();
    QWidget* window = over ? over->window() : nullptr;
    // Qt's own dialog, not the desktop's: that one would speak the desktop's
    // language, left to right.
    auto* dialog = new QFileDialog(window, title, startingFolder(kind), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitToWindow(dialog, window);
    QPointer<QWidget> guard(over);
    // The answer is given once the dialog has closed (hidden, not yet
    // deleted): what the screen does with it, up to closing itself, never
    // happens under an open dialog.
    auto chosen = std::make_shared<QString>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen](const QString& path) { *chosen = path; });
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QDialog::finished, dialog, [guard, chosen, answered, done, kind](int result) {
        if (std::exchange(*answered, true)) return;
        const QString path = result == QDialog::Accepted ? *chosen : QString();
        if (!path.isEmpty()) Settings::setValue(folderKey(kind), QFileInfo(path).absolutePath());
        if (guard && done) done(path);
    });
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->show();
}

}  // namespace FileDialog

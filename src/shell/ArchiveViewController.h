#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "messaging/CommonResponseDTO.h"
#include "platform/ui/AlertView.h"
#include "shell/BaseViewController.h"

class Button;
class TNCheckBoxGroup;
class View;

// The message archive: the archived replies, newest first, as two pages of at
// most 20 image buttons (ten a column), read and unread replies with their own
// images. Items can be ticked (one by one or all at once) and deleted after a
// confirmation. A tapped reply opens its receipt screen, found in the feature
// registry by its reply code, with the archive id, or a notice page for the
// replies that carry only a notice; either marks it read.
class ArchiveViewController : public BaseViewController, public AlertViewDelegate {
    Q_OBJECT
public:
    // Page 1.
    explicit ArchiveViewController(QObject* parent = nullptr);
    ~ArchiveViewController() override;
    // A page starting at row `index` (page 2: 20), owned by the stack once pushed.
    static ArchiveViewController* initWidthIndex(int index);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int startIndex() const { return startIndex_; }
    const CommonResponseDTO& commonResponseDTO() const { return commonResponseDTO_; }

    // ---- Building the page --------------------------------------------------------
    void loadMessages();
    // The two columns of items and their check boxes; `count` rows fill slots.
    void createHorizontalButtons(int count);
    // Back (and next on a full page 1), delete, and the tick-all box.
    void createVerticalButtons();
    void clearSubViews();
    void addSubView(View* view);
    QList<View*> subViews() const;

    // The rows and image names of the page being shown.
    QList<QStringList> rows() const { return rows_; }
    QStringList imageNames() const { return imageNames_; }

    TNCheckBoxGroup* rightCheckGroup() const;
    TNCheckBoxGroup* leftCheckGroup() const;
    TNCheckBoxGroup* singleCheckGroup() const;
    Button* backButton() const;
    Button* nextButton() const;
    Button* removeButton() const;
    // The item buttons of the page, right column (slots 0-9) then left (10-19).
    QList<Button*> itemButtons() const;

    // ---- Actions --------------------------------------------------------------------
    // The back button, or an item: its receipt or notice.
    void btnClicked(Button* sender);
    // An unread reply: the button shows `imageName` and the row is marked read.
    void setReadButton(const QString& imageName, Button* sender, int ID);
    void nextClicked();
    void removeClicked();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;
    void receiveChangeNotification();
    // The receipt screen this page keeps for a registry entry; nullptr until first opened.
    ViewController* receiptScreen(const QString& name) const;

    // The back button's tag: no archive id is negative, and 0 and -1 are
    // taken by empty slots and the header.
    static constexpr int kBackButtonTag = -100;
    static constexpr int kPageSize = 20;
    // The notice of a reply that carries only a notice ("" for other codes),
    // with its receive time line where the reply has one.
    static QString noticeText(const CommonResponseDTO& reply);

private:
    void openReceipt(int replyCode, Button* sender, int ID);

    int startIndex_ = 0;
    CommonResponseDTO commonResponseDTO_;
    QList<QPointer<View>> subViews_;
    QList<QStringList> rows_;
    QStringList imageNames_;
    QList<QPointer<Button>> itemButtons_;
    QPointer<TNCheckBoxGroup> rightCheckGroup_;
    QPointer<TNCheckBoxGroup> leftCheckGroup_;
    QPointer<TNCheckBoxGroup> singleCheckGroup_;
    QPointer<Button> btnBack_;
    QPointer<Button> btnNext_;
    QPointer<Button> btnRemove_;
    QHash<QString, QPointer<ViewController>> receipts_;
};

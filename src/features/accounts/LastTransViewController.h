#pragma once
#include <QList>
#include <QPointer>

#include "replies/LastTransDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Button;
class Label;
class View;

// The last-transactions receipt (replies 49 and 5): the account, its balance
// and when the reply arrived, then up to four transactions on page 1; when
// the reply holds more, the next button opens page 2 with the fifth to the
// tenth. Page 2 is a new screen at every tap, owned by the navigation stack.
class LastTransViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit LastTransViewController(QObject* parent = nullptr);
    ~LastTransViewController() override;
    // A page of its own (page 2), owned by the stack once pushed.
    static LastTransViewController* initWidthIndex(int page);

    int pageNO() const { return pageNO_; }
    void setPageNO(int page) { pageNO_ = page; }
    const LastTransDTO& lastTransDTO() const { return lastTransDTO_; }

    void viewDidLoad() override;
    // Base steps, loadMessages, keepFormOnReturn NO.
    void viewWillAppear(bool animated) override;
    // Reads the row, rebuilds the labels and buttons, fills them.
    void loadMessages();
    void clearSubViews();
    void createLabel();
    void createButtons();
    // Fills the header (page 1) and the rows of this page from the record.
    void setData() override;
    void nextClicked();
    int backButtonTag() const override { return 100; }

    // Transactions on page 1 at most, and rows laid out on a page.
    static constexpr int kFirstPageRows = 4;
    static constexpr int kRowsLaidOut = 6;
    Label* lblAccountType() const;
    Label* lblAccountNumber() const;
    Label* lblAccountBalance() const;
    Label* lblReceiveDateTime() const;
    QList<Label*> lblLastTransferBalance() const;
    QList<Label*> lblActionDateTime() const;
    Button* btnBack() const;
    Button* btnNext() const;
    QList<View*> subViews() const;

private:
    Label* addLabel(int top, int fontSize, const QColor& color, qint64 alignment);
    void fillRow(int row, int transaction);

    int pageNO_ = 1;
    LastTransDTO lastTransDTO_;
    QList<QPointer<View>> subViews_;
    QPointer<Label> lblAccountType_, lblAccountNumber_, lblAccountBalance_, lblReceiveDateTime_;
    QList<QPointer<Label>> lblLastTransferBalance_, lblActionDateTime_;
    QPointer<Button> btnBack_, btnNext_;
};

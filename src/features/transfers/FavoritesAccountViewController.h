#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/ui/AlertView.h"
#include "shell/FeatureViewController.h"

class Button;
class View;

// The favourites picker: the saved favourites of one kind (1 accounts,
// 2 cards, 3 IBANs; 4 the secondary accounts of card `pan`). Selectable, a tap
// hands the entry back to the form that opened it; otherwise (management) a
// tap asks whether to delete it. The list is read again at every showing and
// scrolls above the fixed back button.
class FavoritesAccountViewController : public FeatureViewController, public AlertViewDelegate {
    Q_OBJECT
public:
    explicit FavoritesAccountViewController(QObject* parent = nullptr);
    ~FavoritesAccountViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    QString pan() const { return pan_; }
    void setPan(const QString& pan) { pan_ = pan; }

    // The pick: the number as shown (Persian digits) and the favourite's name.
    QString number() const { return number_; }
    void setNumber(const QString& number) { number_ = number; }
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    bool backFromFavoritesAccount() const { return backFromFavoritesAccount_; }
    void setBackFromFavoritesAccount(bool value) { backFromFavoritesAccount_ = value; }

    // [number, name] pairs (kinds 1-3) or [number] (kind 4) of this showing.
    QList<QStringList> favoritesAccountArray() const { return favoritesAccountArray_; }
    QList<Button*> numberButtons() const;
    AlertView* deleteAlert() const { return alert_.data(); }

    void clearSubViews();
    void createButtons();

    static QString helpText(int type);
    static QString separatorImage(int type);

    // The scrolling area of the list.
    View* listView() const { return listView_; }
    double scrollOffset() const { return scrollOffset_; }
    double maximumScrollOffset() const;
    void setScrollOffset(double offset);

private:
    void addListView(View* v);
    int type_ = 1;
    bool selectable_ = true;
    QString pan_;
    QString number_;
    QString name_;
    bool backFromFavoritesAccount_ = false;
    bool backDelete_ = false;
    QList<QStringList> favoritesAccountArray_;
    QList<QPointer<View>> subViews_;
    QList<QPointer<Button>> buttons_;
    QPointer<AlertView> alert_;
    View* listView_ = nullptr;
    View* listContent_ = nullptr;
    double scrollOffset_ = 0;
};

#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class LoanScrollView;

// The loan picker: the favourite loans (kind 1) or the loans the bank sent
// last (kind 2), one button per contract number, in a scrolling band above
// the back button. A tap hands the number back to the form that opened it.
class FacilityViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FacilityViewController(QObject* parent = nullptr);
    ~FacilityViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;

    int facilityType() const { return facilityType_; }
    void setFacilityType(int type) { facilityType_ = type; }
    // The picked number in Latin digits; the opener reads it and empties it.
    QString facilityNo() const { return facilityNo_; }
    void setFacilityNo(const QString& number) { facilityNo_ = number; }
    bool backFromFacilityList() const { return backFromFacilityList_; }
    void setBackFromFacilityList(bool value) { backFromFacilityList_ = value; }

    QList<Button*> numberButtons() const;
    LoanScrollView* listView() const { return listView_; }

    // A form's opener: the list of `kind` empty → isFacilityNULL YES and the
    // kind's notice; else the form's picker (made once, kept in `kept`) for
    // that kind, pushed.
    static void open(FeatureViewController* form, QPointer<FacilityViewController>& kept, int kind,
                     bool* isFacilityNULL);
    static QString emptyNotice(int kind);

private:
    void createBackButton();
    void clearSubViews();
    void createFacilitiesButtons();

    int facilityType_ = 1;
    QString facilityNo_;
    bool backFromFacilityList_ = false;
    QList<QPointer<Button>> buttons_;
    LoanScrollView* listView_ = nullptr;
};

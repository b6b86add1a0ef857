#pragma once
#include <QList>

#include "shell/FeatureViewController.h"

// The favourite loans editor: five fields showing the stored favourites;
// saving replaces them by the filled fields, in order.
class FavoritesFacilitiesViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit FavoritesFacilitiesViewController(QObject* parent = nullptr);
    ~FavoritesFacilitiesViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void setaData();
    void saveData();

    QList<TextField*> txtField() const { return txtField_; }

private:
    QList<TextField*> txtField_;
};

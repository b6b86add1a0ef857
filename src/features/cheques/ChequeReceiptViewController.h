#pragma once
#include "features/cheques/ChequePanel.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// What the cheque receipts share: a dark captioned panel, white values in the
// well of each caption, one back button (tag 1), and the formats of their
// values.
class ChequeReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit ChequeReceiptViewController(QObject* parent = nullptr);
    ~ChequeReceiptViewController() override;

    // Without leading zeros, Persian digits.
    static QString noZeros(const QString& digits);
    // Grouped by ",", Persian digits.
    static QString money(const QString& digits);
    // A yyMMdd date as "۱۴yy/MM/dd" in Persian digits. A date that lost its
    // leading zeros on the way (1400 to 1409) gets them back first; "" stays "".
    static QString date(const QString& digits);
    // The serial as its first six digits, "/", its last two; a short serial as it is.
    static QString serialWithSlash(const QString& serial);
    // "دارد" for a flag other than 0, else "ندارد".
    static QString permission(int flag);

protected:
    void addPanel(int width, int height, const QString& imageName, double paddingTop = 0);
    // A white value in the well of the caption at `captionY`.
    Label* addRow(int captionY, qint64 alignment = 0);
    // A white value in part of a well: from `offset` grid units, `width` wide.
    Label* addRowPart(int captionY, int offset, int width, qint64 alignment = 0);
    void addBackButton(int captionY);
    const ChequePanel& panel() const { return panel_; }

private:
    ChequePanel panel_;
};

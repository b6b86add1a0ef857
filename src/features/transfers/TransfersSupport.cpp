/*
 * Formats IBANs for the transfer screens. It splits 24 digits into seven display groups, takes the
 * bank-code characters, lays out a row of seven frame labels and fills that row, optionally with
 * "IR" before the first group.
 */
#include "features/transfers/TransfersSupport.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/FeatureViewController.h"
#include "util/Utility.h"

namespace TransfersSupport {

QStringList ibanGroups(const QString& iban) {
    // The widths sum to 24, so pos ends at 24 and every mid stays inside a whole IBAN.
    static const int kWidths[] = {2, 4, 4, 4, 4, 4, 2};
    QStringList groups;
    const QString digits = Utility::englishToPersianDigit(iban);
    // Input of any other length still yields seven groups, all empty, so callers can index by
    // label without checking.
    const bool whole = digits.size() == 24 && Utility::isDigits(digits);
    int pos = 0;
    for (int w : kWidths) {
        groups.append(whole ? digits.mid(pos, w) : QString());
        pos += w;
    }
    return groups;
}

QString bankCodeChars(const QString& iban) {
    return Utility::persianToEnglishDigit(iban).mid(2, 3);
}

void showAsWell(View* field) {
    if (!field) return;
    field->setBackgroundColor(QColor(0xe3, 0xea, 0xf3));
    field->setCornerRadius(4);
}

QList<Label*> ibanRow(FeatureViewController* screen, int top) {
    QList<Label*> row;
    int x = 14;
    for (int i = 0; i < 7; ++i) {
        // The two outer labels are 17 wide and the five inner ones 28, each followed by a gap of
        // 2. Label x runs 14, 33, 63, 93, 123, 153, 183, and the row ends at 200.
        const int w = (i == 0 || i == 6) ? 17 : 28;
        row.append(screen->createFrameLabel(x, top, w, 16, 13, Qt::white, 1));
        x += w + 2;
    }
    return row;
}

void showIban(const QList<Label*>& row, const QString& iban, bool country) {
    const QStringList groups = ibanGroups(iban);
    for (int i = 0; i < row.size(); ++i) {
        const QString g = groups.value(i);
        // groups.value gives an empty string past the list's end. "IR" is added only to a
        // non-empty first group, so an invalid IBAN leaves the whole row blank.
        row.at(i)->setText(country && i == 0 && !g.isEmpty() ? QStringLiteral("IR") + g : g);
    }
}

}  // namespace TransfersSupport

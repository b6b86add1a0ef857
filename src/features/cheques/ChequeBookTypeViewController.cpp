/*
 * Offers the chequebook types from chequeTypes_ as a column of buttons. Each two-digit code
 * becomes a button titled by the DAO's name for it. The buttons are rebuilt on every appearance,
 * and the back button made once in viewDidLoad stays. A press records the choice in name_ and
 * code_ unless its tag is 0, then sets backFromChequeBookType_ and goes back.
 */
#include "features/cheques/ChequeBookTypeViewController.h"

#include <algorithm>

#include "features/cheques/ChequeTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "replies/ChequeBookConfirmDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChequeBookTypeViewController::ChequeBookTypeViewController(QObject* parent) : FeatureViewController(parent) {}

ChequeBookTypeViewController::~ChequeBookTypeViewController() = default;

void ChequeBookTypeViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    // The back button is made once and never put in subViews_, so clearSubViews never removes it.
    Button* back =
        ImageUtil::createVerticalButtons(79, 270, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
}

void ChequeBookTypeViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // The buttons of the last appearance are disposed before new ones are built, so the column
    // follows the current chequeTypes_.
    clearSubViews();
    createTypeButtons();
    setStrHelpMessage(ChequeTexts::chequeBookTypeHelp());
    // This is reset on every appearance. Only btnClicked sets it again.
    backFromChequeBookType_ = false;
    Globals::setKeepFormOnReturn(false);
}

void ChequeBookTypeViewController::clearSubViews() {
    // Buttons that have already been destroyed show up as null QPointers and are skipped.
    for (const QPointer<Button>& b : subViews_)
        if (b) b->dispose();
    subViews_.clear();
}

QString ChequeBookTypeViewController::titleForCode(int code) {
    const QString name = ChequeBookConfirmDAO::getChequeBookDescByCode(code);
    // A code with no name shows its own number in Persian digits. Code 0 with no name keeps the
    // empty title.
    if (!name.isEmpty() || code == 0) return name;
    return Utility::englishToPersianDigit(QString::number(code));
}

void ChequeBookTypeViewController::createTypeButtons() {
    // Whole two-digit codes only: a last odd character is no code.
    // The rows keep above the back button: a list longer than the column
    // holds at full size closes its rows up, all alike.
    constexpr int kTop = 50, kStep = 22, kHeight = 20, kBottom = 268;
    const int rows = int(chequeTypes_.size() / 2);
    // The column spans 268 - 50 + 22 - 20 = 220. For 5 rows, 220/5 = 44, which is capped at 22, so
    // the height is 20. For 20 rows the step is 11 and the height is 11 - 2 = 9, so the last row
    // ends at 50 + 11·19 + 9 = 268. With no rows, the fixed step avoids a division by zero.
    const int step = rows > 0 ? std::min(kStep, (kBottom - kTop + kStep - kHeight) / rows) : kStep;
    const int height = std::min(kHeight, step - (kStep - kHeight));
    // For a 5-character string the buttons come from offsets 0 and 2. At offset 4 the loop stops,
    // because 6 > 5.
    for (int i = 0, k = 0; i + 2 <= chequeTypes_.size(); i += 2, ++k) {
        const int code = Utility::stringToInt(chequeTypes_.mid(i, 2));
        Button* b = ImageUtil::createButton(40, kTop + step * k, 165, height, QStringLiteral("buttonnumbers_up.png"),
                                            QStringLiteral("buttonnumbers_down.png"));
        b->setTitle(titleForCode(code), 0);
        b->setTitleColor(QColor(Qt::white), 0);
        // The tag is the code itself, so a code of 0 acts like the back button when pressed.
        b->setTag(code);
        b->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(b);
        subViews_.append(b);
    }
}

QList<Button*> ChequeBookTypeViewController::typeButtons() const {
    QList<Button*> out;
    for (const QPointer<Button>& b : subViews_)
        if (b) out.append(b.data());
    return out;
}

void ChequeBookTypeViewController::btnClicked(Button* sender) {
    if (!sender) return;
    // Tag 0 leaves name_ and code_ as they were. backFromChequeBookType_ is still set before going
    // back.
    if (sender->tag() != 0) {
        // The stored name is the button's title, which may be the Persian-digit fallback and not a
        // DAO name.
        name_ = sender->titleForState(0);
        code_ = sender->tag();
    }
    backFromChequeBookType_ = true;
    back();
}

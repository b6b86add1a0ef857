/*
 * Holds what the cheque forms share. It places rows over a centred panel, keeps every created
 * field in fields_ tagged 100 plus its index, and keeps account rows whose tag is the picked
 * account type or -1. Edits to cheque fields go first to ChequeEntry's rules and only then to the
 * base filter. On showing again, a form takes a pick from the account picker, keeps its input when
 * a flag asks, or empties itself.
 */
#include "features/cheques/ChequeFormViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChequeFormViewController::ChequeFormViewController(QObject* parent) : FeatureViewController(parent) {}

ChequeFormViewController::~ChequeFormViewController() = default;

void ChequeFormViewController::addPanel(int width, int height, const QString& imageName, double paddingTop) {
    // Every later row position reads panel_, so this must run before any add call.
    panel_ = ChequePanel::add(view(), width, height, imageName, paddingTop);
}

TextField* ChequeFormViewController::addRowField(int captionY) {
    // A 2-point inset on each side of the well. With two fields already added, this one is tagged
    // 102.
    TextField* field = createDigitField(wellLeft() + 2, rowTop(captionY), wellWidth() - 4, 22);
    field->setTag(int(fields_.size()) + 100);
    fields_.append(field);
    return field;
}

void ChequeFormViewController::addSerialRow(int captionY) {
    const int secWidth = 30;
    // With a well 150 wide, the first part spans 110 points from +2. The second starts 6 points
    // later at +118 and ends at +148, keeping the same 2-point right margin.
    const int firstWidth = wellWidth() - secWidth - 10;
    entry_.serialFirstPart = createDigitField(wellLeft() + 2, rowTop(captionY), firstWidth, 22);
    entry_.serialSecPart = createDigitField(wellLeft() + 2 + firstWidth + 6, rowTop(captionY), secWidth, 22);
    for (TextField* field : {entry_.serialFirstPart, entry_.serialSecPart}) {
        field->setTag(int(fields_.size()) + 100);
        fields_.append(field);
    }
}

Label* ChequeFormViewController::addAccountRow(int captionY, int pickerTag) {
    // The picker button sits at the well's left. The label starts 24 points in and ends 2 points
    // before the well's right edge.
    createPickerButton(wellLeft() + 2, rowTop(captionY) + 2, pickerTag);
    Label* row =
        createFrameLabel(wellLeft() + 24, rowTop(captionY), wellWidth() - 26, 22, 17, QColor(Qt::black), 0);
    // -1 means no account picked. rowAccountType turns any tag below 1 into 0.
    row->setTag(-1);
    accountRows_.append(row);
    return row;
}

Label* ChequeFormViewController::addValueRow(int captionY, qint64 alignment, bool wide) {
    // A wide row spans the whole panel less 6 points each side, rather than only the well.
    if (wide)
        return createFrameLabel(panel_.left + 6, rowTop(captionY), panel_.width - 12, 20, 17,
                                QColor(Qt::black), alignment);
    return createFrameLabel(wellLeft() + 2, rowTop(captionY), wellWidth() - 4, 20, 17, QColor(Qt::black),
                            alignment);
}

void ChequeFormViewController::addBackSendRow(int captionY, int backTag, int sendTag) {
    createBackSendRow(ChequePanel::kButtonRowLeft, rowTop(captionY), backTag, sendTag);
}

bool ChequeFormViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                             const QString& replacement) {
    // For its own fields ChequeEntry's answer is final. Every other field falls through to the
    // base filter.
    if (const std::optional<bool> answer = entry_.shouldChange(this, field, range, replacement))
        return *answer;
    return FeatureViewController::shouldChangeCharactersInRange(field, range, replacement);
}

void ChequeFormViewController::dismissKeyboard() {
    for (TextField* field : fields_) field->resignFirstResponder();
}

void ChequeFormViewController::makeNull() {
    // Only account rows and fields created through this class are emptied. Other views of a
    // subclass are not touched.
    for (Label* row : accountRows_) emptyRow(row);
    for (TextField* field : fields_) field->setText(QString());
}

void ChequeFormViewController::emptyUnlessKept() {
    // Input survives if either flag is set. Both flags are cleared afterwards either way, so input
    // is kept only once.
    if (!Globals::keepFormOnReturn() && !ValidationError()) makeNull();
    setValidationError(false);
    Globals::setKeepFormOnReturn(false);
}

void ChequeFormViewController::takeAccountPickOrEmpty(Label* row, Label* destinationRow) {
    AccountListViewController* picker = accountListViewController();
    // The picker's Destination flag matters only when the form passes a destinationRow.
    const bool destination = picker && picker->Destination();
    if (const auto pick = takeClosedAccountPick()) {
        // A pick wins over keeping the form: the flags are cleared, but the other fields are not
        // emptied.
        takePick(destinationRow && destination ? destinationRow : row, pick->number, pick->accType);
        setValidationError(false);
        Globals::setKeepFormOnReturn(false);
    } else {
        emptyUnlessKept();
    }
}

// Other tags return false, so a subclass can handle its own buttons after this call.
bool ChequeFormViewController::accountFormButton(Button* sender, const std::function<void()>& send) {
    if (!sender) return false;
    switch (sender->tag()) {
        case 0:
            back();
            return true;
        case 1:
            dismissKeyboard();
            send();
            return true;
        case 3:
            // Code 12 asks for the list the cheque forms pick from. The result returns through
            // takeAccountPickOrEmpty.
            getAccountList(12, false, QString());
            return true;
        default:
            return false;
    }
}

void ChequeFormViewController::takePick(Label* row, const QString& number, int type) {
    if (!row) return;
    // A pick without a number empties the row instead of storing its type.
    if (number.isEmpty()) {
        emptyRow(row);
        return;
    }
    row->setText(number);
    row->setTag(type);
}

void ChequeFormViewController::emptyRow(Label* row) {
    if (!row) return;
    row->setText(QString());
    row->setTag(-1);
}

int ChequeFormViewController::rowAccountType(const Label* row) {
    // A row with no pick (tag -1) or a null row gives 0.
    return (row && row->tag() >= 1) ? row->tag() : 0;
}

QString ChequeFormViewController::rowAccount(const Label* row) {
    // A null row reads as empty text before padding.
    return padded(Utility::persianToEnglishDigit(row ? row->text() : QString()), 10);
}

QString ChequeFormViewController::padded(const QString& latinDigits, int width) {
    return Utility::zeroPadded(latinDigits, width);
}

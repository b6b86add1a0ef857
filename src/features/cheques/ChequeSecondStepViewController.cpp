/*
 * Gives the special-cheque confirm screens their shared layout and send path. addPanel stores the
 * rectangle that addValueRow, addRowField and addBackSendRow place against. The value rows and
 * fields are also remembered, so emptyValues can clear them and dismissKeyboard can resign them.
 * Typing is offered to entry_ first and then to the base class, and the send button hands over to
 * the subclass's sendConfirm.
 */
#include "features/cheques/ChequeSecondStepViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

ChequeSecondStepViewController::ChequeSecondStepViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

ChequeSecondStepViewController::~ChequeSecondStepViewController() = default;

void ChequeSecondStepViewController::addPanel(int width, int height, const QString& imageName) {
    panel_ = ChequePanel::add(view(), width, height, imageName);
}

Label* ChequeSecondStepViewController::addValueRow(int captionY, qint64 alignment, bool wide) {
    // The wide form spans the panel 6 in from each side; the narrow one fills the well 2 in from
    // each side.
    Label* label = wide ? createFrameLabel(panel_.left + 6, panel_.rowTop(captionY), panel_.width - 12, 20,
                                           17, QColor(Qt::black), alignment)
                        : createFrameLabel(panel_.wellLeft() + 2, panel_.rowTop(captionY),
                                           panel_.wellWidth() - 4, 20, 17, QColor(Qt::black), alignment);
    labels_.append(label);
    return label;
}

TextField* ChequeSecondStepViewController::addRowField(int captionY) {
    TextField* field =
        createDigitField(panel_.wellLeft() + 2, panel_.rowTop(captionY), panel_.wellWidth() - 4, 22);
    // Fields are tagged 100, 101, and so on in creation order, apart from the button tags 0 and 1.
    field->setTag(int(fields_.size()) + 100);
    fields_.append(field);
    return field;
}

void ChequeSecondStepViewController::addBackSendRow(int captionY) {
    createBackSendRow(ChequePanel::kButtonRowLeft, panel_.rowTop(captionY), 0, 1);
}

void ChequeSecondStepViewController::emptyValues() {
    for (Label* label : labels_) label->setText(QString());
    for (TextField* field : fields_) field->setText(QString());
}

bool ChequeSecondStepViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                                   const QString& replacement) {
    // An empty optional means entry_ does not handle this field.
    if (const std::optional<bool> answer = entry_.shouldChange(this, field, range, replacement))
        return *answer;
    return FeatureConfirmViewController::shouldChangeCharactersInRange(field, range, replacement);
}

void ChequeSecondStepViewController::dismissKeyboard() {
    for (TextField* field : fields_) field->resignFirstResponder();
}

void ChequeSecondStepViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 1) {
        dismissKeyboard();
        if (checkRecordReadWhole()) sendConfirm();
    } else if (sender->tag() == 0) {
        back();
    }
}

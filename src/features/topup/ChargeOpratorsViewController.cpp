/*
 * Runs one chooser for three lists. With no mode it offers the operators (two in top-up mode, five
 * otherwise), in BANKPAYMENTOPERATOR mode a single operator, and in BANKPAYMENTSIMTYPE mode the
 * two SIM types. viewWillAppear disposes of the last showing's buttons and builds new ones for the
 * mode and flag set at that moment, keeping them in subViews_. A press stores the value of the
 * pressed choice in CompanyCode_ and closes the chooser; the opener reads that field and empties
 * it.
 */
#include "features/topup/ChargeOpratorsViewController.h"

#include "features/topup/TopupFormSupport.h"
#include "features/topup/TopupTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"

namespace {
const QString kOperatorMode = QStringLiteral("BANKPAYMENTOPERATOR");
const QString kSimTypeMode = QStringLiteral("BANKPAYMENTSIMTYPE");
}  // namespace

ChargeOpratorsViewController::ChargeOpratorsViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeOpratorsViewController::~ChargeOpratorsViewController() = default;

QString ChargeOpratorsViewController::helpText() {
    return TopupTexts::chargeOpratorsHelp();
}

void ChargeOpratorsViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    CompanyCode_.clear();
}

void ChargeOpratorsViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // One chooser serves several modes: the buttons follow the mode just set.
    clearSubViews();
    createButtons();
    // Cleared at each showing, so a keep-form request made before the chooser opened does not
    // carry past it.
    Globals::setKeepFormOnReturn(false);
}

QList<View*> ChargeOpratorsViewController::subViews() const {
    QList<View*> out;
    // Skips buttons that were already destroyed, whose QPointer has turned null.
    for (const QPointer<View>& v : subViews_)
        if (v) out.append(v.data());
    return out;
}

void ChargeOpratorsViewController::clearSubViews() {
    topup::disposeBuilt(subViews_);
}

void ChargeOpratorsViewController::addSubView(View* view) {
    subViews_.append(view);
}

void ChargeOpratorsViewController::addColumn(const QStringList& stems) {
    QStringList up, down;
    for (const QString& stem : stems) {
        // Each stem names a pair of images: "chargebuy_irancell" becomes
        // "chargebuy_irancell_up.png" and "chargebuy_irancell_down.png".
        up << stem + QStringLiteral("_up.png");
        down << stem + QStringLiteral("_down.png");
    }
    topup::addChoiceColumn(this, up, down, subViews_);
}

void ChargeOpratorsViewController::createButtons() {
    const QString hamrah = QStringLiteral("chargebuy_hamraheavval");
    const QString irancell = QStringLiteral("chargebuy_irancell");
    if (ActivityMode_.isEmpty()) {
        // The order of the stems fixes the tags 1 to 5 that btnClicked maps to codes.
        if (fTopUp_)
            addColumn({hamrah, irancell});
        else
            addColumn({hamrah, irancell, QStringLiteral("chargebuy_writetel"),
                       QStringLiteral("chargebuy_talia"), QStringLiteral("chargebuy_spadan")});
    } else if (ActivityMode_ == kOperatorMode) {
        addColumn({irancell});
    } else if (ActivityMode_ == kSimTypeMode) {
        const QString titles[] = {SharedTexts::prepaidSim(), SharedTexts::permanentSim()};
        for (int i = 0; i < 2; ++i) {
            Button* b =
                ImageUtil::createButton(45, 40 + 30 * i, 150, 20, QStringLiteral("buttonnumbers_up.png"),
                                        QStringLiteral("buttonnumbers_down.png"));
            b->setTitle(titles[i], Button::Normal);
            b->setTitleColor(Qt::white, Button::Normal);
            // btnClicked reads tags 2 and 3 in this mode, and they stay clear of the back button's
            // tag 0.
            b->setTag(i + 2);
            b->addTarget(this, &FeatureViewController::btnClicked);
            view()->addSubview(b);
            addSubView(b);
        }
    }
    // Built with the choices, so repeated showings do not pile back buttons up.
    topup::addChooserBack(this, subViews_);
}

void ChargeOpratorsViewController::btnClicked(Button* sender) {
    // With no sender, the tag -100 matches no choice, so the chooser only closes.
    const int tag = sender ? sender->tag() : -100;
    if (ActivityMode_.isEmpty()) {
        static const char* const kCodes[] = {"091", "935", "920", "932", "931"};
        // kCodes follows the stem order in createButtons: tag 1, the first stem, gets the first
        // code. The back button's tag 0 sets nothing and leaves CompanyCode_ as it was.
        if (tag >= 1 && tag <= 5) CompanyCode_ = QString::fromLatin1(kCodes[tag - 1]);
    } else if (ActivityMode_ == kOperatorMode) {
        if (tag == 1) CompanyCode_ = QStringLiteral("936");
    } else if (ActivityMode_ == kSimTypeMode) {
        // In this mode the value handed back is the SIM type's shown text, not a code.
        if (tag == 2) CompanyCode_ = SharedTexts::prepaidSim();
        if (tag == 3) CompanyCode_ = SharedTexts::permanentSim();
    }
    back();
}

#pragma once
// The card screens against the demo bank on loopback, on the cheque screens'
// fixture (the cheque-and-card menu is theirs): the favourites picker of the
// transfers area and the card screens registered, and the way from the main
// menu to the card-blocking picker and to the secondary-accounts panel.
#include "ChequesTestSupport.h"
#include "features/cards/CardSecondaryAccountPanelViewController.h"
#include "features/cards/CardsFeatures.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/transfers/TransfersFeatures.h"
#include "store/SecondaryAccountDAO.h"

namespace cards_test {

// The demo customer's card as the picker titles it.
inline const QString kDemoCardShown = QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰");
// The ten accounts the demo bank lists for that card, as the store keeps them.
inline const QStringList kDemoCardAccounts = {QStringLiteral("100200300"), QStringLiteral("200300400"),
                                              QStringLiteral("400500600"), QStringLiteral("700800"),
                                              QStringLiteral("1234567"),   QStringLiteral("300400500"),
                                              QStringLiteral("500600700"), QStringLiteral("600700800"),
                                              QStringLiteral("700800900"), QStringLiteral("800900100")};

class CardScreenTest : public cheques_test::ChequeScreenTest {
protected:
    void SetUp() override {
        ChequeScreenTest::SetUp();
        registerTransfersFeatures();
        registerCardsFeatures();
    }

    ChequeCardViewController* openChequeCardMenu() {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        return topAs<ChequeCardViewController>();
    }
    // Main menu -> cheque-and-card menu -> row 4.
    CardSecondaryAccountPanelViewController* openPanel() {
        ChequeCardViewController* menu = openChequeCardMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        EXPECT_TRUE(tapButton(menu, 4));
        return topAs<CardSecondaryAccountPanelViewController>();
    }
    // Opens the panel's row `row` and answers the form it shows.
    template <class Form>
    Form* openForm(int row) {
        CardSecondaryAccountPanelViewController* panel = openPanel();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        EXPECT_TRUE(tapButton(panel, row));
        return topAs<Form>();
    }
    static QStringList storedAccounts(const QString& card) {
        return SecondaryAccountDAO().secondaryAccountFetch(card);
    }
};

}  // namespace cards_test

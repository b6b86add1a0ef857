#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class QObject;
class ViewController;
class BaseViewController;

// Where shell screens find the feature screens they open, without including
// a feature header: the main menu's entries by button tag, the archive's
// receipt screens by reply code, the confirm screens of held first-step
// replies by reply code, the favourites picker, and the screens one feature
// area opens in another by the screen's name. Each feature area fills
// it in its one registration function (e.g. registerAccountsFeatures()) that
// the app calls at start-up; an entry nobody registered stays inert.
//
// An opener keeps the screen it makes (one per `name`: reply codes that share
// a screen share one instance), so `make` runs on first use only; `make` gets
// the opener as the new screen's QObject parent.
//
// Filled on the main thread before the first screen shows; read on the main
// thread. Locked all the same, so a late registration is safe.
class FeatureRegistry {
public:
    using Factory = std::function<ViewController*(QObject* parent)>;

    // A main-menu entry: the feature's menu screen.
    struct Menu {
        QString name;
        Factory make;
    };
    // A receipt of an archived final reply: made once, then `open` gives it
    // the archive row id (and whatever else it needs, e.g. page 1) before each push.
    struct Receipt {
        QString name;
        Factory make;
        std::function<void(ViewController* screen, int archiveID)> open;
    };
    // A confirm screen for a held first-step reply: `open` hands it the held
    // reply text and its reply code before each push (a screen that serves
    // two codes tells them apart by the code).
    struct Confirm {
        QString name;
        Factory make;
        std::function<void(ViewController* screen, const QString& inputCommand, int replyCode)> open;
    };
    // A screen another feature area opens by its name (the cheque-and-card
    // menu opening a card screen, a form reusing another area's chooser).
    // The opener makes it once and keeps it; before each push `open` gives it
    // the opener's arguments, by the names its opener uses (e.g.
    // {"CardNumber": ..., "accType": 5}; a result key with "" resets a
    // chooser's handed-back value). `result` reads back what the screen
    // hands to its opener (e.g. "chargeType"); an unknown key is an invalid QVariant.
    struct Screen {
        Factory make;
        std::function<void(ViewController* screen, const QVariantMap& args)> open;
        std::function<QVariant(ViewController* screen, const QString& key)> result = {};
    };
    // What the favourites picker hands back: the picked number (as the
    // picker holds it) and its name; both "" when it closed without a pick.
    struct FavoritesPick {
        QString number;
        QString name;
    };
    // The favourites picker: `open` prepares it (selectable, kind, card) before
    // each push. `take` serves forms of other areas: when the picker closed
    // itself (backFromFavoritesAccount), it answers the pick and resets the
    // picker (number and name "", backFromFavoritesAccount NO); else no value.
    struct FavoritesPicker {
        Factory make;
        std::function<void(ViewController* screen, bool selectable, int type, const QString& pan)> open;
        std::function<std::optional<FavoritesPick>(ViewController* screen)> take = {};
    };

    // The usual receipt entry of screen class S: named after the class, made
    // with S(parent), and given the archive row id before each push.
    template <class S>
    static Receipt receiptOf() {
        return {QString::fromLatin1(S::staticMetaObject.className()),
                [](QObject* parent) -> ViewController* { return new S(parent); },
                [](ViewController* screen, int archiveID) {
                    if (auto* receipt = qobject_cast<S*>(screen)) receipt->setArchiveID(archiveID);
                }};
    }
    // The usual confirm entry of screen class S: named after the class, made
    // with S(parent), and given the held reply text before each push (the
    // reply code is not its concern).
    template <class S>
    static Confirm confirmOf() {
        return {QString::fromLatin1(S::staticMetaObject.className()),
                [](QObject* parent) -> ViewController* { return new S(parent); },
                [](ViewController* screen, const QString& inputCommand, int) {
                    if (auto* confirm = qobject_cast<S*>(screen)) confirm->setInputCommand(inputCommand);
                }};
    }

    static void registerMenu(int tag, const Menu& menu);
    static std::optional<Menu> menu(int tag);

    static void registerReceipt(const QList<int>& replyCodes, const Receipt& receipt);
    static std::optional<Receipt> receipt(int replyCode);

    static void registerConfirm(const QList<int>& replyCodes, const Confirm& confirm);
    static std::optional<Confirm> confirm(int replyCode);

    static void registerScreen(const QString& name, const Screen& screen);
    static std::optional<Screen> screen(const QString& name);

    static void registerFavoritesPicker(const FavoritesPicker& picker);
    static std::optional<FavoritesPicker> favoritesPicker();

    // The registered codes and tags, in ascending order (for the closing checks).
    static QList<int> menuTags();
    static QList<int> receiptCodes();
    static QList<int> confirmCodes();
    static QStringList screenNames();

    // Empties every table; for tests.
    static void clear();
};

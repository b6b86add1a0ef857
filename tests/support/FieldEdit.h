#pragma once
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <algorithm>

#include "platform/ui/TextField.h"
#include "support/ScreenDriver.h"

// An edit of a field as a customer makes it.
enum class Edit {
    Type,                   // key by key (a key the field refuses is no failure)
    Paste,                  // a paste where the cursor stands
    PasteOverLast2,         // the last two characters selected, then a paste
    PasteOverAll,           // all of it selected, then a paste
    TypeOverAll,            // all of it selected (Ctrl+A), then keys
    TypeOverDrag2,          // the last two characters selected with a mouse drag, then keys
    BackspaceFirst,         // the first character selected (Home, Shift+Right), then Backspace
    HomeThenType,           // the caret moved to the start (Home), then keys
    TypeOverDragSeparator,  // the last separator ("," or "/") and what follows it
                            // selected with a mouse drag, then keys
};

// Empties `field` (click, Ctrl+A, Backspace), types `before` key by key, then
// makes the edit with `input`. A step the driver could not make is a fatal
// test failure: wrap the call in ASSERT_NO_FATAL_FAILURE to stop there.
inline void editField(ScreenDriver& driver, TextField* field, const QString& before, Edit edit,
                      const QString& input) {
    ASSERT_TRUE(driver.clear(field));
    if (!before.isEmpty()) {
        ASSERT_TRUE(driver.type(field, before));
    }
    switch (edit) {
        case Edit::Type:
            driver.type(field, input);
            break;
        case Edit::Paste:
            ASSERT_TRUE(driver.paste(field, input));
            break;
        case Edit::PasteOverLast2:
            ASSERT_TRUE(driver.selectLast(field, 2));
            ASSERT_TRUE(driver.paste(field, input));
            break;
        case Edit::PasteOverAll:
            ASSERT_TRUE(driver.selectAll(field));
            ASSERT_TRUE(driver.paste(field, input));
            break;
        case Edit::TypeOverAll:
            ASSERT_TRUE(driver.selectAll(field));
            driver.type(field, input);
            break;
        case Edit::TypeOverDrag2:
            ASSERT_TRUE(driver.dragSelectLast(field, 2));
            driver.type(field, input);
            break;
        case Edit::HomeThenType:
            ASSERT_TRUE(driver.type(field, QString()));
            ASSERT_TRUE(driver.pressKey(Qt::Key_Home));
            ASSERT_EQ(field->cursorPosition(), 0);
            driver.type(field, input);
            break;
        case Edit::TypeOverDragSeparator: {
            const QString shown = field->text();
            const int at =
                int(std::max(shown.lastIndexOf(QLatin1Char(',')), shown.lastIndexOf(QLatin1Char('/'))));
            ASSERT_GE(at, 0) << "no separator in " << shown.toStdString();
            ASSERT_TRUE(driver.dragSelect(field, at, int(shown.size()) - at));
            driver.type(field, input);
            break;
        }
        case Edit::BackspaceFirst:
            ASSERT_TRUE(driver.type(field, QString()));
            ASSERT_TRUE(driver.pressKey(Qt::Key_Home));
            ASSERT_TRUE(driver.pressKey(Qt::Key_Right, Qt::ShiftModifier));
            ASSERT_EQ(field->editor()->selectionLength(), 1);
            ASSERT_TRUE(driver.backspace(field));
            break;
    }
}

#pragma once
// What every file dialog of the app shows: it stands over the app's window,
// which takes no input meanwhile, speaks Qt's Persian and runs right to left.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QRect>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Window.h"
#include "support/ScreenDriver.h"

namespace file_dialog_test {

inline bool persian(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

inline void expectOverTheWindowInPersian(ScreenDriver& driver, const QFileDialog* dialog) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), driver.window());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    const QRect window(driver.window()->mapToGlobal(QPoint(0, 0)), driver.window()->size());
    EXPECT_TRUE(window.contains(dialog->frameGeometry().center()))
        << "dialog centre " << dialog->frameGeometry().center().x() << ","
        << dialog->frameGeometry().center().y();
    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    // The system's Qt translations are installed with the build's packages.
    ASSERT_TRUE(FileDialog::loadQtTranslation());
    for (const auto label :
         {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept})
        EXPECT_TRUE(persian(dialog->labelText(label))) << dialog->labelText(label).toStdString();
}

}  // namespace file_dialog_test

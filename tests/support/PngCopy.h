#pragma once
#include <QDir>
#include <QFile>
#include <QString>

#include "support/ScreenDriver.h"

// Saves the window as the driver does (<build>/screens/<shot>.png) and puts a
// copy at <build>/png/<copy>.png, the folder the screens are looked over in.
// Answers whether the copy was made.
inline bool savePngCopy(const ScreenDriver& driver, const QString& shot, const QString& copy) {
    const QString saved = driver.savePng(shot);
    QDir dir(qEnvironmentVariable("TAVESH_BINARY_DIR"));
    dir.mkpath(QStringLiteral("png"));
    const QString path = dir.filePath(QStringLiteral("png/") + copy + QStringLiteral(".png"));
    QFile::remove(path);
    return QFile::copy(saved, path);
}
inline bool savePngCopy(const ScreenDriver& driver, const QString& name) {
    return savePngCopy(driver, name, name);
}

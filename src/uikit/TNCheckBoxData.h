#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "platform/ui/Image.h"

// One item of a check-box group. The group and the screen share the item: the
// group writes its tag and checked flag, the screen reads them.
struct TNCheckBoxData {
    virtual ~TNCheckBoxData() = default;
    QString identifier;
    qint64 tag = 0;
    bool checked = false;
    QString labelText;
    std::optional<QFont> labelFont;
    QColor labelColor;  // invalid: none set

    QString description() const {
        return QStringLiteral("[TNCheckBoxData] Identifier: %1 - Tag: %2 - Checked: %3")
            .arg(identifier)
            .arg(static_cast<int>(tag))
            .arg(checked ? 1 : 0);
    }
};

struct TNImageCheckBoxData : TNCheckBoxData {
    Image checkedImage;
    Image uncheckedImage;
};

using TNCheckBoxItem = std::shared_ptr<TNCheckBoxData>;

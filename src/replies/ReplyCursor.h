#pragma once

#include <QString>
#include <optional>

// The one way a reply text is cut into fields. Every read either lies whole
// within the text or fails; the first failed read stops the cursor for good,
// so no later field is read from a shifted place and nothing is ever read
// outside the text. Nothing here throws.
class ReplyCursor {
public:
    explicit ReplyCursor(QString text, int start = 0);

    int position() const { return pos_; }
    // Characters left after the cursor; 0 once the cursor has stopped.
    int remaining() const { return stopped_ ? 0 : int(text_.size()) - pos_; }
    // At least one character lies at the cursor.
    bool hasData() const { return remaining() > 0; }
    bool stopped() const { return stopped_; }
    // Ends all reading; every later read fails.
    void stop() { stopped_ = true; }

    // The next n characters, or no value (and the cursor stops) when fewer
    // remain or n is negative.
    std::optional<QString> take(int n);
    // The next n characters without moving; no value when fewer remain.
    std::optional<QString> peek(int n) const;

    // n characters read as a hexadecimal / decimal number.
    std::optional<int> takeHex(int n);
    std::optional<int> takeDec(int n);

    // A length prefix of `prefixWidth` characters (hexadecimal or decimal),
    // then that many characters.
    std::optional<QString> takeHexCounted(int prefixWidth);
    std::optional<QString> takeDecCounted(int prefixWidth);

    static int hexValue(const QString& digits);
    static int decValue(const QString& digits);

private:
    std::optional<QString> takeCounted(std::optional<int> length);

    QString text_;
    int pos_ = 0;
    bool stopped_ = false;
};

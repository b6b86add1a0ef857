// The wire alphabet that carries Persian text in requests and replies.
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// A wire character in a reply's free text. nullptr: the character is dropped;
// characters without an entry read as a blank.
// clang-format off
const char16_t* replyText(char16_t wire) {
    // Reply text uses the wire alphabet as follows: 1–9 and A–W become Persian letters, a–j become
    // Persian digits (j is zero), k–p become punctuation and arithmetic signs, and x becomes alef
    // madda. X–Z and q–w return nullptr, and anything else, space included, becomes a blank.
    switch (wire) {
    case u'1': return u"ا";
    case u'2': return u"ب";
    case u'3': return u"پ";
    case u'4': return u"ت";
    case u'5': return u"ث";
    case u'6': return u"ج";
    case u'7': return u"چ";
    case u'8': return u"ح";
    case u'9': return u"خ";
    case u'A': return u"د";
    case u'B': return u"ذ";
    case u'C': return u"ر";
    case u'D': return u"ز";
    case u'E': return u"س";
    case u'F': return u"ش";
    case u'G': return u"ص";
    case u'H': return u"ض";
    case u'I': return u"ط";
    case u'J': return u"ظ";
    case u'K': return u"ع";
    case u'L': return u"غ";
    case u'M': return u"ف";
    case u'N': return u"ق";
    case u'O': return u"ک";
    case u'P': return u"گ";
    case u'Q': return u"ل";
    case u'R': return u"م";
    case u'S': return u"ن";
    case u'T': return u"و";
    case u'U': return u"ه";
    case u'V': return u"ی";
    case u'W': return u"ژ";
    // These three and q–w below are dropped outright rather than blanked, so they leave no gap in
    // the text.
    case u'X': return nullptr;
    case u'Y': return nullptr;
    case u'Z': return nullptr;
    case u'a': return u"۱";
    case u'b': return u"۲";
    case u'c': return u"۳";
    case u'd': return u"۴";
    case u'e': return u"۵";
    case u'f': return u"۶";
    case u'g': return u"۷";
    case u'h': return u"۸";
    case u'i': return u"۹";
    case u'j': return u"۰";
    case u'k': return u":";
    case u'l': return u".";
    case u'm': return u"/";
    case u'n': return u"+";
    case u'o': return u"-";
    case u'p': return u"*";
    case u'q': return nullptr;
    case u'r': return nullptr;
    case u's': return nullptr;
    case u't': return nullptr;
    case u'u': return nullptr;
    case u'v': return nullptr;
    case u'w': return nullptr;
    case u'x': return u"آ";
    case u'z': return nullptr;
    default: return u" ";
    }
}
// clang-format on

// A wire character in a name field of a reply; characters without an entry
// read as a blank.
// clang-format off
const char16_t* nameField(char16_t wire) {
    // This agrees with replyText on 1–W and x, except that V here yields a different yeh code
    // point. The range X–w carries the Latin capitals A–Z in order instead of digits and
    // punctuation, which is what getSMSSendConvertName writes for Latin capitals.
    switch (wire) {
    case u'1': return u"ا";
    case u'2': return u"ب";
    case u'3': return u"پ";
    case u'4': return u"ت";
    case u'5': return u"ث";
    case u'6': return u"ج";
    case u'7': return u"چ";
    case u'8': return u"ح";
    case u'9': return u"خ";
    case u'A': return u"د";
    case u'B': return u"ذ";
    case u'C': return u"ر";
    case u'D': return u"ز";
    case u'E': return u"س";
    case u'F': return u"ش";
    case u'G': return u"ص";
    case u'H': return u"ض";
    case u'I': return u"ط";
    case u'J': return u"ظ";
    case u'K': return u"ع";
    case u'L': return u"غ";
    case u'M': return u"ف";
    case u'N': return u"ق";
    case u'O': return u"ک";
    case u'P': return u"گ";
    case u'Q': return u"ل";
    case u'R': return u"م";
    case u'S': return u"ن";
    case u'T': return u"و";
    case u'U': return u"ه";
    case u'V': return u"ي";
    case u'W': return u"ژ";
    case u'X': return u"A";
    case u'Y': return u"B";
    case u'Z': return u"C";
    case u'a': return u"D";
    case u'b': return u"E";
    case u'c': return u"F";
    case u'd': return u"G";
    case u'e': return u"H";
    case u'f': return u"I";
    case u'g': return u"J";
    case u'h': return u"K";
    case u'i': return u"L";
    case u'j': return u"M";
    case u'k': return u"N";
    case u'l': return u"O";
    case u'm': return u"P";
    case u'n': return u"Q";
    case u'o': return u"R";
    case u'p': return u"S";
    case u'q': return u"T";
    case u'r': return u"U";
    case u's': return u"V";
    case u't': return u"W";
    case u'u': return u"X";
    case u'v': return u"Y";
    case u'w': return u"Z";
    case u'x': return u"آ";
    // Unlike replyText nothing is dropped here, and an unknown character always costs one blank.
    default: return u" ";
    }
}
// clang-format on

}  // namespace

QString Utility::getUnicodeFormat(const QString& wire) {
    QString out;
    out.reserve(wire.size());
    for (QChar c : wire) {
        // A nullptr entry appends nothing, while every other character appends exactly one unit.
        // For example, " 2X1" builds " با", because X is dropped.
        if (const char16_t* s = replyText(c.unicode())) out += QStringView(s);
    }
    // Trimming removes the blanks that leading or trailing unknown characters produce, so " با"
    // becomes "با".
    return out.trimmed();
}

QString Utility::getUnicodeFormatPaya(char wire) {
    // The quint8 cast keeps a negative char from sign-extending, so the value stays in 0–255.
    // Anything at 128 or above has no entry and reads as a blank.
    return QString::fromUtf16(nameField(char16_t(quint8(wire))));
}

QString Utility::getUnicodeConvertName(const QString& wire) {
    QString out;
    out.reserve(wire.size());
    // The input is trimmed before mapping, and the output is trimmed again after, because unmapped
    // characters at either end become blanks.
    for (QChar c : wire.trimmed()) {
        // Name fields are ASCII; anything else reads as a blank.
        out += c.unicode() < 128 ? getUnicodeFormatPaya(char(c.unicode())) : u" "_s;
    }
    return out.trimmed();
}

// clang-format off
char Utility::getSMSSendConvertName(char16_t unit) {
    // This is the send side of nameField. Latin capitals map to X–w, and Persian and Arabic code
    // points map to 1–W or x. Several source units, including some below 0x0100, share one wire
    // character, so a round trip yields the single form nameField gives. For example, "AB" is sent
    // as "XY" and read back as "AB".
    switch (unit) {
    case 0x0041: return 'X';
    case 0x0042: return 'Y';
    case 0x0043: return 'Z';
    case 0x0044: return 'a';
    case 0x0045: return 'b';
    case 0x0046: return 'c';
    case 0x0047: return 'd';
    case 0x0048: return 'e';
    case 0x0049: return 'f';
    case 0x004A: return 'g';
    case 0x004B: return 'h';
    case 0x004C: return 'i';
    case 0x004D: return 'j';
    case 0x004E: return 'k';
    case 0x004F: return 'l';
    case 0x0050: return 'm';
    case 0x0051: return 'n';
    case 0x0052: return 'o';
    case 0x0053: return 'p';
    case 0x0054: return 'q';
    case 0x0055: return 'r';
    case 0x0056: return 's';
    case 0x0057: return 't';
    case 0x0058: return 'u';
    case 0x0059: return 'v';
    case 0x005A: return 'w';
    case 0x0081: return '3';
    case 0x008D: return '7';
    case 0x008E: return 'W';
    case 0x0090: return 'P';
    case 0x0098: return 'O';
    case 0x00AA: return 'U';
    case 0x00C0: return 'U';
    case 0x00C2: return 'x';
    case 0x00C4: return 'T';
    case 0x00C6: return 'V';
    case 0x00C7: return '1';
    case 0x00C8: return '2';
    case 0x00CA: return '4';
    case 0x00CB: return '5';
    case 0x00CC: return '6';
    case 0x00CD: return '8';
    case 0x00CE: return '9';
    case 0x00CF: return 'A';
    case 0x00D0: return 'B';
    case 0x00D1: return 'C';
    case 0x00D2: return 'D';
    case 0x00D3: return 'E';
    case 0x00D4: return 'F';
    case 0x00D5: return 'G';
    case 0x00D6: return 'H';
    case 0x00D8: return 'I';
    case 0x00D9: return 'J';
    case 0x00DA: return 'K';
    case 0x00DB: return 'L';
    case 0x00DD: return 'M';
    case 0x00DE: return 'N';
    case 0x00DF: return 'O';
    case 0x00E1: return 'Q';
    case 0x00E3: return 'R';
    case 0x00E4: return 'S';
    case 0x00E5: return 'U';
    case 0x00E6: return 'T';
    case 0x00EC: return 'V';
    case 0x00ED: return 'V';
    case 0x017D: return 'W';
    // This maps to x, the one wire letter outside 1–W that both directions share.
    case 0x0622: return 'x';
    case 0x0627: return '1';
    case 0x0628: return '2';
    case 0x062A: return '4';
    case 0x062B: return '5';
    case 0x062C: return '6';
    case 0x062D: return '8';
    case 0x062E: return '9';
    case 0x062F: return 'A';
    case 0x0630: return 'B';
    case 0x0631: return 'C';
    case 0x0632: return 'D';
    case 0x0633: return 'E';
    case 0x0634: return 'F';
    case 0x0635: return 'G';
    case 0x0636: return 'H';
    case 0x0637: return 'I';
    case 0x0638: return 'J';
    case 0x0639: return 'K';
    case 0x063A: return 'L';
    case 0x0641: return 'M';
    case 0x0642: return 'N';
    case 0x0643: return 'O';
    case 0x0644: return 'Q';
    case 0x0645: return 'R';
    case 0x0646: return 'S';
    case 0x0647: return 'U';
    case 0x0648: return 'T';
    // This code point and the next both map to V, so either one comes back as the yeh from
    // nameField.
    case 0x064A: return 'V';
    case 0x0650: return 'V';
    case 0x067E: return '3';
    case 0x0686: return '7';
    case 0x0698: return 'W';
    case 0x06A9: return 'O';
    case 0x06AF: return 'P';
    // Anything else is sent as '=', including a space, digits and lowercase Latin. nameField has
    // no entry for '=', so it reads back as a blank, and a space in a name survives as a blank.
    default: return '=';
    }
}
// clang-format on

QString Utility::getUnicodeSendNameFormat(const QString& name) {
    QString text = name.trimmed();
    // This replacement must come before the mapping, because 0x06CC has no case in the table and
    // would otherwise be sent as '='. After it, the yeh is sent as V.
    text.replace(QChar(0x06CC), QChar(0x064A));  // Persian yeh to Arabic yeh
    text.replace(QChar(0x0643), QChar(0x06A9));  // Arabic kaf to Persian kaf
    QString out;
    out.reserve(text.size());
    // Every table result is ASCII, so the quint8 and char16_t casts turn each one into the same
    // Latin character, and the output has exactly as many units as the trimmed input.
    for (QChar c : text) out += QChar(char16_t(quint8(getSMSSendConvertName(c.unicode()))));
    return out.trimmed();
}

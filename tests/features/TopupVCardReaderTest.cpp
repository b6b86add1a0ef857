// The vCard reader behind the contacts picker: names and phone numbers of the
// versions and encodings phones export, read from real files; the size cap;
// only a regular file read.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <span>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/VCardReader.h"

using namespace std::string_literals;

namespace {

// One table row for expectCards. `title` labels any failure through SCOPED_TRACE. `text` holds the
// file's exact bytes. `cards` lists the expected cards in file order, and an empty list means the
// file must yield none while still reporting Read.
struct Case {
    const char* title;
    QByteArray text;
    QList<VCard> cards;
};

// The WriteBom flag makes the encoder put the byte-order mark before the encoded text, so these
// cases test detection of the encoding from the mark.
QByteArray withBom(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// No mark is written here, so the reader has to recognise UTF-16 and its byte order from the
// content alone.
QByteArray withoutBom(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// A 2.1 card whose quoted-printable note runs over `lines` soft line breaks
// before the phone: a file of a few megabytes.
QByteArray longNote(int lines) {
    // A 2.1 card opened up to the start of a quoted-printable NOTE value; the loop below appends
    // the rest of that value.
    QByteArray out = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Note\r\nNOTE;ENCODING=QUOTED-PRINTABLE:";
    // Each line is 70 letters plus "=" and CRLF, which is 73 bytes. The "=" is a soft break that
    // joins the next line onto the same value, so 30000 lines make a single note of about 2.19 MB.
    const QByteArray line = QByteArray(70, 'a') + "=\r\n";
    // Reserves the final size up front so the loop does not keep reallocating. The 64 spare bytes
    // cover the 33-byte tail appended after the loop.
    out.reserve(out.size() + lines * line.size() + 64);
    for (int i = 0; i < lines; ++i) out += line;
    // "end" has no "=" after it, so the soft-break chain stops there and TEL is read as a property
    // of its own.
    out += "end\r\nTEL:09121234567\r\nEND:VCARD\r\n";
    return out;
}

// Bytes as written, NULs included.
QByteArray raw(const std::string& bytes) {
    // Building from a std::string with the s suffix keeps the embedded NUL bytes. A plain char
    // pointer would end the array at the first NUL.
    return QByteArray::fromStdString(bytes);
}

// Each case as the picker meets it: a file on disk, read whole.
void expectCards(std::span<const Case> cases) {
    // The directory and every file in it are removed when `dir` goes out of scope, at the end of
    // the call.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The counter starts at 0 and is pre-incremented, so the first case is written to
        // case1.vcf. Each case gets its own file, so none can read bytes left by an earlier one.
        const QString path = dir.filePath(QStringLiteral("case%1.vcf").arg(++n));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Checking the full byte count makes a short write fail here, instead of showing up later
        // as a parse mismatch.
        ASSERT_EQ(file.write(c.text), c.text.size());
        file.close();
        // Starting from Unreadable means a reader that never sets the status fails the Read
        // expectation below.
        VCardReader::ReadStatus status = VCardReader::ReadStatus::Unreadable;
        const QList<VCard> read = VCardReader::readFile(path, &status);
        EXPECT_EQ(status, VCardReader::ReadStatus::Read);
        // This is an ASSERT rather than an EXPECT so that the element loop never indexes past the
        // shorter list.
        ASSERT_EQ(read.size(), c.cards.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].name, c.cards[i].name);
            EXPECT_EQ(read[i].phone, c.cards[i].phone);
        }
    }
}

}  // namespace

TEST(TopupVCardReader, ReadsNamesAndPhonesOfEveryVersion) {
    // "not a vCard file" passes its size, 30, explicitly because the literal holds NULs: 8 + 4 +
    // 13 + 5 bytes. Among the other rows, "folded lines" expects a fold to drop the leading blank
    // or tab and join the halves with nothing between. "two TELs" expects the first number to win
    // over the later CELL one.
    const Case cases[] = {
        {"2.1, quoted-printable UTF-8 name",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;=D8=B3=D8=A7=D8=B1=D8=A7;;"
         ";\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D8=B3=D8=A7=D8=B1=D8=A7\r\nTEL;CELL:09121234567\r\nEND:"
         "VCARD\r\n",
         {{QStringLiteral("سارا"), QStringLiteral("09121234567")}}},
        {"2.1, quoted-printable soft line break and a Latin-1 charset",
         "BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Caf=E9 "
         "=\nOwner\nTEL;HOME;VOICE:021 8877\nEND:VCARD\n",
         {{QStringLiteral("Café Owner"), QStringLiteral("021 8877")}}},
        {"3.0, N only, blanks kept in the number",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;John;;;\r\nTEL;TYPE=CELL:+98 912 000 1111\r\nEND:VCARD\r\n",
         {{QStringLiteral("John Doe"), QStringLiteral("+98 912 000 1111")}}},
        {"4.0, a tel: URI with a parameter",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ali\r\nTEL;VALUE=uri;TYPE=cell:tel:+98-935-111-2222;ext=12\r\nEND:"
         "VCARD\r\n",
         {{QStringLiteral("Ali"), QStringLiteral("+98-935-111-2222")}}},
        {"folded lines",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mar\r\n yam\r\nTEL:0935\r\n\t1234567\r\nEND:VCARD\r\n",
         {{QStringLiteral("Maryam"), QStringLiteral("09351234567")}}},
        {"grouped TEL, escapes",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Smith\\, John\r\nitem1.TEL;type=pref:0935 123 4567\r\n"
         "item1.X-ABLabel:mobile\r\nEND:VCARD\r\n",
         {{QStringLiteral("Smith, John"), QStringLiteral("0935 123 4567")}}},
        {"two TELs: the first is the card's number",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Reza\r\nTEL;TYPE=HOME:02100000\r\nTEL;TYPE=CELL:"
         "09190000000\r\nEND:VCARD\r\n",
         {{QStringLiteral("Reza"), QStringLiteral("02100000")}}},
        {"no TEL",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEMAIL:n@example.org\r\nEND:VCARD\r\n",
         {{QStringLiteral("Nobody"), QString()}}},
        {"three cards, lower-case keywords",
         "BEGIN:VCARD\nFN:A\nTEL:1\nEND:VCARD\nbegin:vcard\nfn:B\ntel:2\nend:vcard\nBEGIN:VCARD\nFN:C\nTEL:"
         "3\nEND:VCARD\n",
         {{QStringLiteral("A"), QStringLiteral("1")},
          {QStringLiteral("B"), QStringLiteral("2")},
          {QStringLiteral("C"), QStringLiteral("3")}}},
        {"UTF-16 little-endian with its byte-order mark",
         withBom(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:سارا\r\nTEL:09121234567\r\nEND:VCARD\r\n"),
                 QStringConverter::Utf16LE),
         {{QStringLiteral("سارا"), QStringLiteral("09121234567")}}},
        {"UTF-16 big-endian with its byte-order mark",
         withBom(QStringLiteral("BEGIN:VCARD\nFN:Ali\nTEL:0935\nEND:VCARD\n"), QStringConverter::Utf16BE),
         {{QStringLiteral("Ali"), QStringLiteral("0935")}}},
        {"UTF-16 little-endian without a byte-order mark",
         withoutBom(
             QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:سارا\r\nTEL:09121234567\r\nEND:VCARD\r\n"),
             QStringConverter::Utf16LE),
         {{QStringLiteral("سارا"), QStringLiteral("09121234567")}}},
        {"UTF-16 big-endian without a byte-order mark, lower-case keywords",
         withoutBom(QStringLiteral("begin:vcard\nfn:Ali\ntel:0935\nend:vcard\n"), QStringConverter::Utf16BE),
         {{QStringLiteral("Ali"), QStringLiteral("0935")}}},
        {"UTF-8 with its byte-order mark",
         "\xEF\xBB\xBF"
         "BEGIN:VCARD\r\nFN:Reza\r\nTEL:021\r\nEND:VCARD\r\n",
         {{QStringLiteral("Reza"), QStringLiteral("021")}}},
        {"quoted-printable without a charset, not UTF-8: Latin-1",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:;Jos=E9;;;\r\nTEL:0912\r\nEND:VCARD\r\n",
         {{QStringLiteral("José"), QStringLiteral("0912")}}},
        {"quoted-printable without a charset, valid UTF-8",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;QUOTED-PRINTABLE:=D8=B3=D8=A7=D8=B1=D8=A7\r\nTEL:0912\r\nEND:"
         "VCARD\r\n",
         {{QStringLiteral("سارا"), QStringLiteral("0912")}}},
        {"a soft line break at the end of a value keeps the next property",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:Caf=C3=A9=\r\nTEL;CELL:09121234567\r\n"
         "TEL;ENCODING=QUOTED-PRINTABLE:0935=\r\nitem2.TEL:0936\r\nNOTE;QUOTED-PRINTABLE:x=\r\nEND:VCARD\r\n",
         {{QStringLiteral("Café"), QStringLiteral("09121234567")}}},
        {"a long quoted-printable note, read in one pass",
         longNote(30000),
         {{QStringLiteral("Note"), QStringLiteral("09121234567")}}},
        {"not a vCard file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR:garbage\nFN:x\n", 30), {}},
        {"empty file", QByteArray(), {}},
    };
    // A missing file is checked after the table because it has no bytes to write, so it cannot go
    // through expectCards.
    expectCards(cases);
    // The status starts as Read, so the Unreadable expectation below passes only if readFile
    // writes it.
    VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
    EXPECT_TRUE(VCardReader::readFile(QStringLiteral("/nonexistent/contacts.vcf"), &status).isEmpty());
    EXPECT_EQ(status, VCardReader::ReadStatus::Unreadable);
}

// Each value is kept only as far as the picker and the forms use it, whatever
// the file holds: a name to what a row shows, a card's first number, and a
// value never used passed over. Files of a few megabytes show it.
TEST(TopupVCardReader, KeepsEachValueOnlyAsFarAsItIsUsed) {
    // kMost is the reader's cap on a kept value, counted in QString (UTF-16) units, as the left()
    // calls below show.
    constexpr qsizetype kMost = VCardReader::kMaxValueLength;
    // A megabyte of digits, used both as an over-long number and as an over-long tel: URI
    // parameter.
    const QByteArray megabyteOfDigits(1024 * 1024, '9');
    QByteArray manyTels = "BEGIN:VCARD\r\nFN:Many\r\nTEL:09121234567\r\n";
    // 200000 lines of 7 bytes each add 1,400,000 bytes after the first number, which must still be
    // the card's number.
    for (int i = 0; i < 200000; ++i) manyTels += "TEL:1\r\n";
    manyTels += "END:VCARD\r\n";
    // The PHOTO value starts on its property line. Every later line begins with a space, so it
    // folds into the same value.
    QByteArray photo =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(74, 'Q') + "\r\n";
    // 50000 continuation lines of 77 bytes (space, 74 digits, CRLF) make 3,850,000 bytes of photo
    // before FN and TEL.
    for (int i = 0; i < 50000; ++i) photo += " " + QByteArray(74, 'Q') + "\r\n";
    photo += "FN:Photo\r\nTEL:0935\r\nEND:VCARD\r\n";
    // 2,097,152 copies of a letter that takes two bytes in UTF-8 give a name of 4 MiB in the file.
    const QString persian = QStringLiteral("ن").repeated(2 * 1024 * 1024);
    // 60 characters outside the first plane take 120 UTF-16 units. After the leading "a", every
    // surrogate pair starts at an odd index. The expected name is "a" plus kMost−2 units, one unit
    // short of the cap, so no half pair is kept.
    const QString emoji = QStringLiteral("😀").repeated(60);
    // In the N case the given name comes first: "Given " takes 6 units, so the family name keeps
    // kMost−6 letters. In the URI case the number ends at the first ";", so a megabyte of ext
    // digits still yields "0912".
    const Case cases[] = {
        {"a name of two million characters, then a second card",
         "BEGIN:VCARD\r\nFN:" + persian.toUtf8() +
             "\r\nTEL:0912\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n",
         {{persian.left(kMost), QStringLiteral("0912")}, {QStringLiteral("B"), QString()}}},
        {"a name cut where a pair of surrogates would be split",
         "BEGIN:VCARD\r\nFN:a" + emoji.toUtf8() + "\r\nEND:VCARD\r\n",
         {{QStringLiteral("a") + emoji.left(kMost - 2), QString()}}},
        {"an N whose family name is a megabyte",
         "BEGIN:VCARD\r\nN:" + QByteArray(1024 * 1024, 'f') + ";Given;;;\r\nEND:VCARD\r\n",
         {{QStringLiteral("Given ") + QString(kMost - 6, u'f'), QString()}}},
        {"a number of a megabyte of digits",
         "BEGIN:VCARD\r\nFN:Long\r\nTEL:" + megabyteOfDigits + "\r\nEND:VCARD\r\n",
         {{QStringLiteral("Long"), QString(kMost, u'9')}}},
        {"a tel: URI whose parameters run on for a megabyte",
         "BEGIN:VCARD\r\nFN:Uri\r\nTEL;VALUE=uri:tel:0912;ext=" + megabyteOfDigits + "\r\nEND:VCARD\r\n",
         {{QStringLiteral("Uri"), QStringLiteral("0912")}}},
        {"200,000 numbers: the first is the card's",
         manyTels,
         {{QStringLiteral("Many"), QStringLiteral("09121234567")}}},
        {"a note of four megabytes passed over",
         "BEGIN:VCARD\r\nFN:Noted\r\nNOTE:" + QByteArray(4 * 1024 * 1024, 'n') +
             "\r\nTEL:0936\r\nEND:VCARD\r\n",
         {{QStringLiteral("Noted"), QStringLiteral("0936")}}},
        {"a folded photo of 50,000 lines passed over",
         photo,
         {{QStringLiteral("Photo"), QStringLiteral("0935")}}},
    };
    expectCards(cases);
}

// Files as phones and mail programs export them: a line folded inside a
// character, 8-bit values in the charset their line names, a 2.1 AGENT card
// nested in its person's, a card whose END is missing, cards that name nobody,
// and names holding characters that would make a row show something else.
TEST(TopupVCardReader, ReadsContactsAsExportsWriteThem) {
    // In the first case the fold is removed before the bytes are decoded, so the split character
    // joins up again, and the " \r\n" after TEL adds nothing to the number. A BEGIN right after an
    // AGENT line nests a card whose name and number are not kept. A BEGIN anywhere else ends the
    // open card. Cards with neither a name nor a number are dropped, while "no TEL" above shows
    // that a name alone keeps a card.
    const Case cases[] = {
        {"a 4.0 line folded inside a Persian character",
         "BEGIN:VCARD\r\nVERSION:4.0\r\n"
         "FN:\xD8\xB3\xD8\xA7\xD8\r\n"
         " \xB1\xD8\xA7\r\n"
         "TEL:0912\r\n"
         " \r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("سارا"), QStringLiteral("0912")}}},
        {"a 3.0 N folded inside an emoji, between its components",
         "BEGIN:VCARD\nVERSION:3.0\nN:Doe\xF0\x9F\n\t\x98\x80;John\n ;;;\nEND:VCARD\n",
         {{QStringLiteral("John Doe😀"), QString()}}},
        {"a WINDOWS-1256 name in 8-bit bytes",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "FN;CHARSET=WINDOWS-1256:\xD3\xC7\xD1\xC7\r\n"
         "TEL;CELL:09121234567\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("سارا"), QStringLiteral("09121234567")}}},
        {"an ISO-8859-1 N in 8-bit bytes, the charset quoted and in lower case",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "N;charset=\"iso-8859-1\":M\xFCller;J\xFCrgen;;;\r\n"
         "TEL:0935\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("Jürgen Müller"), QStringLiteral("0935")}}},
        {"a WINDOWS-1256 name, quoted-printable, over a soft line break",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "FN;CHARSET=WINDOWS-1256;ENCODING=QUOTED-PRINTABLE:=D3=C7=\r\n"
         "=D1=C7\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("سارا"), QString()}}},
        {"an unknown charset reads as UTF-8",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "FN;CHARSET=X-NO-SUCH-CHARSET:\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7\r\n"
         "TEL;CHARSET=X-NO-SUCH-CHARSET:0912\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("سارا"), QStringLiteral("0912")}}},
        {"a 2.1 AGENT card, its number before the person's",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jane\r\n"
         "AGENT:\r\n"
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Friday;Fred\r\nTEL;WORK:09350000000\r\nEND:VCARD\r\n"
         "TEL;CELL:09121234567\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("Jane Doe"), QStringLiteral("09121234567")}}},
        {"a 2.1 AGENT card holding one in a person without a number, then another person",
         "BEGIN:VCARD\nVERSION:2.1\nFN:Jane\n"
         "AGENT:\n"
         "BEGIN:VCARD\nFN:Fred\nTEL:09350000000\n"
         "AGENT:\n"
         "BEGIN:VCARD\nFN:Deeper\nTEL:1\nEND:VCARD\n"
         "END:VCARD\n"
         "END:VCARD\n"
         "BEGIN:VCARD\nFN:Ali\nTEL:0912\nEND:VCARD\n",
         {{QStringLiteral("Jane"), QString()}, {QStringLiteral("Ali"), QStringLiteral("0912")}}},
        {"a card whose END is missing is ended by the next BEGIN",
         "BEGIN:VCARD\r\nFN:A\r\nTEL:1\r\n"
         "BEGIN:VCARD\r\nFN:B\r\nTEL:2\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:C\r\n",
         {{QStringLiteral("A"), QStringLiteral("1")},
          {QStringLiteral("B"), QStringLiteral("2")},
          {QStringLiteral("C"), QString()}}},
        {"cards with neither name nor number are nobody",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:a@example.org\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN: \r\nN:;;;;\r\nTEL;VALUE=uri:tel:\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nTEL:0912\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nEND:VCARD\r\n",
         {{QString(), QStringLiteral("0912")}}},
        {"a name with an override, a NUL, isolates and an escaped line break",
         raw("BEGIN:VCARD\r\n"
             "FN:\xE2\x80\xAE"
             "Ali\0\\nReza\xE2\x81\xA6\x01\xE2\x81\xA9\r\n"
             "TEL:0912\r\n"
             "END:VCARD\r\n"s),
         {{QStringLiteral("Ali Reza"), QStringLiteral("0912")}}},
        {"a quoted-printable N with embeddings and C1 controls",
         "BEGIN:VCARD\r\n"
         "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E2=80=AB=D8=B1=D8=B6=D8=A7=C2=85=E2=80=AC;"
         "=C2=9B=E2=80=AA=D8=B9=D9=84=DB=8C;;;\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("علی رضا"), QString()}}},
        {"a name of nothing but controls leaves the number",
         raw("BEGIN:VCARD\nFN:\0\xE2\x80\xAD\x7F\nTEL:0912\nEND:VCARD\nBEGIN:VCARD\nFN:\0\x1B\nEND:VCARD\n"s),
         {{QString(), QStringLiteral("0912")}}},
    };
    expectCards(cases);
}

// A read told to stop gives nothing and says so.
TEST(TopupVCardReader, StopsWhenCancelled) {
    // Same file handling as expectCards: a temporary directory and one small card written into it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("one.vcf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nFN:A\r\nTEL:0912\r\nEND:VCARD\r\n");
    file.close();
    // The flag is already true before the call, so any check of it, even the first, must end the
    // read.
    const std::atomic<bool> cancelled{true};
    VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
    // -1 asks for no card limit, the same as the -1 row in StopsAfterTheCardsAskedFor. Only the
    // flag can make this result empty.
    EXPECT_TRUE(VCardReader::readFile(path, &status, -1, &cancelled).isEmpty());
    EXPECT_EQ(status, VCardReader::ReadStatus::Cancelled);
}

// Asked for at most a number of cards, the reader gives the first ones and
// says whether the file holds more; a last card without its END line counts.
TEST(TopupVCardReader, StopsAfterTheCardsAskedFor) {
    // The third card has no END line. The rows below show it still counts as a card, both when it
    // is returned and when it decides MoreCards.
    const QByteArray three =
        "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:C\r\n";
    struct Case {
        qsizetype most;
        QStringList names;
        VCardReader::ReadStatus status;
    };
    // With a limit of 3 all three cards fit and nothing follows, so the status is Read. With 2, C
    // is left over, so MoreCards. With 0, nothing is returned and MoreCards is still reported
    // because A follows.
    const Case cases[] = {
        {-1, {"A", "B", "C"}, VCardReader::ReadStatus::Read},
        {3, {"A", "B", "C"}, VCardReader::ReadStatus::Read},
        {2, {"A", "B"}, VCardReader::ReadStatus::MoreCards},
        {0, {}, VCardReader::ReadStatus::MoreCards},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("three.vcf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(three), three.size());
    file.close();
    for (const Case& c : cases) {
        // Labels each failure with the limit of that row.
        SCOPED_TRACE(c.most);
        // Unreadable is not expected by any row, so a status readFile never writes fails the
        // check.
        VCardReader::ReadStatus status = VCardReader::ReadStatus::Unreadable;
        QStringList names;
        // Collects the names only; this test is about how many cards come back, and in what order.
        for (const VCard& card : VCardReader::readFile(path, &status, c.most)) names.append(card.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(status, c.status);
    }
}

TEST(TopupVCardReader, RefusesAFileOverTheCapBeforeReadingIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A real card at the start, then zeros up to one byte over the cap (a
    // sparse file: it costs no disk).
    const QString path = dir.filePath(QStringLiteral("huge.vcf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nFN:A\r\nTEL:0912\r\nEND:VCARD\r\n");
    // resize extends the file with zero bytes to exactly one byte over kMaxFileBytes. The card at
    // the start would parse, so the empty result comes from the size alone.
    ASSERT_TRUE(file.resize(VCardReader::kMaxFileBytes + 1));
    file.close();
    // Starts from Read so that only a TooLarge written by readFile passes.
    VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
    EXPECT_TRUE(VCardReader::readFile(path, &status).isEmpty());
    EXPECT_EQ(status, VCardReader::ReadStatus::TooLarge);
}

// Only a regular file is read. Whatever else a name stands for is
// unreadable, told at once: a FIFO no program writes to is not waited on
// for a writer, a device that never ends is not read at all.
TEST(TopupVCardReader, ReadsOnlyARegularFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The FIFO keeps a .vcf name, so the file extension cannot be what gets it refused.
    const QString fifo = dir.filePath(QStringLiteral("contacts.vcf"));
    // 0600 gives the owner read and write. mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socket = dir.filePath(QStringLiteral("socket.vcf"));
    // A listening Unix-domain socket gives a socket node at the path. Binding creates the node,
    // and the node stays in the directory until the directory is removed.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    // Value-initialising zeroes the whole address, so the copied name is NUL-terminated as long as
    // the check below holds.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socket);
    // sun_path has to hold the name and its terminating NUL, so the name must be strictly shorter
    // than the array.
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 1), 0);
    // Five cases: a directory, a FIFO, a socket, a character device that never reaches end of
    // file, and a path that does not exist. Each must give an empty list and Unreadable.
    const QString cases[] = {dir.path(), fifo, socket, QStringLiteral("/dev/zero"),
                             QStringLiteral("/nonexistent/contacts.vcf")};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        // Starts from Read so a status left unwritten fails the Unreadable check.
        VCardReader::ReadStatus status = VCardReader::ReadStatus::Read;
        EXPECT_TRUE(VCardReader::readFile(path, &status).isEmpty());
        EXPECT_EQ(status, VCardReader::ReadStatus::Unreadable);
    }
    ::close(listening);
}

namespace {

// Folded as 2.1 writes a base64 value: 72 digits a line, each continuation
// begun with blanks, an empty line after the last.
QByteArray foldedBase64(const QByteArray& bytes) {
    // toBase64 pads with "=" by default. These are the digits that get folded.
    const QByteArray digits = bytes.toBase64();
    QByteArray out;
    // Every 72-digit chunk gets two leading blanks and a CRLF; the last chunk may be shorter.
    for (qsizetype at = 0; at < digits.size(); at += 72) out += "  " + digits.mid(at, 72) + "\r\n";
    // mid(2) drops the blanks before the first chunk, since that chunk follows the colon on the
    // property line. The extra CRLF adds the empty line that ends the value.
    return out.mid(2) + "\r\n";
}

// Two UTF-8 cards, the first one's lines led by `count` stray NUL bytes, each
// at the end of a line of its own, all at even offsets (`parity` 0) or all
// at odd ones (1), as sync tools leave them: zero bytes on one side, as
// UTF-16 has them, but standing apart.
QByteArray strayNuls(int parity, int count) {
    // The first card's header, 26 bytes long, so the first X-SYNC-ID line starts at offset 26.
    QByteArray out = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    for (int i = 0; i < count; ++i) {
        QByteArray line = "X-SYNC-ID:" + QByteArray::number(1000 + i);
        // Pads with "a" so that the NUL, written right after the line, lands at an offset whose
        // parity is `parity`. For example, 26 + 14 = 40 for "X-SYNC-ID:1000": with parity 1 an "a"
        // is added and the NUL falls at 41, with parity 0 it falls at 40.
        if ((out.size() + line.size()) % 2 != parity) line += 'a';
        // QByteArray + char appends one NUL byte, followed by the line's CRLF.
        out += line + '\0' + "\r\n";
    }
    // The real content follows the stray lines: a UTF-8 card and then a plain ASCII card, both of
    // which must be read.
    return out +
           "FN:\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7\r\nTEL:09121234567\r\nEND:VCARD\r\n"
           "BEGIN:VCARD\r\nFN:Ali\r\nTEL:0935\r\nEND:VCARD\r\n";
}

}  // namespace

// Forms exports write that are not plain text: a 2.1 AGENT card begun on the
// AGENT line itself, names and numbers in base64 (3.0's ENCODING=b, 2.1's
// BASE64), a value whose last character is unfinished, UTF-16 without a
// byte-order mark that does not begin with BEGIN, and UTF-8 with stray NUL
// bytes, which is no UTF-16. A base64 value that is no base64 is not taken:
// the name falls back to N, the number to the next TEL.
TEST(TopupVCardReader, ReadsEncodedNestedAndUnmarkedForms) {
    // kMost is again the cap on a kept value, in UTF-16 units.
    constexpr qsizetype kMost = VCardReader::kMaxValueLength;
    // 1,048,576 two-byte letters, about 2.8 MB once base64-encoded, for the base64 name case.
    const QString persian = QStringLiteral("ن").repeated(1024 * 1024);
    const QString sara = QStringLiteral("سارا");
    const QString card30 =
        QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:سارا\r\nTEL:09121234567\r\nEND:VCARD\r\n");
    // Twelve characters past the first plane: each one's second unit has a
    // zero byte on the side ASCII's units have theirs not.
    const QString emoji = QString::fromUcs4(U"\U0001F600").repeated(12);
    // Eight copies of a multi-word name, long enough for the rows below to expect it cut to kMost.
    const QString longName = QStringLiteral("محمدرضا حسین زاده قاسمی").repeated(8);
    // Two cards, the first named by longName. These are encoded as UTF-16 without a mark in both
    // byte orders, so the file starts with Persian text and not with pure ASCII units.
    const QString persianCards = QStringLiteral("BEGIN:VCARD\r\nFN:") + longName +
                                 QStringLiteral("\r\nTEL:09121234567\r\nEND:VCARD\r\n"
                                                "BEGIN:VCARD\r\nFN:سارا\r\nTEL:0935\r\nEND:VCARD\r\n");
    // The padding row encodes 5 bytes: a group of 3 gives 4 digits and the 2 left over give 3,
    // with the usual single "=" left out, 7 digits in all. "QUJDR" has 5 digits, and 5 mod 4 = 1
    // leaves one digit that cannot finish a byte. "Q===" has only one digit before its padding.
    // The unfinished-character rows expect U+FFFD in place of each cut sequence.
    const Case cases[] = {
        {"AGENT:BEGIN:VCARD on one line, its number before the person's",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jane\r\n"
         "AGENT:BEGIN:VCARD\r\nVERSION:2.1\r\nN:Friday;Fred\r\nTEL;WORK:09350000000\r\nEND:VCARD\r\n"
         "TEL;CELL:09121234567\r\n"
         "END:VCARD\r\n",
         {{QStringLiteral("Jane Doe"), QStringLiteral("09121234567")}}},
        {"agent cards on one line, with parameters and in lower case, in a person without a number",
         "BEGIN:VCARD\nVERSION:2.1\nFN:Jane\n"
         "AGENT;TYPE=WORK: begin:vcard \nFN:Fred\nTEL:09350000000\n"
         "AGENT:BEGIN:VCARD\nFN:Deeper\nTEL:1\nEND:VCARD\n"
         "END:VCARD\n"
         "END:VCARD\n"
         "BEGIN:VCARD\nFN:Ali\nTEL:0912\nEND:VCARD\n",
         {{QStringLiteral("Jane"), QString()}, {QStringLiteral("Ali"), QStringLiteral("0912")}}},
        {"a 3.0 agent, a whole card in one escaped value, nests nothing",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jane\r\n"
         "AGENT:BEGIN:VCARD\\nFN:Fred\\nTEL:09350000000\\nEND:VCARD\r\n"
         "TEL:09121234567\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:Ali\r\nEND:VCARD\r\n",
         {{QStringLiteral("Jane"), QStringLiteral("09121234567")}, {QStringLiteral("Ali"), QString()}}},
        {"3.0 ENCODING=b: a name in its charset and a number",
         "BEGIN:VCARD\r\nVERSION:3.0\r\n"
         "FN;ENCODING=b;CHARSET=UTF-8:" +
             sara.toUtf8().toBase64() +
             "\r\n"
             "TEL;TYPE=CELL;ENCODING=b:" +
             QByteArray("09121234567").toBase64() + "\r\nEND:VCARD\r\n",
         {{sara, QStringLiteral("09121234567")}}},
        {"2.1 bare BASE64: an N folded over lines, ended by an empty line",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "N;CHARSET=UTF-8;BASE64:" +
             foldedBase64(QStringLiteral("رضایی محمدی قاسمی;علی;;;").toUtf8()) +
             "TEL;CELL:0935\r\nEND:VCARD\r\n",
         {{QStringLiteral("علی رضایی محمدی قاسمی"), QStringLiteral("0935")}}},
        {"ENCODING=BASE64 in WINDOWS-1256, the padding left out",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "FN;CHARSET=WINDOWS-1256;ENCODING=BASE64:" +
             QByteArray("\xD3\xC7\xD1\xC7\xC7").toBase64(QByteArray::OmitTrailingEquals) +
             "\r\nEND:VCARD\r\n",
         {{QStringLiteral("ساراا"), QString()}}},
        {"in a UTF-16 file",
         withoutBom(QStringLiteral("BEGIN:VCARD\r\nFN;ENCODING=b:") +
                        QString::fromLatin1(sara.toUtf8().toBase64()) +
                        QStringLiteral("\r\nTEL;ENCODING=b:MDkzNTExMTIyMjI=\r\nEND:VCARD\r\n"),
                    QStringConverter::Utf16LE),
         {{sara, QStringLiteral("09351112222")}}},
        {"not base64: a name falls back to N, a number to the next TEL",
         "BEGIN:VCARD\r\nVERSION:3.0\r\n"
         "FN;ENCODING=b:2LPYp9i$2Kc=\r\n"
         "N:Doe;John;;;\r\n"
         "TEL;ENCODING=b:MDkx*\r\n"
         "TEL:09121234567\r\nEND:VCARD\r\n",
         {{QStringLiteral("John Doe"), QStringLiteral("09121234567")}}},
        {"not base64: a lone last digit, a digit after the padding, padding too soon",
         "BEGIN:VCARD\r\nFN;ENCODING=b:QUJDR\r\nTEL;ENCODING=b:MDk=MDk=\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN;ENCODING=b:Q===\r\nTEL:0912\r\nEND:VCARD\r\n",
         {{QString(), QStringLiteral("0912")}}},
        {"a base64 name of a million characters, then a second card",
         "BEGIN:VCARD\r\nFN;ENCODING=b:" + persian.toUtf8().toBase64() +
             "\r\nTEL:0912\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n",
         {{persian.left(kMost), QStringLiteral("0912")}, {QStringLiteral("B"), QString()}}},
        {"a base64 number of a megabyte of digits",
         "BEGIN:VCARD\r\nFN:Long\r\nTEL;ENCODING=b:" + QByteArray(1024 * 1024, '9').toBase64() +
             "\r\nEND:VCARD\r\n",
         {{QStringLiteral("Long"), QString(kMost, u'9')}}},
        {"an unfinished character at a value's end",
         "BEGIN:VCARD\r\nFN:Ren\xE9\r\nTEL:0912\xD8\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN;CHARSET=UTF-8:\xD8\xB3\xD8\xA7\xD8\xB1\xD8\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D8=B3=D8\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN;ENCODING=b:" +
             QByteArray("Ali\xF0\x9F\x98").toBase64() +
             "\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nFN;CHARSET=SHIFT_JIS:Ren\x81\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nFN:Ren\xE9\r\nEND:VCARD\r\n",
         {{QStringLiteral("Ren\uFFFD"), QStringLiteral("0912\uFFFD")},
          {QStringLiteral("سار\uFFFD"), QString()},
          {QStringLiteral("س\uFFFD"), QString()},
          {QStringLiteral("Ali\uFFFD"), QString()},
          {QStringLiteral("Ren\uFFFD"), QString()},
          {QStringLiteral("Ren\uFFFD"), QString()}}},
        {"UTF-16 little-endian without a byte-order mark, blank lines first",
         withoutBom(QStringLiteral("\r\n\r\n") + card30, QStringConverter::Utf16LE),
         {{sara, QStringLiteral("09121234567")}}},
        {"UTF-16 big-endian without a byte-order mark, blank lines first",
         withoutBom(QStringLiteral("\n \n") + card30, QStringConverter::Utf16BE),
         {{sara, QStringLiteral("09121234567")}}},
        {"UTF-16 without a byte-order mark, leading blanks, a long Persian name first",
         withoutBom(QStringLiteral("   BEGIN:VCARD\r\nFN:") + QStringLiteral("س").repeated(240) +
                        QStringLiteral("\r\nTEL:0935\r\nEND:VCARD\r\n"),
                    QStringConverter::Utf16BE),
         {{QStringLiteral("س").repeated(kMost), QStringLiteral("0935")}}},
        {"UTF-8, one card whose note holds a word with a NUL after each letter",
         raw("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ali\r\n"
             "NOTE:p\0a\0s\0t\0e\0d\0n\0o\0t\0e\0\r\n"
             "TEL:09121234567\r\nEND:VCARD\r\n"s),
         {{QStringLiteral("Ali"), QStringLiteral("09121234567")}}},
        {"UTF-8, one card with eight NULs each after a letter in its first lines",
         raw("BEGIN:VCARD\r\nVERSION:2.1\r\nX-ID:s\0y\0n\0c\0\r\nX-TAG:w\0o\0r\0k\0\r\n"
             "FN:\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7\r\nTEL:09121234567\r\nEND:VCARD\r\n"s),
         {{sara, QStringLiteral("09121234567")}}},
        {"UTF-16 little-endian without a byte-order mark, one card named by twelve emoji",
         withoutBom(QStringLiteral("BEGIN:VCARD\r\nFN:") + emoji + QStringLiteral("\r\nTEL:0935\r\nEND:VCARD\r\n"),
                    QStringConverter::Utf16LE),
         {{emoji, QStringLiteral("0935")}}},
        {"UTF-16 little-endian without a byte-order mark, Persian names first",
         withoutBom(persianCards, QStringConverter::Utf16LE),
         {{longName.left(kMost), QStringLiteral("09121234567")}, {sara, QStringLiteral("0935")}}},
        {"UTF-16 big-endian without a byte-order mark, Persian names first",
         withoutBom(persianCards, QStringConverter::Utf16BE),
         {{longName.left(kMost), QStringLiteral("09121234567")}, {sara, QStringLiteral("0935")}}},
        {"UTF-8 with twelve stray NULs at odd offsets in its first lines",
         strayNuls(1, 12),
         {{sara, QStringLiteral("09121234567")}, {QStringLiteral("Ali"), QStringLiteral("0935")}}},
        {"UTF-8 with twelve stray NULs at even offsets in its first lines",
         strayNuls(0, 12),
         {{sara, QStringLiteral("09121234567")}, {QStringLiteral("Ali"), QStringLiteral("0935")}}},
    };
    // Every case is written to disk and read back through the same path the picker uses.
    expectCards(cases);
}

// The vCard reader behind the contacts picker: names and phone numbers of the
// versions and encodings phones export.
#include <gtest/gtest.h>

#include "platform/core/VCardReader.h"

namespace {

struct Case {
    const char* title;
    QByteArray text;
    QList<VCard> cards;
};

}  // namespace

TEST(TopupVCardReader, ReadsNamesAndPhonesOfEveryVersion) {
    const Case cases[] = {
        {"2.1, quoted-printable UTF-8 name",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;=D8=B3=D8=A7=D8=B1=D8=A7;;"
         ";\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D8=B3=D8=A7=D8=B1=D8=A7\r\nTEL;CELL:09121234567\r\nEND:"
         "VCARD\r\n",
         {{QStringLiteral("سارا"), {QStringLiteral("09121234567")}}}},
        {"2.1, quoted-printable soft line break and a Latin-1 charset",
         "BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Caf=E9 "
         "=\nOwner\nTEL;HOME;VOICE:021 8877\nEND:VCARD\n",
         {{QStringLiteral("Café Owner"), {QStringLiteral("021 8877")}}}},
        {"3.0, N only, blanks kept in the number",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;John;;;\r\nTEL;TYPE=CELL:+98 912 000 1111\r\nEND:VCARD\r\n",
         {{QStringLiteral("John Doe"), {QStringLiteral("+98 912 000 1111")}}}},
        {"4.0, a tel: URI with a parameter",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ali\r\nTEL;VALUE=uri;TYPE=cell:tel:+98-935-111-2222;ext=12\r\nEND:"
         "VCARD\r\n",
         {{QStringLiteral("Ali"), {QStringLiteral("+98-935-111-2222")}}}},
        {"folded lines",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mar\r\n yam\r\nTEL:0935\r\n\t1234567\r\nEND:VCARD\r\n",
         {{QStringLiteral("Maryam"), {QStringLiteral("09351234567")}}}},
        {"grouped TEL, escapes",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Smith\\, John\r\nitem1.TEL;type=pref:0935 123 4567\r\n"
         "item1.X-ABLabel:mobile\r\nEND:VCARD\r\n",
         {{QStringLiteral("Smith, John"), {QStringLiteral("0935 123 4567")}}}},
        {"two TELs in file order",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Reza\r\nTEL;TYPE=HOME:02100000\r\nTEL;TYPE=CELL:"
         "09190000000\r\nEND:VCARD\r\n",
         {{QStringLiteral("Reza"), {QStringLiteral("02100000"), QStringLiteral("09190000000")}}}},
        {"no TEL",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEMAIL:n@example.org\r\nEND:VCARD\r\n",
         {{QStringLiteral("Nobody"), {}}}},
        {"three cards, lower-case keywords",
         "BEGIN:VCARD\nFN:A\nTEL:1\nEND:VCARD\nbegin:vcard\nfn:B\ntel:2\nend:vcard\nBEGIN:VCARD\nFN:C\nTEL:"
         "3\nEND:VCARD\n",
         {{QStringLiteral("A"), {QStringLiteral("1")}},
          {QStringLiteral("B"), {QStringLiteral("2")}},
          {QStringLiteral("C"), {QStringLiteral("3")}}}},
        {"not a vCard file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR:garbage\nFN:x\n", 30), {}},
        {"empty file", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QList<VCard> read = VCardReader::read(c.text);
        ASSERT_EQ(read.size(), c.cards.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].name, c.cards[i].name);
            EXPECT_EQ(read[i].phones, c.cards[i].phones);
        }
    }
    EXPECT_TRUE(VCardReader::readFile(QStringLiteral("/nonexistent/contacts.vcf")).isEmpty());
}

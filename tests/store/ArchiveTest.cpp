/*
 * Tests the archive of server replies kept in table _1: a row written and read back, with the
 * account number and payload stored encrypted, the cap of forty newest rows enforced on each
 * insert, the image names chosen per command code, and inserts racing with reads on two threads.
 * reply builds a response whose payload is the only field that varies between rows;
 * payloadsNewestFirst reads each listed id back through archiveRead, and numbered builds the lists
 * of payloads that the tests expect.
 */
#include <atomic>
#include <thread>

#include "StoreTestSupport.h"
#include "store/ArchiveService.h"
#include "store/Manipulation.h"

namespace {

// Every field except the command code and the payload is fixed, so rows can be told apart by their
// payload and the rest compared with constants.
CommonResponseDTO reply(int code, const QString& payload) {
    CommonResponseDTO r;
    r.commandType = code;
    r.accountType = 1;
    r.accountNumber = QStringLiteral("0000012345");
    r.nextSegment = payload;
    r.receiveDate = QStringLiteral("030115");
    r.receiveTime = QStringLiteral("0930");
    return r;
}

// The payloads of the listing, newest first.
QStringList payloadsNewestFirst() {
    QStringList out;
    // Each listing row is {code, read flag, id}, so row[2] is the id that archiveRead takes.
    for (const QStringList& row : ArchiveService::getCMDs())
        out << DataBaseEngine::archiveRead(row[2].toInt()).nextSegment;
    return out;
}

// For example numbered(2, 41) gives "p41", "p40", down to "p2", forty entries in all.
QStringList numbered(int from, int to) {  // "p<to>" down to "p<from>"
    QStringList out;
    for (int i = to; i >= from; --i) out << QStringLiteral("p%1").arg(i);
    return out;
}

}  // namespace

TEST_F(StoreTest, ArchiveRowRoundTrip) {
    createWithMobile();
    ASSERT_TRUE(DataBaseEngine::archiveInsert(reply(3, QStringLiteral("00001234567=AB"))));
    // Right after the insert, the highest id is the new row's id.
    const int id = DataBaseEngine::getArchiveMaxID();
    ASSERT_GT(id, 0);

    const CommonResponseDTO back = DataBaseEngine::archiveRead(id);
    EXPECT_EQ(back.commandType, 3);
    EXPECT_EQ(back.accountType, 1);
    EXPECT_EQ(back.accountNumber, "0000012345");
    EXPECT_EQ(back.nextSegment, "00001234567=AB");
    EXPECT_EQ(back.receiveDate, "030115");
    EXPECT_EQ(back.receiveTime, "0930");
    EXPECT_EQ(back.isRead, 0);
    // archiveRead leaves ID at 0 and does not fill it from the row.
    EXPECT_EQ(back.ID, 0);

    // Account number and payload are stored encrypted; the rest in plain.
    const auto row = raw()->rows("SELECT aRD, aRT, a, aT, aA, aNS, aF FROM _1").first();
    EXPECT_EQ(row, (QStringList{"030115", "0930", "3", "1", *Manipulation::manipulationIn("0000012345"),
                                *Manipulation::manipulationIn("00001234567=AB"), "0"}));

    // An id that is not there gives a record with nothing set.
    const CommonResponseDTO none = DataBaseEngine::archiveRead(id + 1);
    EXPECT_EQ(none.commandType, 0);
    EXPECT_TRUE(none.nextSegment.isEmpty());
    // getCMDByID gives the stored command code, or -1 when the id is not there.
    EXPECT_EQ(ArchiveService::getCMDByID(id + 1), -1);
    EXPECT_EQ(ArchiveService::getCMDByID(id), 3);
}

TEST_F(StoreTest, ArchiveKeepsTheFortyNewestInOrder) {
    createWithMobile();
    for (int i = 1; i <= 39; ++i)
        ASSERT_TRUE(DataBaseEngine::archiveInsert(reply(9, QStringLiteral("p%1").arg(i))));
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 39);
    ASSERT_TRUE(DataBaseEngine::archiveInsert(reply(9, "p40")));
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 40);
    EXPECT_EQ(ArchiveService::getArchiveMinID(), 1);

    // The 41st insert keeps the count at forty by dropping id 1, leaving ids 2 to 41.
    ASSERT_TRUE(DataBaseEngine::archiveInsert(reply(11, "p41")));
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 40);
    EXPECT_EQ(ArchiveService::getArchiveMinID(), 2);
    EXPECT_EQ(ArchiveService::getArchiveMaxID(), 41);
    EXPECT_EQ(payloadsNewestFirst(), numbered(2, 41));
    const QList<QStringList> listing = ArchiveService::getCMDs();
    // The listing is newest first, so its first row is id 41 with code 11 and its last is id 2.
    EXPECT_EQ(listing.first(), (QStringList{"11", "0", "41"}));
    EXPECT_EQ(listing.last(), (QStringList{"9", "0", "2"}));

    // Marking read and deleting.
    ASSERT_TRUE(ArchiveService::setRead(41));
    EXPECT_EQ(ArchiveService::getCMDs().first(), (QStringList{"11", "1", "41"}));
    ASSERT_TRUE(ArchiveService::removeArchive(41));
    // Removing an id that is already gone still reports success.
    ASSERT_TRUE(ArchiveService::removeArchive(41));  // already gone: still done
    // With 41 and 2 removed, ids 3 to 40 remain, thirty-eight rows.
    ASSERT_TRUE(DataBaseEngine::archiveDelete());    // the oldest, id 2
    EXPECT_EQ(payloadsNewestFirst(), numbered(3, 40));
    ASSERT_TRUE(DataBaseEngine::archiveDeleteAll());
    EXPECT_TRUE(ArchiveService::getCMDs().isEmpty());
    // Once the table is empty the highest id reads as 0.
    EXPECT_EQ(ArchiveService::getArchiveMaxID(), 0);
}

TEST_F(StoreTest, ArchiveOverfullFileIsTrimmedOnInsert) {
    createWithMobile();
    auto db = raw();
    const QString payload = *Manipulation::manipulationIn("old");
    // Rows put in by raw SQL skip the cap, giving 45 rows with ids 1 to 45.
    for (int i = 0; i < 45; ++i)
        ASSERT_TRUE(db->exec("INSERT INTO _1 (aA, aT, a, aF, aNS, aRD, aRT) VALUES ('', 1, 3, 0, '" +
                             payload + "', '030101', '1200')"));
    // The insert adds id 46, making 46 rows; keeping the forty newest drops six, so ids 7 to 46
    // remain.
    ASSERT_TRUE(DataBaseEngine::archiveInsert(reply(5, "new")));
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 40);
    EXPECT_EQ(ArchiveService::getArchiveMinID(), 7);
    EXPECT_EQ(ArchiveService::getCMDs().first(), (QStringList{"5", "0", "46"}));
}

TEST_F(StoreTest, ArchiveIconNames) {
    const QString empty = QStringLiteral("archive_empty.jpg");
    // Even with no rows and a count of 0 the result has sixty names, three for each of twenty
    // slots, all of them the empty image.
    EXPECT_EQ(ArchiveService::findImageNameBasedCMD({}, 0), QStringList(QList<QString>(60, empty)));

    struct Case {
        const char* code;
        QStringList names;
    };
    const Case cases[] = {
        {"1", {"archive_message_up.jpg", "archive_message_down.jpg", "archive_message_over.jpg"}},
        {"53", {"archive_message_up.jpg", "archive_message_down.jpg", "archive_message_over.jpg"}},
        {"3", {"archive_balance_up.jpg", "archive_balance_down.jpg", "archive_balance_over.jpg"}},
        {"63",
         {"archive_button-Secondary_List_up.png", "archive_button-Secondary_List_down.png",
          "archive_button-Secondary_List_over.png"}},
        {"175",
         {"archive_transfer_dexal_up.png", "archive_transfer_dexal_down.png",
          "archive_transfer_dexal_over.png"}},
        {"91",
         {"t_archive_bounced_cheque_report_up.jpg", "t_archive_bounced_cheque_report_down.jpg",
          "t_archive_bounced_cheque_report_over.jpg"}},
        {"2", {empty, empty, empty}},   // a request code
        {"21", {empty, empty, empty}},  // an odd code without an icon
    };
    for (const Case& c : cases) {
        // One row gives its code's up, down and over names in the first three slots, and the other
        // fifty-seven stay empty.
        const QStringList names = ArchiveService::findImageNameBasedCMD({{c.code, "0", "1"}}, 1);
        ASSERT_EQ(names.size(), 60) << c.code;
        EXPECT_EQ(names.mid(0, 3), c.names) << c.code;
        EXPECT_EQ(names.mid(3), QStringList(QList<QString>(57, empty))) << c.code;
    }

    QList<QStringList> rows;
    for (int i = 0; i < 25; ++i) rows << QStringList{"3", "0", QString::number(i)};
    // Twenty-five rows give seventy-five names, more than the sixty minimum; row 24's names are at
    // 72 to 74.
    const QStringList names = ArchiveService::findImageNameBasedCMD(rows, 25);
    ASSERT_EQ(names.size(), 75);
    EXPECT_EQ(names[72], "archive_balance_up.jpg");
    EXPECT_EQ(names[74], "archive_balance_over.jpg");
}

// An opened item shows its code's "_up" image, except a top-up receipt, whose
// list icon is the charge one but whose read image is its own.
TEST_F(StoreTest, ArchiveReadImageNames) {
    struct Case {
        int code;
        const char* read;
        const char* listed;  // the list's "_up" name of the same code
    };
    // readImageName gives an empty string for a code without an image, while the list uses
    // archive_empty.jpg; code 69 is the only row here whose two names differ.
    const Case cases[] = {
        {15, "archive_message_up.jpg", "archive_message_up.jpg"},
        {121, "archive_button_enfesal_up.png", "archive_button_enfesal_up.png"},
        {5, "archive_lasttrans_up.jpg", "archive_lasttrans_up.jpg"},
        {41, "archive_chargebuy_up.png", "archive_chargebuy_up.png"},
        {69, "archive_topup_up.png", "archive_chargebuy_up.png"},
        {131, "archive_bankpayment_bill_report_up.png", "archive_bankpayment_bill_report_up.png"},
        {0, "", "archive_empty.jpg"},
        {21, "", "archive_empty.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArchiveService::readImageName(c.code), QString::fromLatin1(c.read)) << c.code;
        const QStringList names =
            ArchiveService::findImageNameBasedCMD({{QString::number(c.code), "1", "1"}}, 1);
        EXPECT_EQ(names.value(0), QString::fromLatin1(c.listed)) << c.code;
    }
}

TEST_F(StoreTest, ArchiveInsertsAndReadsFromTwoThreadsLoseNothing) {
    createWithMobile();
    constexpr int kInserts = 200;
    std::atomic<bool> writing{true};
    std::atomic<int> failedInserts{0};
    std::atomic<int> badListings{0};

    std::thread writer([&] {
        for (int i = 1; i <= kInserts; ++i)
            if (!DataBaseEngine::archiveInsert(reply(9, QStringLiteral("p%1").arg(i)))) ++failedInserts;
        writing = false;
    });
    std::thread reader([&] {
        while (writing) {
            const QList<QStringList> listing = ArchiveService::getCMDs();
            // A listing longer than the capacity, or a row without exactly three fields, would
            // mean the reader caught an insert or trim half done.
            if (listing.size() > DataBaseEngine::kArchiveCapacity) ++badListings;
            for (const QStringList& row : listing)
                if (row.size() != 3) ++badListings;
            // The newest id may be trimmed before this read; a missing id gives an empty record
            // and no failure.
            if (!listing.isEmpty()) DataBaseEngine::archiveRead(listing.first()[2].toInt());
        }
    });
    writer.join();
    reader.join();

    EXPECT_EQ(failedInserts.load(), 0);
    EXPECT_EQ(badListings.load(), 0);
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 40);
    // Ids keep rising through the trims, so the last of 200 inserts has id 200, and the payloads
    // left are p161 to p200.
    EXPECT_EQ(ArchiveService::getArchiveMaxID(), kInserts);
    EXPECT_EQ(payloadsNewestFirst(), numbered(kInserts - 39, kInserts));
}

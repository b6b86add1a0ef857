/*
 * Passes the archive screen's listing, marking and removal calls straight to DataBaseEngine, and
 * builds icon names from a fixed table of reply codes. findImageNameBasedCMD takes the reply code
 * from the first field of each row and looks it up with iconOf. appendIcon then adds three names
 * per row, and short listings are padded to kMinimumRows rows. readImageName uses the same table
 * to give the single image of an opened item.
 */
#include "store/ArchiveService.h"

#include "store/DataBaseEngine.h"
#include "util/Utility.h"

namespace {

// One table entry: a reply code's image names are built from base and extension, and read, when
// set, replaces the opened image.
struct ArchiveIcon {
    int replyCode;
    const char* base;
    const char* extension;
    // The image an item shows once opened, where it is not the "_up" one.
    const char* read = nullptr;
};

// The archive's icon of each reply code: base + "_up" / "_down" / "_over" + extension.
constexpr ArchiveIcon kIcons[] = {
    {1, "archive_message", "jpg"},
    {3, "archive_balance", "jpg"},
    {5, "archive_lasttrans", "jpg"},
    {9, "archive_transfer", "jpg"},
    {11, "archive_bill", "jpg"},
    {13, "archive_cheque", "jpg"},
    {15, "archive_message", "jpg"},
    {17, "archive_message", "jpg"},
    {19, "t_archive_chequeinquiry", "jpg"},
    {31, "archive_chargebuy", "png"},
    {35, "archive_iban", "png"},
    {37, "archive_topup", "png"},
    {39, "archive_facilities", "png"},
    {41, "archive_chargebuy", "png"},
    {43, "archive_inquiry_chargebuy", "jpg"},
    {47, "archive_facilities", "png"},
    {49, "archive_lasttrans", "jpg"},
    {53, "archive_message", "jpg"},
    {57, "archive_facilities_sort", "png"},
    {61, "del_fac_archive_button", "png"},
    {63, "archive_button-Secondary_List", "png"},
    {67, "archive_button_etesal", "png"},
    {69, "archive_chargebuy", "png", "archive_topup_up.png"},
    {73, "archive_paya", "png"},
    {79, "archive_cancel_paya", "png"},
    {83, "archive_otp_card", "png"},
    {87, "archive_otp_card_cancel", "png"},
    {89, "t_archive_bounced_cheque", "jpg"},
    {91, "t_archive_bounced_cheque_report", "jpg"},
    {95, "t_archive_chequebook", "jpg"},
    {97, "archive_bankpayment_charge_activation", "png"},
    {103, "archive_bankpayment_charge_deactivation", "png"},
    {109, "archive_bankpayment_charge_edition", "png"},
    {113, "archive_specialchequeconfirm", "png"},
    {117, "archive_specialchequeclosed", "png"},
    {119, "archive_specialchequereport", "png"},
    {121, "archive_button_enfesal", "png"},
    {123, "archive_bankpayment_charge_report", "png"},
    {129, "archive_bankpayment_bill_activation", "png"},
    {131, "archive_bankpayment_bill_report", "png"},
    {135, "archive_specialchequeedit", "png"},
    {139, "archive_specialchequedelete", "png"},
    {175, "archive_transfer_dexal", "png"},
};

// Listings shorter than this are padded with empty rows, so the name list covers at least 20 rows.
constexpr int kMinimumRows = 20;
const char* const kEmptyIcon = "archive_empty.jpg";

// Linear scan of kIcons; the first matching entry wins. A code that is not in the table, such as
// 0, yields null.
const ArchiveIcon* iconOf(int replyCode) {
    for (const ArchiveIcon& icon : kIcons)
        if (icon.replyCode == replyCode) return &icon;
    return nullptr;
}

// Adds exactly three names per row, so row i's names sit at indices 3i to 3i+2. For code 9 these
// are archive_transfer_up.jpg, archive_transfer_down.jpg and archive_transfer_over.jpg.
void appendIcon(QStringList& names, int replyCode) {
    if (const ArchiveIcon* icon = iconOf(replyCode)) {
        for (const char* state : {"_up.", "_down.", "_over."})
            names.append(QString::fromLatin1(icon->base) + QLatin1String(state) +
                         QString::fromLatin1(icon->extension));
        return;
    }
    for (int i = 0; i < 3; ++i) names.append(QString::fromLatin1(kEmptyIcon));
}

}  // namespace

QList<QStringList> ArchiveService::getCMDs() {
    return DataBaseEngine::getArchiverCMDs();
}
bool ArchiveService::setRead(int id) {
    return DataBaseEngine::archiveSetRead(id);
}
bool ArchiveService::removeArchive(int id) {
    return DataBaseEngine::archiveRemove(id);
}
int ArchiveService::getArchiveCountID() {
    return DataBaseEngine::getArchiveCountID();
}
int ArchiveService::getArchiveMaxID() {
    return DataBaseEngine::getArchiveMaxID();
}
int ArchiveService::getArchiveMinID() {
    return DataBaseEngine::getArchiveMinID();
}
int ArchiveService::getCMDByID(int id) {
    return DataBaseEngine::getCMDByID(id);
}

QStringList ArchiveService::findImageNameBasedCMD(const QList<QStringList>& rows, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // A count beyond the rows given shows empty rows rather than reading past the list.
        const int code =
            (i < rows.size() && !rows.at(i).isEmpty()) ? Utility::stringToInt(rows.at(i).first()) : 0;
        // Rows with no fields, and positions past the end of rows, use code 0 and so get three
        // empty images.
        appendIcon(names, code);
    }
    // With count 3 this adds 17 empty rows, 60 names in all; with count 25 nothing is added and
    // there are 75 names.
    for (int i = count; i < kMinimumRows; ++i) appendIcon(names, 0);
    return names;
}

QString ArchiveService::readImageName(int replyCode) {
    const ArchiveIcon* icon = iconOf(replyCode);
    if (!icon) return QString();
    // Only entries with read set, which in the table is code 69, skip the built _up name.
    if (icon->read) return QString::fromLatin1(icon->read);
    return QString::fromLatin1(icon->base) + QLatin1String("_up.") + QString::fromLatin1(icon->extension);
}

// Arbitrary texts fed to every reply parser, as a held reply and as the
// payload of an archived one. Besides the sanitizers, the records are checked
// for what the screens rely on: a count never exceeds the rows read.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "replies/BalanceDAO.h"
#include "replies/BankPaymentActivationReceiptDAO.h"
#include "replies/BankpaymentBillActivationFinalizeDAO.h"
#include "replies/BankpaymentBillActivationReceiptDAO.h"
#include "replies/BankpaymentBillReportReceiptDAO.h"
#include "replies/BankpaymentChargeDeactivationConfirmDAO.h"
#include "replies/BankpaymentChargeDeactivationFinalaizeDAO.h"
#include "replies/BankpaymentChargeDeactivationInitialaizeDAO.h"
#include "replies/BankpaymentChargeDeactivationReceiptDAO.h"
#include "replies/BankpaymentChargeEditionFinalaizeDAO.h"
#include "replies/BankpaymentChargeEditionReceiptDAO.h"
#include "replies/BankpaymentChargeReportReceiptDAO.h"
#include "replies/BillPaymentReceiptDAO.h"
#include "replies/BouncedChequeReceiptDAO.h"
#include "replies/BouncedChequeReportReceiptDAO.h"
#include "replies/CardSecondaryAccountConnectionConfirmDAO.h"
#include "replies/CardSecondaryAccountConnectionReceiptDAO.h"
#include "replies/CardSecondaryAccountListReceiptDAO.h"
#include "replies/ChargeBuyRecieptDAO.h"
#include "replies/ChargeBuyTopUpRecieptDAO.h"
#include "replies/ChargeInquiryRecieptDAO.h"
#include "replies/ChequeBookConfirmDAO.h"
#include "replies/ChequeBookReceiptDAO.h"
#include "replies/ChequeConfirmRecieptDAO.h"
#include "replies/ChequeInquiryRecieptDAO.h"
#include "replies/DelRegularFacilityConfirmDAO.h"
#include "replies/FacilityConfirmDAO.h"
#include "replies/FacilityPaymentRecieptDAO.h"
#include "replies/GetIBANRecieptDAO.h"
#include "replies/LastTransDAO.h"
#include "replies/PayaCancelConfirmDAO.h"
#include "replies/PayaCancelDAO.h"
#include "replies/PayaCancelReceiptDAO.h"
#include "replies/PayaConfirmDAO.h"
#include "replies/PayaReceiptDAO.h"
#include "replies/RegularFacilityConfirmDAO.h"
#include "replies/RegularFacilityPaymentRecieptDAO.h"
#include "replies/SpecialChequeClosedConfirmDAO.h"
#include "replies/SpecialChequeClosedReceiptDAO.h"
#include "replies/SpecialChequeConfirmConfirmDAO.h"
#include "replies/SpecialChequeConfirmReceiptDAO.h"
#include "replies/SpecialChequeDeleteConfirmDAO.h"
#include "replies/SpecialChequeDeleteReceiptDAO.h"
#include "replies/SpecialChequeEditConfirmDAO.h"
#include "replies/SpecialChequeEditReceiptDAO.h"
#include "replies/SpecialChequeReportReceiptDAO.h"
#include "replies/TransferConfirmDAO.h"
#include "replies/TransferReceiptDAO.h"
#include "replies/WithDrawalTransferCancelConfirmDAO.h"
#include "replies/WithDrawalTransferCancelReceiptDAO.h"
#include "replies/WithDrawalTransferConfirmDAO.h"
#include "replies/WithDrawalTransferReceiptDAO.h"

namespace {

// Hands the raw text to each parser that takes a held reply as a string. Most results are dropped,
// so those calls are checked only by the sanitizers. The four records kept below are checked for a
// count that agrees with the lists actually filled, so a count field taken from the text cannot
// claim more rows than were parsed.
void held(const QString& t) {
    CardSecondaryAccountConnectionConfirmDAO::getCardSecondaryAccountConnectionConfirm(t);
    TransferConfirmDAO::getTransferConfirm(t);
    PayaConfirmDAO::getPayaConfirm(t);
    // The cancel record's count must match both of its lists, so each counted transaction has both
    // a number and an order ID; a text that yields a count of 4 but only three parsed rows fails
    // here.
    const PayaCancelDTO cancel = PayaCancelDAO::getPayaCancelConfirm(t);
    FUZZ_REQUIRE(cancel.countTrans == cancel.TransactionNumber.size() &&
            cancel.countTrans == cancel.OrderID.size());
    PayaCancelConfirmDAO::getPayaConfirm(t);
    WithDrawalTransferConfirmDAO::getWithDrawalTransferConfirm(t);
    WithDrawalTransferCancelConfirmDAO::getWithDrawalTransferCancelConfirm(t);
    const ChequeBookConfirmDTO book = ChequeBookConfirmDAO::getChequeBookConfirm(t);
    // Each counted cheque type fills two entries of chequeTypes, so a count of 3 must come with
    // exactly 6 entries, never 5 or 7.
    FUZZ_REQUIRE(book.chequeTypes.size() == 2 * book.countChequeType);
    SpecialChequeConfirmConfirmDAO::getSpecialChequeConfirmReceipt(t);
    SpecialChequeClosedConfirmDAO::getpecialChequeClosedConfirm(t);
    SpecialChequeEditConfirmDAO::getSpecialChequeEditConfirm(t);
    SpecialChequeDeleteConfirmDAO::getSpecialChequeDeleteConfirm(t);
    FacilityConfirmDAO::getFacilityConfirm(t);
    RegularFacilityConfirmDAO::getRegularFacilityConfirm(t);
    const DelRegularFacilityConfirmDTO del = DelRegularFacilityConfirmDAO::getDelConfirm(t);
    // However many payments the text claims, at most 9 may be kept in the record.
    FUZZ_REQUIRE(del.payments.size() <= 9);
    const auto orders =
        BankpaymentChargeDeactivationInitialaizeDAO::getBankpaymentChargeDeactivationInitialaize(t);
    // The count of transaction numbers must equal the numbers parsed, whatever count the text
    // itself carries.
    FUZZ_REQUIRE(orders.countTransactionNum == orders.transNO.size());
    BankpaymentChargeDeactivationFinalaizeDAO::getBankpaymentChargeDeactivationFinalaize(t);
    BankpaymentChargeEditionFinalaizeDAO::getBankpaymentChargeEditionFinalaize(t);
    BankpaymentChargeDeactivationConfirmDAO::getBankpaymentChargeDeactivationConfirm(t);
    BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(t);
}

// Wraps the text as the nextSegment of an otherwise fixed CommonResponseDTO, so every receipt
// parser sees it as an archived reply's payload while the account and receive fields are the same
// on every run and only the payload varies.
void archivedPayload(const QString& p) {
    CommonResponseDTO r;
    r.accountType = 1;
    r.accountNumber = QStringLiteral("0000012345");
    r.nextSegment = p;
    r.receiveDate = QStringLiteral("040315");
    r.receiveTime = QStringLiteral("0942");

    BalanceDAO::getBalance(r);
    // The same record is reused with commandType changed between calls; the last-transactions
    // parser runs under both codes because its row bound depends on the code, as the check below
    // requires.
    for (int code : {5, 49}) {
        r.commandType = code;
        const LastTransDTO last = LastTransDAO::getLastTenTranse(r);
        FUZZ_REQUIRE(last.lastTransCount == last.actionDate.size() &&
                last.lastTransCount == last.actionTime.size() &&
                last.lastTransCount == last.progressType.size() &&
                last.lastTransCount == last.transferBalance.size());
        // Under code 49 at most 10 rows may come back, under code 5 at most 3; a payload that
        // claims 12 rows under 49 must still give a count no higher than 10, with every list that
        // long.
        FUZZ_REQUIRE(last.lastTransCount <= (code == 49 ? 10 : 3));
    }
    // The transfer receipt is parsed under both codes; commandType is left at 175 after this loop,
    // so every parser called below sees that value rather than one of the earlier codes.
    for (int code : {9, 175}) {
        r.commandType = code;
        TransferReceiptDAO::getTransferReciept(r);
    }
    GetIBANRecieptDAO::getIBANReciept(r);
    CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(r);
    CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(r);
    PayaReceiptDAO::getPayaReceipt(r);
    PayaCancelReceiptDAO::getPayaCancelReceipt(r);
    WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(r);
    WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(r);
    ChargeBuyRecieptDAO::getChargeBuyReciept(r);
    const ChargeInquiryRecieptDTO inquiry = ChargeInquiryRecieptDAO::getChargeInquiryReciept(r);
    // The charge inquiry's length field is read once, and all four of its lists must have exactly
    // that many entries.
    const int n = inquiry.chargeInquiryRecieptLenght;
    FUZZ_REQUIRE(n == inquiry.ActionDate.size() && n == inquiry.SerialNumber.size() &&
            n == inquiry.PinNumber.size() && n == inquiry.MobileOpratorCode.size());
    ChargeBuyTopUpRecieptDAO::getChargeBuyReciept(r);
    ChequeConfirmRecieptDAO::getChargeConfirmReciept(r);
    ChequeInquiryRecieptDAO::getChargeInquiryReciept(r);
    BouncedChequeReceiptDAO::getBouncedChequeReceipt(r);
    BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(r);
    ChequeBookReceiptDAO::getChequeBookRequestReceipt(r);
    SpecialChequeConfirmReceiptDAO::getSpecialChequeConfirmReceipt(r);
    SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(r);
    SpecialChequeReportReceiptDAO::getSpecialChequeReportReceipt(r);
    SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(r);
    SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(r);
    BillPaymentReceiptDAO::getBillPaymentReciept(r);
    FacilityPaymentRecieptDAO::getChargeConfirmReciept(r);
    RegularFacilityPaymentRecieptDAO::getRegularFacilityPaymentReciept(r);
    DelRegularFacilityConfirmDAO::getDelReciept(r);
    BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(r);
    BankpaymentChargeDeactivationReceiptDAO::getBankPaymentActivationReceipt(r);
    BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(r);
    BankpaymentChargeReportReceiptDAO::getBankpaymentChargeReportReceipt(r);
    BankpaymentBillActivationReceiptDAO::getBankpaymentBillActivationReceipt(r);
    BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs over 4096 bytes return at once without being parsed.
    if (size > 4096) return 0;
    // One character per byte, as the reply decoding gives them; the parsers
    // must also survive texts the decoding never makes.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same text goes through both paths, first as a held reply string, then as the payload of
    // an archived reply.
    held(text);
    archivedPayload(text);
    return 0;
}

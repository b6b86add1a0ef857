#include "features/cheques/ChequesFeatures.h"

#include "features/cheques/BouncedChequeReceiptViewController.h"
#include "features/cheques/BouncedChequeReportReceiptViewController.h"
#include "features/cheques/ChequeBookReceiptViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmRecieptViewController.h"
#include "features/cheques/ChequeInquiryRecieptViewController.h"
#include "features/cheques/ChqueBookConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedReceiptViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmReceiptViewController.h"
#include "features/cheques/SpecialChequeDeleteConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequeEditReceiptViewController.h"
#include "features/cheques/SpecialChequeReportReceiptViewController.h"
#include "shell/FeatureConfirmViewController.h"
#include "shell/FeatureReceiptViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

template <class Screen>
FeatureRegistry::Receipt receipt(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* r = qobject_cast<FeatureReceiptViewController*>(screen)) r->setArchiveID(archiveID);
            }};
}

template <class Screen>
FeatureRegistry::Confirm confirm(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, const QString& inputCommand, int /*replyCode*/) {
                if (auto* c = qobject_cast<FeatureConfirmViewController*>(screen))
                    c->setInputCommand(inputCommand);
            }};
}

}  // namespace

void registerChequesFeatures() {
    FeatureRegistry::registerMenu(
        7, {QStringLiteral("ChequeCardViewController"),
            [](QObject* parent) -> ViewController* { return new ChequeCardViewController(parent); }});
    FeatureRegistry::registerConfirm(
        {93}, confirm<ChqueBookConfirmViewController>("ChqueBookConfirmViewController"));
    FeatureRegistry::registerConfirm({111}, confirm<SpecialChequeConfirmConfirmViewController>(
                                                "SpecialChequeConfirmConfirmViewController"));
    FeatureRegistry::registerConfirm(
        {115}, confirm<SpecialChequeClosedConfirmViewController>("SpecialChequeClosedConfirmViewController"));
    FeatureRegistry::registerConfirm(
        {133}, confirm<SpecialChequeEditConfirmViewController>("SpecialChequeEditConfirmViewController"));
    FeatureRegistry::registerConfirm(
        {137}, confirm<SpecialChequeDeleteConfirmViewController>("SpecialChequeDeleteConfirmViewController"));
    FeatureRegistry::registerReceipt(
        {13}, receipt<ChequeConfirmRecieptViewController>("ChequeConfirmRecieptViewController"));
    FeatureRegistry::registerReceipt(
        {19}, receipt<ChequeInquiryRecieptViewController>("ChequeInquiryRecieptViewController"));
    FeatureRegistry::registerReceipt(
        {89}, receipt<BouncedChequeReceiptViewController>("BouncedChequeReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {91}, receipt<BouncedChequeReportReceiptViewController>("BouncedChequeReportReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {95}, receipt<ChequeBookReceiptViewController>("ChequeBookReceiptViewController"));
    FeatureRegistry::registerReceipt({113}, receipt<SpecialChequeConfirmReceiptViewController>(
                                                "SpecialChequeConfirmReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {117}, receipt<SpecialChequeClosedReceiptViewController>("SpecialChequeClosedReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {119}, receipt<SpecialChequeReportReceiptViewController>("SpecialChequeReportReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {135}, receipt<SpecialChequeEditReceiptViewController>("SpecialChequeEditReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {139}, receipt<SpecialChequeDeleteReceiptViewController>("SpecialChequeDeleteReceiptViewController"));
}

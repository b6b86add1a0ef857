#pragma once
// The demo bank for the tests that talk to it over HTTPS on loopback: in this
// process, or as its own program.
#include <gtest/gtest.h>

#include <QAnyStringView>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <memory>

#include "demo-bank/DemoBank.h"
#include "platform/core/Settings.h"

enum class PointClient { Yes, No };

// The bank in this process on a free loopback port, its CA certificate
// written to `caPath`; with PointClient::Yes the gateway URL and CA file
// settings name it. Null, with a test failure, when it did not start.
inline std::unique_ptr<demobank::DemoBank> startDemoBank(const QString& caPath,
                                                         PointClient point = PointClient::Yes) {
    demobank::DemoBankOptions options;
    options.caOutPath = caPath;
    auto bank = std::make_unique<demobank::DemoBank>(options);
    QString why;
    if (!bank->start(&why) || bank->port() == 0) {
        ADD_FAILURE() << "the demo bank did not start: " << why.toStdString();
        return nullptr;
    }
    if (point == PointClient::Yes) {
        Settings::setGatewayBaseUrl(bank->baseUrl());
        Settings::setCaFile(bank->caPath());
    }
    return bank;
}

// Applies a fault given as the bank's command line takes it ("http:500",
// "truncate:27:4"...); one it cannot read is a test failure.
inline void setDemoBankFault(demobank::DemoBank& bank, const QString& fault) {
    auto setting = demobank::FaultSetting::parse(fault);
    ASSERT_TRUE(setting.has_value()) << fault.toStdString();
    bank.setFault(*setting);
}

// The value the bank read for the field `name` of a request, "<none>" when
// the request had no such field.
inline QString requestField(const demobank::ReceivedRequest& r, QAnyStringView name) {
    for (const auto& [key, value] : r.fields)
        if (QAnyStringView::equal(key, name)) return value;
    return QStringLiteral("<none>");
}

// The demo-bank program, started on a port of its own choosing with its CA
// certificate and its state in `folder`, and any further options; the
// client's settings name it. It is stopped when this goes.
class DemoBankProgram {
public:
    DemoBankProgram() = default;
    ~DemoBankProgram() { stop(); }
    DemoBankProgram(const DemoBankProgram&) = delete;
    DemoBankProgram& operator=(const DemoBankProgram&) = delete;

    bool start(const QString& folder, const QStringList& options = {}) {
#ifdef DEMO_BANK_PROGRAM
        const QString program = QStringLiteral(DEMO_BANK_PROGRAM);
#else
        const QString program = QDir(qEnvironmentVariable("TAVESH_BINARY_DIR"))
                                    .filePath(QStringLiteral("tools/demo-bank/demo-bank"));
#endif
        if (!QFile::exists(program)) {
            ADD_FAILURE() << "demo-bank not built at " << program.toStdString();
            return false;
        }
        const QString caPath = QDir(folder).filePath(QStringLiteral("ca.pem"));
        process_ = std::make_unique<QProcess>();
        process_->setProgram(program);
        process_->setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                           QStringLiteral("--ca-out"), caPath, QStringLiteral("--state"),
                                           QDir(folder).filePath(QStringLiteral("bank-state"))} +
                               options);
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start();
        if (!process_->waitForStarted(10000)) return false;
        // The first line names the port; the SMS code's line closes what the
        // program says as it starts.
        QByteArray out;
        const QRegularExpression portLine(QStringLiteral("demo-bank: port (\\d+)"));
        const QRegularExpression bannerEnd(QStringLiteral("demo-bank: SMS code \\S+\\n"));
        // Waits for the banner or the program's end, not for a few seconds:
        // a loaded machine under the sanitizers can take long to make the CA.
        QDeadlineTimer deadline(std::chrono::minutes(3));
        while (!bannerEnd.match(QString::fromUtf8(out)).hasMatch() && !deadline.hasExpired()) {
            if (process_->state() == QProcess::NotRunning) {
                out += process_->readAll();
                break;
            }
            process_->waitForReadyRead(1000);
            out += process_->readAll();
        }
        const QString said = QString::fromUtf8(out);
        const auto m = portLine.match(said);
        const auto end = bannerEnd.match(said);
        if (!m.hasMatch() || !end.hasMatch()) return false;
        output_ = said.mid(end.capturedEnd());
        Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:%1/ms/").arg(m.captured(1)));
        Settings::setCaFile(caPath);
        return true;
    }

    void stop() {
        if (!process_) return;
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
        output_ += QString::fromUtf8(process_->readAll());
        process_.reset();
    }

    // What the program printed after it started (after its SMS code's
    // line): all of it once stopped.
    QString output() const {
        return output_;
    }

private:
    std::unique_ptr<QProcess> process_;
    QString output_;
};

#pragma once
#include <QSize>
#include <QString>

// Values that were built into the phone app but are really settings. They live
// in a store of their own, apart from the user defaults, so the wipe of the
// user defaults at every start never touches them. Command-line options
// override them for one run without writing them. Read from the file once per
// data folder and held in memory; a change is written at once.
class Settings {
public:
    static QString gatewayBaseUrl();   // ends in "/ms/"
    static QString gatewayPassword();  // the gateway's Basic-auth password
    static QString caFile();           // extra trusted CA (PEM), "" for none
    static QSize windowSize();         // the portrait screen in points

    static void setGatewayBaseUrl(const QString& url);
    static void setCaFile(const QString& path);

    // For one run only (command line, tests); not written to the store.
    static void overrideValue(const QString& key, const QString& value);
    static void clearOverrides();

    static QString filePath();
    static QString value(const QString& key, const QString& defaultValue);
    static void setValue(const QString& key, const QString& value);
    // Forgets what is held in memory; the file is read again on next use.
    static void dropCache();

    static constexpr const char* kDefaultGateway = "https://gateway.tavesh.example/ms/";
    static constexpr const char* kDefaultPassword = "QuietLatch";
};

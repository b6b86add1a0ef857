#pragma once
#include <QString>
#include <optional>

// The registered user, as the running app knows it. Class-level state read and
// written by the UI thread and by the send thread, so every access is locked.
// Each value has no value until set.
class UserInfoDTO {
public:
    static std::optional<QString> getUserPass();
    static void setUserPass(const std::optional<QString>& value);

    // "true" after the gateway refused to send an activation code, else "false".
    static std::optional<QString> getUserLock();
    static void setUserLock(const std::optional<QString>& value);

    // The working (channel) key; kept in lower case.
    static std::optional<QString> getDesKey();
    static void setDesKey(const std::optional<QString>& value);

    // As registered, without its leading "0"; the stored-value key is derived from it.
    static std::optional<QString> getmobileNo();
    static void setmobileNo(const std::optional<QString>& value);

    // Always "GPRS"; the setter keeps a value nothing reads.
    static QString getServerTransferType();
    static void setServerTransferType(const std::optional<QString>& value);

    // 48 hex digits received at activation; the channel key once set.
    static std::optional<QString> getVerificationCode();
    static void setVerificationCode(const std::optional<QString>& value);

    // The exchange key as stored; only loading the record sets it.
    static std::optional<QString> getRawKey();
    static void setRawKey(const std::optional<QString>& value);

    // "VERIFY" once registration stored the record.
    static std::optional<QString> getVerifyStatus();
    static void setVerifyStatus(const std::optional<QString>& value);

    // Back to the launch state (every value unset); for tests and a fresh registration.
    static void clear();
};

#pragma once
#include <QMutex>
#include <QMutexLocker>
#include <any>
#include <optional>
#include <utility>

// A holder of one value of any type, handed from a screen or widget to the code
// that acts on it (a favourite record on its way to the database, a check box's
// payload). Reads and writes of the value are atomic with respect to each other.
class InvocationContext {
public:
    InvocationContext() = default;
    explicit InvocationContext(std::any data) : data_(std::move(data)) {}
    InvocationContext(const InvocationContext& other) : data_(other.data()) {}
    InvocationContext& operator=(const InvocationContext& other) {
        if (this != &other) setData(other.data());
        return *this;
    }

    std::any data() const {
        QMutexLocker lock(&mutex_);
        return data_;
    }
    void setData(std::any data) {
        QMutexLocker lock(&mutex_);
        data_ = std::move(data);
    }

    // The value as a T, or no value when it holds no T.
    template <typename T>
    std::optional<T> dataAs() const {
        QMutexLocker lock(&mutex_);
        if (const T* p = std::any_cast<T>(&data_)) return *p;
        return std::nullopt;
    }

private:
    mutable QMutex mutex_;
    std::any data_;
};

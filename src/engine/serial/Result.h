// A value or the reason there is none. Loading and saving code returns it instead of throwing, so
// a damaged save or a full disk reaches the caller as a message it can log and act on.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Failure {
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}            // NOLINT: a value is a success
    Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Empty on success.
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).message;
    }

private:
    std::variant<T, Failure> state_;
};

}  // namespace engine

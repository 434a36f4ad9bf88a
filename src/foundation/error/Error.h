// The library's error convention: an ErrorCode names a failure by number, severity and text, and
// the Error operations turn failed checks and caught exceptions into a raised ErrorException
// whose message is an error code's text. ExceptionReciver hears of exceptions that nothing
// caught.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace foundation {

enum class ErrorCodeEnum : int32_t { Success = 0, Tip = 1, Warning = 2, Retry = 3, Exit = 4 };

class ErrorCode final {
public:
    ErrorCode(int32_t code, ErrorCodeEnum severity, std::string info = {}, std::string desc = {})
        : code_(code), enum_(severity), info_(std::move(info)), desc_(std::move(desc)) {}

    static const ErrorCode Success;
    static const ErrorCode InternalError;
    static const ErrorCode LogicError;
    static const ErrorCode NullPointer;

    int32_t Code() const { return code_; }
    void SetCode(int32_t code) { code_ = code; }
    ErrorCodeEnum Enum() const { return enum_; }
    void SetEnum(ErrorCodeEnum severity) { enum_ = severity; }
    const std::string& Info() const { return info_; }
    void SetInfo(std::string info) { info_ = std::move(info); }
    const std::string& Desc() const { return desc_; }
    void SetDesc(std::string desc) { desc_ = std::move(desc); }

    // Code, TAB, Info, TAB, Desc.
    std::string ToString() const;
    // Error codes are equal when their numbers are; the texts do not count.
    bool operator==(const ErrorCode& other) const { return code_ == other.code_; }
    size_t GetHashCode() const { return static_cast<size_t>(code_); }

private:
    int32_t code_;
    ErrorCodeEnum enum_;
    std::string info_;
    std::string desc_;
};

// Conversions of a possibly missing error code: its number (-1 when missing), and whether it
// is a success.
int32_t ToInt(const ErrorCode* code);
bool ToBool(const ErrorCode* code);
// Equal when both are missing, or both are there with equal numbers.
bool Equals(const ErrorCode* left, const ErrorCode* right);

// What every Error operation raises. Inner holds the exception it was made from, if any.
class ErrorException : public std::runtime_error {
public:
    explicit ErrorException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

// The type name and message of an exception, as error texts carry it.
std::string FullText(const std::exception& error);
std::string FullText(const std::exception_ptr& error);

namespace Error {

[[noreturn]] void OnError(const ErrorCode& errorCode);
[[noreturn]] void OnError(const ErrorCode& errorCode, std::exception_ptr exception);
[[noreturn]] void OnError(std::string_view error);
[[noreturn]] void OnError(const std::exception& exception);
[[noreturn]] void OnError(std::exception_ptr exception);

void Check(bool check, std::string_view error);
template <class T>
void Check(bool check) {
    if (!check) OnError(T());
}

template <class P>
concept NullablePointer =
    (std::is_pointer_v<P> && !requires(P p) { p->empty(); }) || std::is_null_pointer_v<P>;

// The "argument null" failure that the null and empty checks raise, naming error.
[[noreturn]] void ArgumentNull(std::string_view error);

template <NullablePointer P>
void CheckNotNullOrEmpty(P obj, std::string_view error) {
    if (obj == nullptr) ArgumentNull(error);
}
inline void CheckNotNullOrEmpty(const std::string* str, std::string_view error) {
    if (!str || str->empty()) ArgumentNull(error);
}
template <class C>
requires requires(const C& c) { c.empty(); }
void CheckNotNullOrEmpty(const C* list, std::string_view error) {
    if (!list || list->empty()) ArgumentNull(error);
}
template <NullablePointer P>
void CheckNullOrEmpty(P obj, std::string_view error) {
    if (obj != nullptr) ArgumentNull(error);
}
inline void CheckNullOrEmpty(const std::string* str, std::string_view error) {
    if (str && !str->empty()) ArgumentNull(error);
}
template <class C>
requires requires(const C& c) { c.empty(); }
void CheckNullOrEmpty(const C* list, std::string_view error) {
    if (list && !list->empty()) ArgumentNull(error);
}

// Runs the action; what it throws is raised again through OnError, so onError is never reached.
void Run(const std::function<void()>& action,
         const std::function<void(std::exception_ptr)>& onError);
// The same for exceptions of type T only; others pass through unchanged.
template <class T>
void Run(const std::function<void()>& action,
         const std::function<void(std::exception_ptr)>& onError) {
    try {
        action();
    } catch (const T&) {
        auto caught = std::current_exception();
        OnError(caught);
        if (onError) onError(caught);
    }
}

}  // namespace Error

// A replaceable handler for exceptions that end the process: it hears of them before the
// process ends, with the sender (null here) and the exception (null when the thrown object is
// not an exception). The hook is set up on first use; the handler belongs to the run.
namespace ExceptionReciver {
using Handler = std::function<void(const void* sender, std::exception_ptr exception)>;
void SetOnUnhandledException(Handler handler);
const Handler& OnUnhandledException();
}  // namespace ExceptionReciver

}  // namespace foundation

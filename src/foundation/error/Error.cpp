/*
 * Builds error texts and raises them as ErrorException, and passes exceptions that end the process
 * to a replaceable handler. Most OnError overloads narrow down to one path: the failure becomes
 * text through FullText, Internal wraps it in an InternalError code, and that code's ToString is
 * the message thrown. The terminate hook is installed once per process, while its handler lives in
 * the current Runtime.
 */
#include "foundation/error/Error.h"

#include "engine/Runtime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>

namespace foundation {

const ErrorCode ErrorCode::Success{0, ErrorCodeEnum::Success, "成功"};
const ErrorCode ErrorCode::InternalError{500, ErrorCodeEnum::Warning, "内部错误"};
const ErrorCode ErrorCode::LogicError{2000, ErrorCodeEnum::Warning, "逻辑错误"};
const ErrorCode ErrorCode::NullPointer{10000, ErrorCodeEnum::Warning, "空指针"};

std::string ErrorCode::ToString() const {
    return std::to_string(code_) + "\t" + info_ + "\t" + desc_;
}

int32_t ToInt(const ErrorCode* code) { return code ? code->Code() : -1; }

// Compares numbers only, so severity and texts play no part; a missing code counts as false.
bool ToBool(const ErrorCode* code) { return code && code->Code() == ErrorCode::Success.Code(); }

bool Equals(const ErrorCode* left, const ErrorCode* right) {
    if (left == right) return true;
    if (!left || !right) return false;
    return *left == *right;
}

// typeid on the reference gives the thrown object's own class, not std::exception. The demangled
// buffer comes from malloc and is freed here, after its text has been copied; if demangling fails,
// the mangled name is used.
std::string FullText(const std::exception& error) {
    int status = 0;
    const char* mangled = typeid(error).name();
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name + ": " + error.what();
}

// Rethrowing is the way to reach the object behind the pointer, which must not be null.
std::string FullText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return FullText(e);
    } catch (...) {
        return "unknown exception";
    }
}

namespace Error {

namespace {
ErrorCode Internal(std::string desc) {
    const ErrorCode& base = ErrorCode::InternalError;
    return ErrorCode(base.Code(), base.Enum(), base.Info(), std::move(desc));
}
}  // namespace

void OnError(const ErrorCode& errorCode) { throw ErrorException(errorCode.ToString()); }

// Keeps the exception as Inner and uses the bare Desc as message, without number or Info.
void OnError(const ErrorCode& errorCode, std::exception_ptr exception) {
    throw ErrorException(errorCode.Desc(), std::move(exception));
}

void OnError(std::string_view error) { OnError(Internal(std::string(error))); }

void OnError(const std::exception& exception) { OnError(Internal(FullText(exception))); }

void OnError(std::exception_ptr exception) { OnError(Internal(FullText(exception))); }

// Check(false, "x") throws a message of 500, TAB, the Info of InternalError, TAB,
// "std::runtime_error: x".
void Check(bool check, std::string_view error) {
    if (!check) OnError(std::runtime_error(std::string(error)));
}

void ArgumentNull(std::string_view error) {
    OnError(
        std::invalid_argument("Value cannot be null. (Parameter '" + std::string(error) + "')"));
}

void Run(const std::function<void()>& action,
         const std::function<void(std::exception_ptr)>& onError) {
    try {
        action();
    } catch (...) {
        auto caught = std::current_exception();
        OnError(caught);
        if (onError) onError(caught);
    }
}

}  // namespace Error

namespace ExceptionReciver {

namespace {
struct HandlerHolder {
    Handler handler = [](const void*, std::exception_ptr) {};
};

std::terminate_handler previous = nullptr;

void OnTerminate() {
    // Reading the handler goes through Runtime::Current, so it is skipped when no Runtime exists.
    if (engine::Runtime::Exists()) {
        std::exception_ptr thrown = std::current_exception();
        std::exception_ptr exception;
        if (thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception&) {
                exception = thrown;
            } catch (...) {
            }
        }
        try {
            OnUnhandledException()(nullptr, exception);
        } catch (...) {
        }
    }
    // A terminate handler must not return, so abort follows in case the earlier handler does, or
    // there is none.
    if (previous) previous();
    std::abort();
}

HandlerHolder& Holder() {
    static std::once_flag hooked;
    std::call_once(hooked, [] { previous = std::set_terminate(OnTerminate); });
    return engine::Runtime::Current().Service<HandlerHolder>();
}
}  // namespace

void SetOnUnhandledException(Handler handler) {
    Holder().handler = handler ? std::move(handler) : [](const void*, std::exception_ptr) {};
}

const Handler& OnUnhandledException() { return Holder().handler; }

}  // namespace ExceptionReciver

}  // namespace foundation

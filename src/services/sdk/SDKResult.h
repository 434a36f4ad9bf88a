// An answer of the maker's native SDK: a JSON object whose "code" is a JSON string holding a
// decimal integer ("0" for success) and, on failure, a "reason" string. Anything else, a "code"
// that is not a whole number included, is a malformed answer and cannot be built.
#pragma once

#include "foundation/json/JToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace services {

class SDKResult {
public:
    // Throws std::invalid_argument for a malformed answer.
    explicit SDKResult(std::string_view result);

    static SDKResult Success() { return SDKResult(R"({"code":"0"})"); }
    // A failure with an empty reason.
    static SDKResult Fail() { return SDKResult(R"({"code":"-1","reason":""})"); }

    int32_t Code() const { return code_; }
    const std::string& Reason() const { return reason_; }
    bool IsSuccess() const { return code_ == 0; }
    // The member's text when it is a JSON string with text; def otherwise.
    std::string Get(std::string_view key, std::string def) const;
    std::string operator()(std::string_view key, std::string def) const {
        return Get(key, std::move(def));
    }
    // The whole answer as compact JSON.
    std::string ToString() const;

    using SuccessCallback = std::function<void(const SDKResult&)>;
    using FailCallback = std::function<void(int32_t code, const std::string& reason)>;
    // Parses, logs and dispatches the answer that callbackName ("OnLogin") received. A malformed
    // answer, or a callback that throws, is logged as " Execute fail ! " and calls nothing more.
    static void OnResult(std::string_view callbackName, std::string_view result,
                         const SuccessCallback& onSuccess, const FailCallback& onFail);

private:
    int32_t code_ = 0;
    std::string reason_;
    std::shared_ptr<foundation::json::JObject> _json;
};

}  // namespace services

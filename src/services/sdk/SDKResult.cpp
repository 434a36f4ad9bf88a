/*
 * Parses an answer into a code, a reason and the JSON object they came from, then routes it to one
 * of two callbacks. The constructor throws on a malformed answer, so an existing SDKResult has a
 * valid code. OnResult catches that exception and logs it together with the raw text.
 */
#include "services/sdk/SDKResult.h"

#include "services/core/SDKDebug.h"

#include <fmt/format.h>

#include <charconv>

namespace services {

namespace {

// Blanks and one leading plus are stripped first, because from_chars accepts neither: " +7 " gives
// 7.
int32_t ParseCode(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a". A
    // number beyond int32_t sets error instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"code\" is not a whole number: \"{}\"", text));
    }
    return code;
}

// Removes each occurrence, so "OnLogin" becomes "Login". The part must not be empty: find would
// match it forever.
std::string Without(std::string text, std::string_view part) {
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

}  // namespace

SDKResult::SDKResult(std::string_view result) {
    _json = foundation::json::JObject::OptParse(result);
    std::optional<std::string> code = (*_json)["code"]->GetString();
    if (!code) throw std::invalid_argument("the answer has no \"code\" string");
    code_ = ParseCode(*code);
    if (code_ != 0) {
        std::optional<std::string> reason = (*_json)["reason"]->GetString();
        // An empty reason is accepted, a missing one is not; Fail() relies on this.
        if (!reason) throw std::invalid_argument("a failed answer has no \"reason\" string");
        reason_ = *reason;
    }
}

std::string SDKResult::Get(std::string_view key, std::string def) const {
    std::optional<std::string> text = (*_json)[key]->GetString();
    return text && !text->empty() ? *text : def;
}

std::string SDKResult::ToString() const { return _json->ToString(); }

void SDKResult::OnResult(std::string_view callbackName, std::string_view result,
                         const SuccessCallback& onSuccess, const FailCallback& onFail) {
    // Built outside the try block because the catch handler logs it too.
    const std::string name = Without(std::string(callbackName), "On");
    try {
        SDKResult parsed(result);
        if (!parsed.IsSuccess()) {
            SDKDebug::Error(fmt::format("{} Fail ! \t Code : {}\t Reason : {}", name, parsed.Code(),
                                        parsed.Reason()));
            if (onFail) onFail(parsed.Code(), parsed.Reason());
            return;
        }
        SDKDebug::Log(name + " Success !");
        if (onSuccess) onSuccess(parsed);
    } catch (const std::exception& error) {
        SDKDebug::Error(
            fmt::format("{} Execute fail ! \t {} Msg : {}", name, result, error.what()));
    }
}

}  // namespace services

#include "services/analysis/AnalysisValue.h"

#include <fmt/format.h>

namespace services {

bool AnalysisValue::IsNumber() const {
    return std::holds_alternative<int32_t>(value_) || std::holds_alternative<int64_t>(value_) ||
           std::holds_alternative<double>(value_);
}

std::string AnalysisValue::Text() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t n) const { return std::to_string(n); }
        std::string operator()(int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const engine::DateTime& date) const { return date.ToString(); }
    };
    return std::visit(Visitor{}, value_);
}

}  // namespace services

#include "framework/util/Extend.h"

#include "framework/core/GameSetting.h"

#include "engine/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace framework::Extend {
namespace {

constexpr const char* unitStrs[] = {"K", "M", "B", "G", "T"};
// Beyond Zz the suffix would need a third letter; the amount is shown in full digits instead.
constexpr int kLastSuffix = 6 + 26 * 26 - 1;

// a (not negative) with the given decimals and "," between groups of three digits. Like the
// number patterns "#,0.00", "#,0.0" and "#,0": the value is first cut to `precision`
// significant digits (15 for a double, 7 for a float), then a half in the last place rounds up,
// so 2,125 reads 2.13K and 12,350 reads 12.4K, as a player adding them up would expect.
std::string Grouped(double a, int decimals, int precision) {
    std::string digits = "0";
    int exponent = 0;  // a = 0.digits x 10^(exponent + 1)
    if (a > 0) {
        // Written on the stack: a rolling counter formats every frame, and the text is longer
        // than a string holds without the heap.
        char buffer[64];
        const auto written =
            fmt::format_to_n(buffer, sizeof buffer, "{:.{}e}", a, precision - 1).size;
        const std::string_view e(buffer, std::min(written, sizeof buffer));
        const size_t mark = e.find('e');
        digits.assign(e.substr(0, 1));
        digits.append(e.substr(2, mark - 2));
        const char* sign = e.data() + mark + 1;
        if (*sign == '+') ++sign;
        std::from_chars(sign, e.data() + e.size(), exponent);
    }
    // Digits before the point plus the decimals asked for; the rest is rounded away.
    int keep = exponent + 1 + decimals;
    std::string kept;
    if (keep >= 0) {
        bool up = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
        kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
        kept.append(keep - kept.size(), '0');
        for (int i = static_cast<int>(kept.size()) - 1; up && i >= 0; --i) {
            up = kept[i] == '9';
            kept[i] = up ? '0' : static_cast<char>(kept[i] + 1);
        }
        if (up) kept.insert(kept.begin(), '1');
    }
    if (static_cast<int>(kept.size()) <= decimals) {
        kept.insert(0, decimals + 1 - kept.size(), '0');
    }
    std::string whole = kept.substr(0, kept.size() - decimals);
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    if (decimals > 0) out += "." + kept.substr(kept.size() - decimals);
    return out;
}

// The money pattern: two decimals below 10, one below 100, none from 100 on.
std::string Grouped(double a) { return Grouped(a, a < 10 ? 2 : (a < 100 ? 1 : 0), 15); }

std::string Suffix(int i) {
    if (i == 0) return "";
    if (i <= 5) return unitStrs[i - 1];
    int n = i - 6;
    return fmt::format("{}{}", static_cast<char>('A' + n / 26), static_cast<char>('a' + n % 26));
}

std::string Signed(std::string text, bool sign, bool negative) {
    if (!sign) return text;
    return (negative ? "-" : "+") + text;
}

}  // namespace

std::string NumberToString(double value, bool sign) {
    if (std::isnan(value)) return "?";
    if (std::isinf(value)) return Signed("∞", sign, value < 0);
    double a = std::fabs(value);
    int i = 0;
    while (a > 1000) {
        a /= 1000;
        ++i;
    }
    if (i > kLastSuffix) return Signed(fmt::format("{:.3g}", std::fabs(value)), sign, value < 0);
    return Signed(Grouped(a) + Suffix(i), sign, value < 0);
}

std::string NumberToString(const engine::BigInt& value, bool sign) {
    engine::BigInt b = value.Abs();
    engine::BigInt p = b;
    int i = 0;
    const engine::BigInt thousand(1000);
    while (b > thousand) {
        p = b;
        b /= thousand;
        ++i;
    }
    if (i > kLastSuffix) {
        return Signed(fmt::format("{:.3g}", value.Abs().ToDouble()), sign, value.Sign() < 0);
    }
    double a = p.ToDouble();
    if (i > 0) a /= 1000;
    return Signed(Grouped(a) + Suffix(i), sign, value.Sign() < 0);
}

std::string RateToString(float rate) {
    float percent = rate * 100.0f;
    std::string text = Grouped(std::fabs(percent), 0, 7);
    return (percent <= -0.5f ? "-" : "") + text + "%";
}

std::string ToHtmlColorStr(std::string_view text, engine::Color color) {
    auto byte = [](float c) {
        return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                       byte(color.b), byte(color.a), text);
}

bool RandomRange(float rate, float min, float max) {
    auto& random = engine::Runtime::Current().Rng();
    return random.Range(min, max) < rate;
}

}  // namespace framework::Extend

namespace framework {

void StateMachine::AddState(std::unique_ptr<State> added) {
    std::string name = added->name;
    if (!dic_.emplace(name, std::move(added)).second) {
        throw std::invalid_argument("state added twice: " + name);
    }
}

void StateMachine::SetState(const std::string& name) {
    if (current_) {
        if (current_->name == name) return;
        current_->OnExit();
    }
    state = name;
    current_ = dic_.at(name).get();
    state = current_->OnEnter();
}

void StateMachine::Update() {
    if (!current_) throw std::logic_error("the state machine has no state yet");
    if (state != current_->name) {
        SetState(state);
        return;
    }
    state = current_->OnTick();
}

std::string EmptyState::OnEnter() {
    if (onEnter_) onEnter_();
    return name;
}

std::string SimpleState::OnEnter() {
    if (onEnter_) onEnter_();
    return nextState_;
}

std::string TimerState::OnEnter() {
    timer = 0;
    if (onEnter_) onEnter_();
    return name;
}

std::string TimerState::OnTick() {
    timer += GameSetting::DeltaTime();
    return timer >= time_ ? nextState_ : name;
}

}  // namespace framework

namespace framework::Extend {

void SetTerm(engine::Text* label, std::string_view name, const std::vector<std::string>& param) {
    if (!label) return;
    label->SetTerm(std::string(name));
    SetTermParam(label, param);
}

void SetTerm(engine::Text* label, std::string_view name, const std::string& defaultValue,
             const std::vector<std::string>& param) {
    if (!label) return;
    if (engine::Runtime::Current().Texts().Has(name)) {
        label->SetTerm(std::string(name));
    } else {
        label->SetText(defaultValue);
    }
    SetTermParam(label, param);
}

void SetTermParam(engine::Text* label, const std::vector<std::string>& param) {
    if (!label || param.empty() || param.size() % 2 != 0) return;
    for (size_t i = 0; i < param.size(); i += 2) label->SetParameter(param[i], param[i + 1]);
}

void ResetPosAndScale(engine::Transform& transform, engine::Transform& parent) {
    transform.SetParent(&parent, true);
    ResetPosAndScale(transform);
}

void ResetPosAndScale(engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
}

}  // namespace framework::Extend

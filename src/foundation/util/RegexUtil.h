// Compiled patterns in the common backtracking dialect, Unicode-aware: \d is any decimal digit,
// \w any letter, mark, digit or connector, \s any white space; $ also matches before a final line
// feed. A match that backtracks beyond the match limit raises std::runtime_error rather than
// hanging. RegexUtil holds the 25 validation patterns, each compiled on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class Regex {
public:
    // std::invalid_argument, with the position, for a pattern that does not compile.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool IsMatch(std::string_view text) const;
    // The first match, or std::nullopt.
    std::optional<std::string> Match(std::string_view text) const;
    const std::string& Pattern() const { return pattern_; }

private:
    struct Compiled;
    std::string pattern_;
    std::unique_ptr<Compiled> compiled_;
};

namespace RegexUtil {
// Steps of backtracking a single match may take.
constexpr unsigned MatchLimit = 1'000'000;

const Regex& RegexNumber();
const Regex& RegexXml();
const Regex& RegexHtml();
const Regex& RegexDoubleByte();
const Regex& RegexSpaceLine();
const Regex& RegexSpaceAtStartOrEnd();
const Regex& RegexDate();
const Regex& RegexMonth();
const Regex& RegexDay();
const Regex& RegexID();
const Regex& RegexPwd();
const Regex& RegexPwdStrong();
const Regex& RegexDomainName();
const Regex& RegexEmail();
const Regex& RegexUrl();
const Regex& RegexIpV4();
const Regex& RegexIpV6();
const Regex& RegexIpV4OrV6();
const Regex& RegexQQ();
const Regex& RegexChinese();
const Regex& RegexTelephone();
const Regex& RegexPhone();
const Regex& RegexPostCode();
const Regex& RegexChineseID();
const Regex& RegexChineseIDShort();
}  // namespace RegexUtil

}  // namespace foundation

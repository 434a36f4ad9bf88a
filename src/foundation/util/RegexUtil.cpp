// Wraps PCRE2 in an owning class and defines the named patterns on top of it. The constructor
// compiles a pattern once and prepares a context that carries the match limit; Match runs the
// compiled code over a text, and IsMatch asks only whether Match found something. Each pattern
// function keeps one Regex for the rest of the program and hands out a reference to it. The code
// unit width must be defined before pcre2.h is included, because it selects the 8-bit functions
// that read char data.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "foundation/util/RegexUtil.h"

#include <fmt/format.h>
#include <pcre2.h>

#include <stdexcept>

namespace foundation {

// Owns both PCRE2 objects. The pointers start as null, which the two free functions accept, so
// destruction also works when the constructor throws before they are set.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view pattern)
    : pattern_(pattern), compiled_(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The length is passed, so the pattern needs no terminating zero. UTF reads characters instead
    // of bytes, UCP gives \d, \w and \s their Unicode meaning, and MATCH_INVALID_UTF lets a text
    // with malformed bytes be searched instead of failing the match.
    compiled_->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (!compiled_->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        // The offset counts bytes, not characters, from the start of the pattern.
        throw std::invalid_argument(fmt::format("pattern '{}' at {}: {}", pattern, offset,
                                                reinterpret_cast<char*>(message)));
    }
    compiled_->context = pcre2_match_context_create(nullptr);
    // Stored in the pattern's own context, which Match passes along; without it PCRE2 would apply
    // its built-in limit.
    pcre2_set_match_limit(compiled_->context, RegexUtil::MatchLimit);
}

// Defaulted here because destroying the unique_ptr needs the complete Compiled, which the header
// only declares. A moved-from Regex has no compiled pattern left and can only be assigned to or
// destroyed.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<std::string> Regex::Match(std::string_view text) const {
    // Created for each call, so calls on one const Regex share no result storage.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
    const int found = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()),
                                  text.size(), 0, 0, data, compiled_->context);
    std::optional<std::string> match;
    // A negative result leaves match empty, whether it means no match or an error; the match limit
    // alone is told apart below.
    if (found >= 0) {
        // The first pair holds the byte offsets of the whole match: for \d+ in "ab12" they are 2
        // and 4.
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        match = std::string(text.substr(ovector[0], ovector[1] - ovector[0]));
    }
    // Freed ahead of the throw below, which would otherwise leave it allocated.
    pcre2_match_data_free(data);
    if (found == PCRE2_ERROR_MATCHLIMIT) {
        throw std::runtime_error("pattern '" + pattern_ + "' passed its match limit");
    }
    return match;
}

// Goes through Match, so it can raise the same limit error.
bool Regex::IsMatch(std::string_view text) const { return Match(text).has_value(); }

namespace RegexUtil {

// \w as the patterns mean it: a letter, a non-spacing mark, a decimal digit or a connector.
#define SNACK_WORD R"([\p{L}\p{Mn}\p{Nd}\p{Pc}])"
// The static is built on the first call, once even if several threads arrive together. If its
// constructor throws, the next call tries again.
#define SNACK_PATTERN(Name, Text)       \
    const Regex& Name() {               \
        static const Regex regex(Text); \
        return regex;                   \
    }

// Without ^ and $ a pattern also matches inside a longer text: this one finds 12 in "a12b", so a
// caller that wants the whole text checked must compare the match with it.
SNACK_PATTERN(RegexNumber, R"(\d+)")
SNACK_PATTERN(RegexXml, R"(^([a-zA-Z]+-?)+[a-zA-Z0-9]+\\.[x|X][m|M][l|L]$)")
SNACK_PATTERN(RegexHtml, R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )")
SNACK_PATTERN(RegexDoubleByte, R"([^\x00-\xff])")
SNACK_PATTERN(RegexSpaceLine, R"(\n\s*\r)")
SNACK_PATTERN(RegexSpaceAtStartOrEnd, R"(^\s*|\s*$或(^\s*)|(\s*$))")
SNACK_PATTERN(RegexDate, R"(^\d{4}-\d{1,2}-\d{1,2})")
SNACK_PATTERN(RegexMonth, R"(^(0?[1-9]|1[0-2])$)")
SNACK_PATTERN(RegexDay, R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)")
SNACK_PATTERN(RegexID, R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)")
SNACK_PATTERN(RegexPwd, R"(^[a-zA-Z])" SNACK_WORD R"({5,17}$)")
SNACK_PATTERN(RegexPwdStrong, R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)")
SNACK_PATTERN(RegexDomainName,
              R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(/.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+/.?)")
SNACK_PATTERN(RegexEmail,
              SNACK_WORD R"(+([-+.])" SNACK_WORD R"(+)*@)" SNACK_WORD R"(+([-.])" SNACK_WORD
                         R"(+)*\.)" SNACK_WORD R"(+([-.])" SNACK_WORD R"(+)*)")
SNACK_PATTERN(RegexUrl, R"([a-zA-z]+://[^\s]*)")
SNACK_PATTERN(RegexIpV4, R"(^((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?)$)")
SNACK_PATTERN(
    RegexIpV6,
    R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))")
SNACK_PATTERN(
    RegexIpV4OrV6,
    R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))")
SNACK_PATTERN(RegexQQ, R"([1-9][0-9]{4,})")
SNACK_PATTERN(RegexChinese, R"(^[\x{4e00}-\x{9fa5}]$)")
SNACK_PATTERN(RegexTelephone,
              R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)")
SNACK_PATTERN(RegexPhone, R"(\d{3}-\d{8}|\d{4}-\d{7})")
SNACK_PATTERN(RegexPostCode, R"([1-9]\d{5}(?!\d))")
SNACK_PATTERN(RegexChineseID, R"(\d{15}|\d{18})")
SNACK_PATTERN(RegexChineseIDShort, R"(^([0-9]){7,18}(x|X)?$)")

#undef SNACK_PATTERN
#undef SNACK_WORD

}  // namespace RegexUtil
}  // namespace foundation

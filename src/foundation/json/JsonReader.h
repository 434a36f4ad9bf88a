// A pull reader of JSON texts: each Read yields the next token (a bracket, a member name or a
// value) of one text after another from the same source. The document model and the object
// mapper build on it; it checks the grammar as it goes, holding one token of look-ahead.
#pragma once

#include "foundation/json/Lexer.h"
#include "foundation/json/TextSource.h"

#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <string_view>
#include <variant>

namespace foundation::json {

enum class JsonToken : std::int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,  // carries std::int64_t, or std::uint64_t above the signed range
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

// A value carried by a token, held as the exact type it was read as.
using JsonValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t,
                               float, double, std::string>;

class JsonReader {
public:
    // Texts nested deeper than this are refused, so that no reader of the tokens runs out of
    // stack however it walks them.
    static constexpr int MaxDepth = 1000;

    explicit JsonReader(std::string_view text);
    // Reads a source that the caller keeps alive and owns.
    explicit JsonReader(TextSource& source);
    // Reads a source that the reader owns and drops on Close; a null source is an
    // std::invalid_argument naming "reader".
    explicit JsonReader(std::unique_ptr<TextSource> source);

    // True when a token was produced; false at the end of the source.
    bool Read();
    void Close();

    JsonToken Token() const { return token; }
    const JsonValue& Value() const { return tokenValue; }

    bool EndOfInput() const { return endOfInput; }
    bool EndOfJson() const { return endOfJson; }
    // Read by the object mapper: whether members the target lacks are skipped or refused.
    bool SkipNonMembers() const { return skipNonMembers; }
    void SetSkipNonMembers(bool skip) { skipNonMembers = skip; }
    bool AllowComments() const { return lexer->AllowComments(); }
    void SetAllowComments(bool allow) { lexer->SetAllowComments(allow); }
    bool AllowSingleQuotedStrings() const { return lexer->AllowSingleQuotedStrings(); }
    void SetAllowSingleQuotedStrings(bool allow) { lexer->SetAllowSingleQuotedStrings(allow); }

private:
    JsonReader(TextSource* source, std::unique_ptr<TextSource> owned);
    bool ReadToken();
    void ProcessSymbol();
    void ProcessNumber(const std::string& text);
    void StartText();
    bool TopIs(int symbol) const;

    std::stack<int> automatonStack;
    int currentInput = 0;
    int currentSymbol = 0;
    int depth = 0;
    bool endOfJson = false;
    bool endOfInput = false;
    std::unique_ptr<TextSource> ownedReader;
    TextSource* reader;
    std::unique_ptr<Lexer> lexer;
    bool parserInString = false;
    bool parserReturn = false;
    bool readStarted = false;
    bool skipNonMembers = true;
    JsonToken token = JsonToken::None;
    JsonValue tokenValue;
};

}  // namespace foundation::json

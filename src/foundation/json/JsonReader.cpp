/*
 * Parses JSON with a table-driven predictive automaton: a stack of grammar symbols holds what must
 * still follow, and the look-ahead token selects how its top unfolds. Read pops one symbol at a
 * time, lets ProcessSymbol record what it means for the caller, then either consumes the matching
 * input through ReadToken or pushes the symbol's expansion. The loop returns once ProcessSymbol
 * has raised parserReturn and the look-ahead has moved on. StartText rebuilds the stack for each
 * text, while the look-ahead carries over from one text to the next; Close ends reading for good.
 */
#include "foundation/json/JsonReader.h"

#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace foundation::json {

namespace {

// Characters stand as their own codes and named tokens as their enum values in one int space, so
// the two must not overlap: stack, table and input are compared as plain ints.
constexpr int Symbol(ParserToken token) { return static_cast<int>(token); }

// Non-terminal, then the input symbol that selects an expansion, then the expansion.
using ParseTable = std::unordered_map<int, std::unordered_map<int, std::vector<int>>>;

// Built on the first call and constant afterwards, so the pointers that Expansion returns stay
// valid. A missing entry is a syntax error, which is how [1,] fails: after the comma the stack
// asks for a Value, and Value has no entry for ']'.
const ParseTable& Grammar() {
    static const ParseTable table = [] {
        using P = ParserToken;
        const int number = Symbol(P::Number), trueWord = Symbol(P::True),
                  falseWord = Symbol(P::False), null = Symbol(P::Null);
        const std::vector<int> valueStarts = {'"', '[', '{', number, trueWord, falseWord, null};
        ParseTable t;
        t[Symbol(P::Text)]['['] = {Symbol(P::Array)};
        t[Symbol(P::Text)]['{'] = {Symbol(P::Object)};
        t[Symbol(P::Array)]['['] = {'[', Symbol(P::ArrayPrime)};
        t[Symbol(P::ArrayPrime)][']'] = {']'};
        for (int start : valueStarts) {
            t[Symbol(P::ArrayPrime)][start] = {Symbol(P::Value), Symbol(P::ValueRest), ']'};
        }
        t[Symbol(P::Object)]['{'] = {'{', Symbol(P::ObjectPrime)};
        t[Symbol(P::ObjectPrime)]['}'] = {'}'};
        t[Symbol(P::ObjectPrime)]['"'] = {Symbol(P::Pair), Symbol(P::PairRest), '}'};
        t[Symbol(P::Pair)]['"'] = {Symbol(P::String), ':', Symbol(P::Value)};
        t[Symbol(P::PairRest)][','] = {',', Symbol(P::Pair), Symbol(P::PairRest)};
        // The brace is only looked at here, not consumed: the '}' pushed by ObjectPrime is still
        // on the stack and matches it next.
        t[Symbol(P::PairRest)]['}'] = {Symbol(P::Epsilon)};
        t[Symbol(P::String)]['"'] = {'"', Symbol(P::CharSeq), '"'};
        t[Symbol(P::Value)]['"'] = {Symbol(P::String)};
        t[Symbol(P::Value)]['['] = {Symbol(P::Array)};
        t[Symbol(P::Value)]['{'] = {Symbol(P::Object)};
        for (int word : {number, trueWord, falseWord, null}) t[Symbol(P::Value)][word] = {word};
        t[Symbol(P::ValueRest)][','] = {',', Symbol(P::Value), Symbol(P::ValueRest)};
        t[Symbol(P::ValueRest)][']'] = {Symbol(P::Epsilon)};
        return t;
    }();
    return table;
}

// What replaces a non-terminal on the given input, or nullptr when the grammar allows no input.
const std::vector<int>* Expansion(int nonTerminal, int input) {
    const ParseTable& grammar = Grammar();
    auto row = grammar.find(nonTerminal);
    if (row == grammar.end()) return nullptr;
    auto entry = row->second.find(input);
    return entry == row->second.end() ? nullptr : &entry->second;
}

const char* const improperText = "Input doesn't evaluate to proper JSON text";

}  // namespace

JsonReader::JsonReader(std::string_view text)
    : JsonReader(nullptr, std::make_unique<StringSource>(text)) {}

JsonReader::JsonReader(TextSource& source) : JsonReader(&source, nullptr) {}

JsonReader::JsonReader(std::unique_ptr<TextSource> source)
    : JsonReader(nullptr, std::move(source)) {}

// ownedReader is declared before reader in the class, so it is already set when the pointer is
// taken from it; the order of those members matters.
JsonReader::JsonReader(TextSource* source, std::unique_ptr<TextSource> owned)
    : ownedReader(std::move(owned)), reader(source ? source : ownedReader.get()) {
    if (reader == nullptr) throw std::invalid_argument("reader");
    lexer = std::make_unique<Lexer>(*reader);
    StartText();
}

void JsonReader::StartText() {
    // End lies at the bottom, so finding it on top means the text is complete.
    automatonStack = {};
    automatonStack.push(Symbol(ParserToken::End));
    automatonStack.push(Symbol(ParserToken::Text));
    depth = 0;
}

bool JsonReader::TopIs(int symbol) const {
    return !automatonStack.empty() && automatonStack.top() == symbol;
}

bool JsonReader::Read() {
    if (endOfInput) return false;
    // The flag stays up after the last token so that the caller can see it. The look-ahead already
    // holds the next text's first token, so only the stack restarts and nothing is read here.
    if (endOfJson) {
        endOfJson = false;
        StartText();
    }
    parserInString = false;
    parserReturn = false;
    token = JsonToken::None;
    tokenValue = std::monostate();

    if (!readStarted) {
        readStarted = true;
        if (!ReadToken()) return false;
    }

    // For {"a":1} successive calls yield ObjectStart, PropertyName with "a", Int with 1 and
    // ObjectEnd; the colon is consumed on the way to the value.
    for (;;) {
        if (parserReturn) {
            if (TopIs(Symbol(ParserToken::End))) endOfJson = true;
            return true;
        }
        if (automatonStack.empty()) throw JsonException(improperText);
        currentSymbol = automatonStack.top();
        automatonStack.pop();
        // Must come before ReadToken: ProcessSymbol takes strings and numbers from the lexer,
        // which moves on to the next token there.
        ProcessSymbol();

        if (currentSymbol == currentInput) {
            if (!ReadToken()) {
                // The source may end only after the closing bracket of a text. For "[1" the call
                // that matched the 1 throws, as ValueRest is still on the stack.
                if (!TopIs(Symbol(ParserToken::End))) throw JsonException(improperText);
                return parserReturn;
            }
            continue;
        }

        const std::vector<int>* symbols = Expansion(currentSymbol, currentInput);
        if (symbols == nullptr) {
            auto lookup = std::make_exception_ptr(std::out_of_range(fmt::format(
                "no expansion of {} on {}", SymbolName(currentSymbol), SymbolName(currentInput))));
            throw JsonException::InvalidToken(currentInput, lookup);
        }
        // An empty expansion: the symbol is already popped, and the input stays for the symbol
        // below it.
        if (symbols->front() == Symbol(ParserToken::Epsilon)) continue;
        // Pushed from last to first, so that the first symbol of the expansion is on top and is
        // matched next.
        for (auto it = symbols->rbegin(); it != symbols->rend(); ++it) automatonStack.push(*it);
    }
}

// The current token and its value survive, so the last token of a source can still be used after
// ReadToken has closed it. With endOfInput set, ReadToken no longer asks the lexer for text once
// the source is gone.
void JsonReader::Close() {
    if (endOfInput) return;
    endOfInput = true;
    endOfJson = true;
    ownedReader.reset();
    reader = nullptr;
}

bool JsonReader::ReadToken() {
    if (endOfInput) return false;
    if (!lexer->NextToken()) {
        Close();
        return false;
    }
    currentInput = lexer->Token();
    return true;
}

void JsonReader::ProcessSymbol() {
    auto open = [this](JsonToken opened) {
        // 1000 open levels pass and the 1001st throws. The grammar pairs the brackets, so the
        // count returns to 0 at the end of a text.
        if (++depth > MaxDepth) {
            throw JsonException(fmt::format("Nesting deeper than {} levels", MaxDepth));
        }
        token = opened;
        parserReturn = true;
    };
    auto close = [this](JsonToken closed) {
        --depth;
        token = closed;
        parserReturn = true;
    };
    switch (currentSymbol) {
        case '[':
            open(JsonToken::ArrayStart);
            return;
        case ']':
            close(JsonToken::ArrayEnd);
            return;
        case '{':
            open(JsonToken::ObjectStart);
            return;
        case '}':
            close(JsonToken::ObjectEnd);
            return;
        case '"':
            // The same symbol opens and closes a string, and parserInString tells which; the token
            // is handed over at the closing quote, once CharSeq has stored the text.
            if (parserInString) {
                parserInString = false;
                parserReturn = true;
            } else {
                parserInString = true;
                // For a member name, Pair was popped earlier and has set PropertyName, which must
                // not be overwritten.
                if (token == JsonToken::None) token = JsonToken::String;
            }
            return;
        default:
            break;
    }
    switch (static_cast<ParserToken>(currentSymbol)) {
        case ParserToken::CharSeq:
            tokenValue = lexer->StringValue();
            return;
        case ParserToken::Pair:
            token = JsonToken::PropertyName;
            return;
        case ParserToken::Number:
            ProcessNumber(lexer->StringValue());
            parserReturn = true;
            return;
        case ParserToken::True:
        case ParserToken::False:
            token = JsonToken::Boolean;
            tokenValue = currentSymbol == Symbol(ParserToken::True);
            parserReturn = true;
            return;
        case ParserToken::Null:
            token = JsonToken::Null;
            parserReturn = true;
            return;
        default:
            return;
    }
}

// Fractions read as single precision while they fit it; integers as the narrowest of 32-bit,
// signed 64-bit and unsigned 64-bit, then as a double.
void JsonReader::ProcessNumber(const std::string& text) {
    using NumberText::Status;
    // A fraction too large for a float, such as 1e300, drops through to ParseDouble. Among
    // integers 2147483648 becomes an int64_t, 9223372036854775808 a uint64_t under the same Long
    // token, and 18446744073709551616 a double.
    if (text.find_first_of(".eE") != std::string::npos) {
        auto single = NumberText::ParseFloat(text);
        if (single.status == Status::Ok && std::isfinite(single.value)) {
            token = JsonToken::Float;
            tokenValue = single.value;
            return;
        }
    }
    if (auto small = NumberText::ParseInt(text); small.status == Status::Ok) {
        token = JsonToken::Int;
        tokenValue = small.value;
        return;
    }
    if (auto large = NumberText::ParseLong(text); large.status == Status::Ok) {
        token = JsonToken::Long;
        tokenValue = large.value;
        return;
    }
    if (auto positive = NumberText::ParseULong(text); positive.status == Status::Ok) {
        token = JsonToken::Long;
        tokenValue = positive.value;
        return;
    }
    auto wide = NumberText::ParseDouble(text);
    if (wide.status == Status::Ok) {
        token = JsonToken::Double;
        tokenValue = wide.value;
        return;
    }
    if (wide.status == Status::OutOfRange) {
        throw JsonException(fmt::format("Number '{}' is beyond the range of a double", text));
    }
    throw JsonException(fmt::format("Invalid number '{}' in input string", text));
}

}  // namespace foundation::json

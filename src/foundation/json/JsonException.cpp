/*
 * Composes the texts of the JSON library's errors. The public constructors and InvalidToken each
 * format a message, wrap it in Message and pass it to the private constructor, which stores the
 * text and the causing error. SymbolName turns a grammar symbol into readable text, and UnitText
 * does the same for a character.
 */
#include "foundation/json/JsonException.h"

#include <fmt/format.h>
#include <utf8.h>

#include <array>
#include <iterator>
#include <string_view>

namespace foundation::json {

namespace {

// Indexed by symbol minus ParserToken::None, so the entries must keep the order of the
// enumerators.
constexpr std::array<std::string_view, 19> symbolNames = {
    "None",  "Number",    "True",        "False", "Null",     "CharSeq", "Char",
    "Text",  "Object",    "ObjectPrime", "Pair",  "PairRest", "Array",   "ArrayPrime",
    "Value", "ValueRest", "String",      "End",   "Epsilon"};

// A 16-bit unit as UTF-8; a lone surrogate has no text of its own and shows as U+FFFD.
std::string UnitText(int unit) {
    char32_t codePoint = static_cast<char32_t>(unit);
    // utf8::append throws on a surrogate, which would replace the error being reported.
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD;
    std::string text;
    utf8::append(codePoint, std::back_inserter(text));
    return text;
}

}  // namespace

std::string SymbolName(int symbol) {
    // Number is 65537 and gives index 1; '{' is 123, gives a negative index and comes out as
    // "123".
    int index = symbol - static_cast<int>(ParserToken::None);
    if (index >= 0 && index < static_cast<int>(symbolNames.size())) {
        return std::string(symbolNames[index]);
    }
    return std::to_string(symbol);
}

JsonException::JsonException() : JsonException(Message{"Error in the application."}, nullptr) {}

JsonException::JsonException(ParserToken token, std::exception_ptr inner)
    : JsonException(Message{fmt::format("Invalid token '{}' in input string",
                                        SymbolName(static_cast<int>(token)))},
                    std::move(inner)) {}

JsonException JsonException::InvalidToken(int symbol, std::exception_ptr inner) {
    return JsonException(
        Message{fmt::format("Invalid token '{}' in input string", SymbolName(symbol))},
        std::move(inner));
}

JsonException::JsonException(int character, std::exception_ptr inner)
    : JsonException(Message{fmt::format("Invalid character '{}' in input string",
                                        UnitText(character < 0 ? 0xFFFF : character))},
                    std::move(inner)) {}

JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : JsonException(Message{message}, std::move(inner)) {}

// The Message wrapper sets this constructor apart from the public one that takes a string and
// delegates here.
JsonException::JsonException(Message message, std::exception_ptr inner)
    : std::runtime_error(message.text), inner(std::move(inner)) {}

}  // namespace foundation::json

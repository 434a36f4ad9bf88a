// The one error type of the JSON library: the reader, the writer and the document model raise it
// (or a subclass) for every fault in a text or in the order of calls.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace foundation::json {

// The lexer's token classes and the grammar's symbols. They start above every 16-bit character
// code, so a punctuation symbol can stand for itself in the same stream.
enum class ParserToken : int {
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

// The name of a grammar symbol, or the decimal code of a punctuation character.
std::string SymbolName(int symbol);

class JsonException : public std::runtime_error {
public:
    JsonException();
    // "Invalid token '...' in input string"
    explicit JsonException(ParserToken token, std::exception_ptr inner = nullptr);
    // A symbol that is either a ParserToken or a character code, as the reader sees them.
    static JsonException InvalidToken(int symbol, std::exception_ptr inner = nullptr);
    // "Invalid character '...' in input string"; -1 (the end of the input) shows as U+FFFF.
    explicit JsonException(int character, std::exception_ptr inner = nullptr);
    explicit JsonException(const std::string& message, std::exception_ptr inner = nullptr);

    // The error that caused this one, or nullptr.
    const std::exception_ptr& InnerException() const { return inner; }

private:
    struct Message {
        std::string text;
    };
    JsonException(Message message, std::exception_ptr inner);

    std::exception_ptr inner;
};

}  // namespace foundation::json

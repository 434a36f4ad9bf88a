// The character level of the JSON reader: a state machine that turns code units into tokens
// (punctuation, numbers, keywords, string bodies) and skips white space and comments. Each state
// is one function in a table; a state either completes a token or names the next state.
#pragma once

#include "foundation/json/TextSource.h"

#include <string>

namespace foundation::json {

class Lexer {
public:
    explicit Lexer(TextSource& source);
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    // Advances to the next token; false at the end of the input, where a partly read token is
    // dropped. Raises JsonException for a character that the current state rejects.
    bool NextToken();

    // A ParserToken value, or the character code of a punctuation symbol.
    int Token() const { return token; }
    // The unescaped text of the last string body or number.
    const std::string& StringValue() const { return stringValue; }
    bool EndOfInput() const { return endOfInput; }

    bool AllowComments() const { return allowComments; }
    void SetAllowComments(bool allow) { allowComments = allow; }
    bool AllowSingleQuotedStrings() const { return allowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { allowSingleQuotedStrings = allow; }

    static constexpr int StateCount = 28;

private:
    struct FsmContext {
        bool Return = false;  // the current token is complete
        int NextState = 1;
        Lexer* L = nullptr;
        int StateStack = 0;  // the string state to resume after an escape
    };
    using StateHandler = bool (*)(FsmContext&);
    static const StateHandler handlers[StateCount];
    static const int returnTable[StateCount];

    bool GetChar();
    void Buffer() { stringBuffer.push_back(static_cast<char16_t>(inputChar)); }
    void PushBack() { inputBuffer = inputChar; }
    bool EndNumber(FsmContext& ctx);
    bool AfterInteger(FsmContext& ctx);
    static bool QuotedBody(FsmContext& ctx, char quote, int self, int closing);
    static bool SkipPast(FsmContext& ctx, char stop, int next);

    static bool State1(FsmContext& ctx);
    static bool State2(FsmContext& ctx);
    static bool State3(FsmContext& ctx);
    static bool State4(FsmContext& ctx);
    static bool State5(FsmContext& ctx);
    static bool State6(FsmContext& ctx);
    static bool State7(FsmContext& ctx);
    static bool State8(FsmContext& ctx);
    static bool State9(FsmContext& ctx);
    static bool State10(FsmContext& ctx);
    static bool State11(FsmContext& ctx);
    static bool State12(FsmContext& ctx);
    static bool State13(FsmContext& ctx);
    static bool State14(FsmContext& ctx);
    static bool State15(FsmContext& ctx);
    static bool State16(FsmContext& ctx);
    static bool State17(FsmContext& ctx);
    static bool State18(FsmContext& ctx);
    static bool State19(FsmContext& ctx);
    static bool State20(FsmContext& ctx);
    static bool State21(FsmContext& ctx);
    static bool State22(FsmContext& ctx);
    static bool State23(FsmContext& ctx);
    static bool State24(FsmContext& ctx);
    static bool State25(FsmContext& ctx);
    static bool State26(FsmContext& ctx);
    static bool State27(FsmContext& ctx);
    static bool State28(FsmContext& ctx);

    bool allowComments = true;
    bool allowSingleQuotedStrings = true;
    bool endOfInput = false;
    FsmContext fsmContext;
    int inputBuffer = 0;  // one pushed-back character; 0 when empty
    int inputChar = 0;
    TextSource* reader;
    int state = 1;
    std::u16string stringBuffer;
    std::string stringValue;
    int token = 0;
    int unichar = 0;
};

}  // namespace foundation::json

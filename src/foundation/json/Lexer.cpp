/*
 * Runs the state machine behind NextToken, which calls the handler of the current state again and
 * again until one of them marks a token complete. The handlers read through GetChar, gather text
 * in stringBuffer and pass the next state back in the shared FsmContext; returnTable then gives
 * the token code for the state that finished. A string comes out as three tokens: the opening
 * quote, the body and the closing quote. One character can be pushed back, which lets a number or
 * a string body end on a character that belongs to the next token.
 */
#include "foundation/json/Lexer.h"

#include "foundation/json/JsonException.h"
#include "foundation/json/Utf16.h"

namespace foundation::json {

namespace {

constexpr int initialBufferCapacity = 128;
constexpr int endOfSource = -1;

// Takes tab, line feed, vertical tab, form feed and carriage return besides the space, which is
// wider than the four characters standard JSON allows.
bool IsWhitespace(int c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool EndsValue(int c) { return c == ',' || c == ']' || c == '}'; }

int HexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr int Code(ParserToken token) { return static_cast<int>(token); }

}  // namespace

// State n sits at index n - 1, here and in returnTable, so both tables must keep the same order
// and change together with StateCount.
const Lexer::StateHandler Lexer::handlers[StateCount] = {
    State1,  State2,  State3,  State4,  State5,  State6,  State7,  State8,  State9,  State10,
    State11, State12, State13, State14, State15, State16, State17, State18, State19, State20,
    State21, State22, State23, State24, State25, State26, State27, State28};

// The token that a state yields when it sets Return; 0 stands for states that never complete one.
// Char is a marker that NextToken replaces with the character itself.
const int Lexer::returnTable[StateCount] = {Code(ParserToken::Char),
                                            0,
                                            Code(ParserToken::Number),
                                            Code(ParserToken::Number),
                                            0,
                                            Code(ParserToken::Number),
                                            0,
                                            Code(ParserToken::Number),
                                            0,
                                            0,
                                            Code(ParserToken::True),
                                            0,
                                            0,
                                            0,
                                            Code(ParserToken::False),
                                            0,
                                            0,
                                            Code(ParserToken::Null),
                                            Code(ParserToken::CharSeq),
                                            Code(ParserToken::Char),
                                            0,
                                            0,
                                            Code(ParserToken::CharSeq),
                                            Code(ParserToken::Char),
                                            0,
                                            0,
                                            0,
                                            0};

// Keeps only a pointer to the source, so the source must outlive the lexer.
Lexer::Lexer(TextSource& source) : reader(&source) {
    // The static handlers reach the lexer through this pointer; a member-wise copy would leave it
    // aimed at the first object.
    fsmContext.L = this;
    stringBuffer.reserve(initialBufferCapacity);
}

bool Lexer::GetChar() {
    // A pushed-back character goes first. 0 can mean empty because PushBack is called only on
    // quotes, commas and closing brackets, never on a NUL.
    if (inputBuffer != 0) {
        inputChar = inputBuffer;
        inputBuffer = 0;
    } else {
        inputChar = reader->Read();
    }
    // The end leaves -1 in inputChar, which matches none of the characters the handlers test for,
    // so those that ignore the result of GetChar reject it.
    if (inputChar == endOfSource) {
        endOfInput = true;
        return false;
    }
    return true;
}

bool Lexer::NextToken() {
    for (;;) {
        // Many handlers leave Return untouched when they only change state, so a true from the
        // previous token must not survive.
        fsmContext.Return = false;
        if (!handlers[state - 1](fsmContext)) throw JsonException(inputChar);
        // Tested before NextState is used: a handler that runs out of input inside its loop
        // returns true without choosing a next state.
        if (endOfInput) return false;
        if (fsmContext.Return) break;
        state = fsmContext.NextState;
    }
    stringValue = utf16::ToUtf8(stringBuffer);
    stringBuffer.clear();
    // The state variable still names the handler that finished the token, so the table is read
    // before it moves on.
    token = returnTable[state - 1];
    if (token == Code(ParserToken::Char)) token = inputChar;
    state = fsmContext.NextState;
    return true;
}

// Between tokens.
bool Lexer::State1(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        int c = l.inputChar;
        if (IsWhitespace(c)) continue;
        if (c >= '1' && c <= '9') {
            l.Buffer();
            ctx.NextState = 3;
            return true;
        }
        switch (c) {
            case '"':
                // The quote is a token of its own; the body follows on the next call, from
                // State19.
                ctx.Return = true;
                ctx.NextState = 19;
                return true;
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}':
                ctx.Return = true;
                ctx.NextState = 1;
                return true;
            case '-':
                l.Buffer();
                ctx.NextState = 2;
                return true;
            case '0':
                l.Buffer();
                ctx.NextState = 4;
                return true;
            case '\'':
                if (!l.allowSingleQuotedStrings) return false;
                // Overwriting inputChar makes NextToken report a double quote, so callers see one
                // kind of string whatever its delimiter.
                l.inputChar = '"';
                ctx.Return = true;
                ctx.NextState = 23;
                return true;
            case 't':
                // The first letter alone chooses the keyword and is not buffered; State9 and its
                // followers check the rest.
                ctx.NextState = 9;
                return true;
            case 'f':
                ctx.NextState = 12;
                return true;
            case 'n':
                ctx.NextState = 16;
                return true;
            case '/':
                if (!l.allowComments) return false;
                ctx.NextState = 25;
                return true;
            default:
                return false;
        }
    }
    return true;
}

// After a leading minus.
bool Lexer::State2(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    int c = l.inputChar;
    if (c >= '1' && c <= '9') {
        l.Buffer();
        ctx.NextState = 3;
        return true;
    }
    if (c == '0') {
        l.Buffer();
        ctx.NextState = 4;
        return true;
    }
    return false;
}

// Ends a number at white space (consumed) or at a comma or closing symbol (examined again).
bool Lexer::EndNumber(FsmContext& ctx) {
    if (!IsWhitespace(inputChar) && !EndsValue(inputChar)) return false;
    // With "12," the comma goes back into inputBuffer, the call returns Number with the text 12,
    // and State1 reads the comma on the next call. White space is dropped, since State1 would skip
    // it anyway.
    if (EndsValue(inputChar)) PushBack();
    ctx.Return = true;
    ctx.NextState = 1;
    return true;
}

// The character after the integer part: the number ends, or a fraction or exponent begins.
bool Lexer::AfterInteger(FsmContext& ctx) {
    if (EndNumber(ctx)) return true;
    if (inputChar != '.' && inputChar != 'e' && inputChar != 'E') return false;
    Buffer();
    // Text such as 1.5e3 passes through states 3, 5, 6, 7 and 8, while 2e3 goes from 3 straight to
    // 7.
    ctx.NextState = inputChar == '.' ? 5 : 7;
    return true;
}

// Integer digits.
bool Lexer::State3(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        int c = l.inputChar;
        if (IsDigit(c)) {
            l.Buffer();
            continue;
        }
        return l.AfterInteger(ctx);
    }
    return true;
}

// After a leading 0: no further digit may follow.
bool Lexer::State4(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    // A second digit, as in 01, is neither an end of the number nor a fraction or exponent mark,
    // so AfterInteger rejects it.
    return l.AfterInteger(ctx);
}

// After the dot: a digit must follow.
bool Lexer::State5(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    if (!IsDigit(l.inputChar)) return false;
    l.Buffer();
    ctx.NextState = 6;
    return true;
}

// Fraction digits.
bool Lexer::State6(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        int c = l.inputChar;
        if (IsDigit(c)) {
            l.Buffer();
            continue;
        }
        // A fraction may end or go on to an exponent; a second dot matches neither and is
        // rejected.
        if (l.EndNumber(ctx)) return true;
        if (c == 'e' || c == 'E') {
            l.Buffer();
            ctx.NextState = 7;
            return true;
        }
        return false;
    }
    return true;
}

// After the exponent mark.
bool Lexer::State7(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    int c = l.inputChar;
    if (!IsDigit(c) && c != '+' && c != '-') return false;
    l.Buffer();
    ctx.NextState = 8;
    return true;
}

// Exponent digits.
bool Lexer::State8(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        int c = l.inputChar;
        if (IsDigit(c)) {
            l.Buffer();
            continue;
        }
        return l.EndNumber(ctx);
    }
    return true;
}

// The keywords true, false and null, one letter per state.
#define SNACK_KEYWORD_STATE(number, letter, next, completes) \
    bool Lexer::State##number(FsmContext& ctx) {             \
        Lexer& l = *ctx.L;                                   \
        l.GetChar();                                         \
        if (l.inputChar != letter) return false;             \
        ctx.Return = completes;                              \
        ctx.NextState = next;                                \
        return true;                                         \
    }
// For true, State1 takes the t, these states take r and u, and State11 completes the token on the
// e without reading further, so nothing needs pushing back.
SNACK_KEYWORD_STATE(9, 'r', 10, false)
SNACK_KEYWORD_STATE(10, 'u', 11, false)
SNACK_KEYWORD_STATE(11, 'e', 1, true)
SNACK_KEYWORD_STATE(12, 'a', 13, false)
SNACK_KEYWORD_STATE(13, 'l', 14, false)
SNACK_KEYWORD_STATE(14, 's', 15, false)
SNACK_KEYWORD_STATE(15, 'e', 1, true)
SNACK_KEYWORD_STATE(16, 'u', 17, false)
SNACK_KEYWORD_STATE(17, 'l', 18, false)
SNACK_KEYWORD_STATE(18, 'l', 1, true)
#undef SNACK_KEYWORD_STATE

// The body of a string up to its closing quote, which is left for the state `closing`; a
// backslash goes to the escape state and comes back to `self`. Control characters are taken as
// they are.
bool Lexer::QuotedBody(FsmContext& ctx, char quote, int self, int closing) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        // The quote is pushed back so that the body can be returned first and the closing state
        // can then report the quote as a separate token. An empty string still yields a body
        // token, with empty text.
        if (l.inputChar == quote) {
            l.PushBack();
            ctx.Return = true;
            ctx.NextState = closing;
            return true;
        }
        if (l.inputChar == '\\') {
            // One remembered state is enough, because an escape never contains another escape.
            ctx.StateStack = self;
            ctx.NextState = 21;
            return true;
        }
        l.Buffer();
    }
    return true;
}

// Inside a double-quoted string.
bool Lexer::State19(FsmContext& ctx) { return QuotedBody(ctx, '"', 19, 20); }

// The closing double quote.
bool Lexer::State20(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    if (l.inputChar != '"') return false;
    ctx.Return = true;
    ctx.NextState = 1;
    return true;
}

// After a backslash.
bool Lexer::State21(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    switch (l.inputChar) {
        case '"':
        case '\'':
        case '/':
        case '\\':
            l.Buffer();
            break;
        case 'b':
            l.stringBuffer.push_back(u'\b');
            break;
        case 'f':
            l.stringBuffer.push_back(u'\f');
            break;
        case 'n':
            l.stringBuffer.push_back(u'\n');
            break;
        case 'r':
            l.stringBuffer.push_back(u'\r');
            break;
        case 't':
            l.stringBuffer.push_back(u'\t');
            break;
        case 'u':
            ctx.NextState = 22;
            return true;
        default:
            return false;
    }
    ctx.NextState = ctx.StateStack;
    return true;
}

// The four hexadecimal digits of a \u escape, which give one 16-bit unit.
bool Lexer::State22(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    int counter = 0;
    l.unichar = 0;
    while (l.GetChar()) {
        int digit = HexValue(l.inputChar);
        if (digit < 0) return false;
        l.unichar = l.unichar * 16 + digit;
        if (++counter == 4) {
            l.stringBuffer.push_back(static_cast<char16_t>(l.unichar));
            ctx.NextState = ctx.StateStack;
            return true;
        }
    }
    return true;
}

// Inside a single-quoted string, where a double quote needs no escape.
bool Lexer::State23(FsmContext& ctx) { return QuotedBody(ctx, '\'', 23, 24); }

// The closing single quote, reported as a double quote.
bool Lexer::State24(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    if (l.inputChar != '\'') return false;
    l.inputChar = '"';
    ctx.Return = true;
    ctx.NextState = 1;
    return true;
}

// After a slash: a comment must begin.
bool Lexer::State25(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    l.GetChar();
    if (l.inputChar == '*') {
        ctx.NextState = 27;
        return true;
    }
    if (l.inputChar == '/') {
        ctx.NextState = 26;
        return true;
    }
    return false;
}

// Passes over a comment's characters up to and with stop, then goes to the state next.
bool Lexer::SkipPast(FsmContext& ctx, char stop, int next) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        // Comment text is never buffered, so it cannot leak into the next token. For a line
        // comment stop is the line feed, so a carriage return alone does not end it.
        if (l.inputChar == stop) {
            ctx.NextState = next;
            return true;
        }
    }
    return true;
}

// A line comment.
bool Lexer::State26(FsmContext& ctx) { return SkipPast(ctx, '\n', 1); }

// A block comment.
bool Lexer::State27(FsmContext& ctx) { return SkipPast(ctx, '*', 28); }

// An asterisk inside a block comment: a slash ends the comment.
bool Lexer::State28(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        if (l.inputChar == '*') continue;
        ctx.NextState = l.inputChar == '/' ? 1 : 27;
        return true;
    }
    return true;
}

}  // namespace foundation::json

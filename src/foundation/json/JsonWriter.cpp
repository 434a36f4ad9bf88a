/*
 * Turns a sequence of calls into JSON text, keeping one WriterContext per open bracket on ctxStack
 * above a root level that is neither array nor object. A writing call goes through DoValidation,
 * which counts the element and refuses it when out of place, then through PutNewline and Put,
 * which use that count and ExpectingValue to place commas, line breaks and indentation.
 * WritePropertyName raises ExpectingValue; the value lowers it once written, or once closed if it
 * is an array or object. All text leaves through WriteRaw into the sink, and with validation on a
 * second text needs Reset first.
 */
#include "foundation/json/JsonWriter.h"

#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/Utf16.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace foundation::json {

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, so without the cast this test
        // would never hold.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Appends one 16-bit unit as it stands in a JSON string.
void Escape(char16_t unit, std::string& out) {
    switch (unit) {
        case u'\b':
            out += "\\b";
            return;
        case u'\t':
            out += "\\t";
            return;
        case u'\n':
            out += "\\n";
            return;
        case u'\f':
            out += "\\f";
            return;
        case u'\r':
            out += "\\r";
            return;
        case u'"':
            out += "\\\"";
            return;
        case u'\\':
            out += "\\\\";
            return;
        default:
            break;
    }
    // Quote and backslash lie in this range too, so the switch has to catch them first. What
    // remains, including 0x7F, is escaped, which keeps the output pure ASCII.
    if (unit >= 0x20 && unit <= 0x7E) {
        out.push_back(static_cast<char>(unit));
    } else {
        fmt::format_to(std::back_inserter(out), "\\u{:04X}", static_cast<unsigned>(unit));
    }
}

}  // namespace

void StreamSink::Write(std::string_view text) {
    target.write(text.data(), static_cast<std::streamsize>(text.size()));
}

JsonWriter::JsonWriter() : JsonWriter(nullptr, true) {}

JsonWriter::JsonWriter(std::string& builder)
    : JsonWriter(std::make_unique<StringSink>(builder), false) {}

JsonWriter::JsonWriter(std::ostream& sink)
    : JsonWriter(std::make_unique<StreamSink>(sink), false) {}

// The delegated constructor leaves writer null, which is harmless because Reset writes nothing.
// The caller's sink must outlive this writer.
JsonWriter::JsonWriter(TextSink& sink) : JsonWriter(nullptr, false) { writer = &sink; }

JsonWriter::JsonWriter(std::unique_ptr<TextSink> sink, bool ownBuffer)
    : hasOwnBuffer(ownBuffer), ownedWriter(std::move(sink)) {
    if (hasOwnBuffer) ownedWriter = std::make_unique<StringSink>(instStringBuilder);
    writer = ownedWriter.get();
    Reset();
}

void JsonWriter::SetIndentValue(int value) {
    // The division recovers the number of open levels: 6 TABs at 2 per level are 3 levels, so a
    // value of 4 gives 12.
    indentation = indentValue == 0 ? 0 : indentation / indentValue * value;
    indentValue = value;
}

void JsonWriter::Reset() {
    hasReachedEnd = false;
    wroteAnything = false;
    ctxStack.clear();
    ctxStack.reserve(16);
    // The root has neither InArray nor InObject set, so validation refuses a bare value there but
    // lets Open through.
    ctxStack.emplace_back();
    context = &ctxStack.back();
    if (hasOwnBuffer) instStringBuilder.clear();
}

std::string JsonWriter::ToString() const { return hasOwnBuffer ? instStringBuilder : ""; }

void JsonWriter::DoValidation(Condition condition) {
    // Counted even with validation off, because PutNewline needs it for commas. A member counts
    // once, at its name: in {"a":1,"b":2} the count is 1 at "a" and 2 at "b", which brings the
    // comma.
    if (!context->ExpectingValue) ++context->Count;
    if (!validate) return;
    if (hasReachedEnd) throw JsonException("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray:
            if (!context->InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context->InObject || context->ExpectingValue) {
                throw JsonException("Can't close an object here");
            }
            break;
        case Condition::NotAProperty:
            if (context->InObject && !context->ExpectingValue) {
                throw JsonException("Expected a property");
            }
            break;
        case Condition::Property:
            if (!context->InObject || context->ExpectingValue) {
                throw JsonException("Can't add a property here");
            }
            break;
        case Condition::Value:
            if (!context->InArray && (!context->InObject || !context->ExpectingValue)) {
                throw JsonException("Can't add a value here");
            }
            break;
    }
}

void JsonWriter::WriteRaw(std::string_view text) {
    if (text.empty()) return;
    writer->Write(text);
    wroteAnything = true;
}

void JsonWriter::PutNewline(bool addComma) {
    if (addComma && !context->ExpectingValue && context->Count > 1) WriteRaw(",");
    // The wroteAnything test keeps the output from starting with an empty line.
    if (prettyPrint && !context->ExpectingValue && wroteAnything) WriteRaw("\n");
}

void JsonWriter::Put(std::string_view text) {
    if (prettyPrint && !context->ExpectingValue && indentation > 0) {
        WriteRaw(std::string(static_cast<std::size_t>(indentation), '\t'));
    }
    WriteRaw(text);
}

void JsonWriter::PutString(std::string_view text) {
    // Writes the indentation alone; the quoted text then follows in one piece.
    Put("");
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    if (IsAscii(text)) {
        for (char c : text) Escape(static_cast<char16_t>(c), quoted);
    } else {
        for (char16_t unit : utf16::FromUtf8(text)) Escape(unit, quoted);
    }
    quoted.push_back('"');
    WriteRaw(quoted);
}

void JsonWriter::WriteScalar(std::string_view text) {
    // Validation comes first so that a refused value writes nothing. ExpectingValue is cleared
    // last, since PutNewline and Put read it to keep the value on its name's line.
    DoValidation(Condition::Value);
    PutNewline();
    Put(text);
    context->ExpectingValue = false;
}

void JsonWriter::WriteFloating(std::string text) {
    // A number stays a number when read back: "2" becomes "2.0".
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    WriteScalar(text);
}

void JsonWriter::Write(bool value) { WriteScalar(value ? "true" : "false"); }
void JsonWriter::Write(std::int32_t value) { WriteScalar(fmt::format("{}", value)); }
void JsonWriter::Write(std::int64_t value) { WriteScalar(fmt::format("{}", value)); }
void JsonWriter::Write(std::uint64_t value) { WriteScalar(fmt::format("{}", value)); }

void JsonWriter::Write(float value) {
    if (!std::isfinite(value)) {
        throw JsonException(
            fmt::format("Can't write {} as a JSON number", NumberText::General(value)));
    }
    WriteFloating(NumberText::General(value));
}

void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) {
        throw JsonException(
            fmt::format("Can't write {} as a JSON number", NumberText::General(value)));
    }
    WriteFloating(NumberText::General(value));
}

void JsonWriter::Write(std::string_view value) {
    DoValidation(Condition::Value);
    PutNewline();
    PutString(value);
    context->ExpectingValue = false;
}

// Without this overload a string literal would convert to bool and be written as true.
void JsonWriter::Write(const char* value) {
    if (value == nullptr) {
        Write(nullptr);
    } else {
        Write(std::string_view(value));
    }
}

void JsonWriter::Write(std::nullptr_t) { WriteScalar("null"); }

void JsonWriter::Open(bool array) {
    // The stack includes the root, so 1000 levels may be open and the 1001st is refused before
    // anything is counted or written.
    if (ctxStack.size() > static_cast<std::size_t>(MaxDepth)) {
        throw JsonException(fmt::format("Nesting deeper than {} levels", MaxDepth));
    }
    DoValidation(Condition::NotAProperty);
    PutNewline();
    // Written while context is still the outer level, so a bracket after a name stays on that
    // line, and before the indentation grows.
    Put(array ? "[" : "{");
    WriterContext level;
    level.InArray = array;
    level.InObject = !array;
    ctxStack.push_back(level);
    // push_back may move the elements, so the pointer has to be taken again.
    context = &ctxStack.back();
    if (prettyPrint) indentation += indentValue;
}

void JsonWriter::Close(bool array) {
    DoValidation(array ? Condition::InArray : Condition::InObject);
    PutNewline(false);
    if (ctxStack.size() > 1) {
        WriterContext closed = ctxStack.back();
        ctxStack.pop_back();
        if (ctxStack.size() == 1) {
            hasReachedEnd = true;
            // Keeps the state of the outermost bracket, whose stack element has just been removed,
            // for context to point at.
            closedRoot = closed;
            context = &closedRoot;
        } else {
            context = &ctxStack.back();
            // The closed level was the awaited value. Clearing this before the final Put also lets
            // the closing bracket be indented.
            context->ExpectingValue = false;
        }
    } else {
        // Only reachable with validation off: there is no level to close.
        hasReachedEnd = true;
    }
    if (prettyPrint) indentation -= indentValue;
    Put(array ? "]" : "}");
}

void JsonWriter::WriteArrayStart() { Open(true); }
void JsonWriter::WriteArrayEnd() { Close(true); }
void JsonWriter::WriteObjectStart() { Open(false); }
void JsonWriter::WriteObjectEnd() { Close(false); }

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation(Condition::Property);
    PutNewline();
    PutString(name);
    if (prettyPrint) {
        std::size_t length = utf16::Length(name);
        // Colons line up with the longest name so far in this object; earlier lines are not
        // realigned. After "ab" and "abcd", the name "x" gets 4 - 1 + 1 = 4 spaces before its
        // colon.
        if (length > context->Padding) context->Padding = length;
        WriteRaw(std::string(context->Padding - length + 1, ' '));
        WriteRaw(": ");
    } else {
        WriteRaw(":");
    }
    context->ExpectingValue = true;
}

}  // namespace foundation::json

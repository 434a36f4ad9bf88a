// A streaming JSON writer: the caller opens and closes arrays and objects, names members and
// writes values, and the writer checks that the calls make one valid text, optionally laid out
// with one TAB per level. Numbers are written the same whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::json {

// Where the writer's text goes.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view text) = 0;
};

class StringSink final : public TextSink {
public:
    explicit StringSink(std::string& target) : target(target) {}
    void Write(std::string_view text) override { target += text; }

private:
    std::string& target;
};

class StreamSink final : public TextSink {
public:
    explicit StreamSink(std::ostream& target) : target(target) {}
    void Write(std::string_view text) override;

private:
    std::ostream& target;
};

class JsonWriter {
public:
    // Deeper nesting is refused, so that writing a tree can never run out of stack, and a tree
    // that holds itself fails instead of writing forever.
    static constexpr int MaxDepth = 1000;

    // Writes into a buffer of its own, which ToString returns.
    JsonWriter();
    explicit JsonWriter(std::string& builder);
    explicit JsonWriter(std::ostream& sink);
    explicit JsonWriter(TextSink& sink);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    bool PrettyPrint() const { return prettyPrint; }
    void SetPrettyPrint(bool pretty) { prettyPrint = pretty; }
    bool Validate() const { return validate; }
    void SetValidate(bool on) { validate = on; }
    // TABs per level; changing it rescales the indentation of the level being written.
    int IndentValue() const { return indentValue; }
    void SetIndentValue(int value);
    TextSink& TextWriter() { return *writer; }

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    // NaN and the infinities have no JSON form: they raise JsonException and write nothing.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    // A null pointer is a missing string and writes null.
    void Write(const char* value);
    void Write(std::nullptr_t);

    void WriteArrayStart();
    void WriteArrayEnd();
    void WriteObjectStart();
    void WriteObjectEnd();
    void WritePropertyName(std::string_view name);

    // Ready for a new text: back at the root, the own buffer emptied; the layout settings stay.
    void Reset();
    // The own buffer's text, or "" when the writer writes into someone else's sink.
    std::string ToString() const;

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };
    struct WriterContext {
        int Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        std::size_t Padding = 0;
    };

    explicit JsonWriter(std::unique_ptr<TextSink> sink, bool ownBuffer);
    void DoValidation(Condition condition);
    void PutNewline(bool addComma = true);
    void Put(std::string_view text);
    void PutString(std::string_view text);
    void WriteRaw(std::string_view text);
    void WriteScalar(std::string_view text);
    void WriteFloating(std::string text);
    void Open(bool array);
    void Close(bool array);

    std::vector<WriterContext> ctxStack;
    WriterContext closedRoot;  // the top level once it is closed
    WriterContext* context = nullptr;
    bool hasReachedEnd = false;
    bool wroteAnything = false;
    int indentation = 0;
    int indentValue = 1;
    std::string instStringBuilder;
    bool hasOwnBuffer = false;
    bool prettyPrint = false;
    bool validate = true;
    std::unique_ptr<TextSink> ownedWriter;
    TextSink* writer = nullptr;
};

}  // namespace foundation::json

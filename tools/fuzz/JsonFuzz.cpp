// Fuzz target for the JSON reader and document model: no input may crash, hang or leak, and
// whatever parses must write, parse again and come out the same after one more round.
#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonUtil.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace foundation::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        JsonReader reader(text);
        while (reader.Read()) {
        }
    } catch (const JsonException&) {
    }
    JsonUtil::Format(text);
    JsonUtil::MergeOneLine(text);

    JTokenPtr root;
    try {
        root = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    }
    if (!root || !root->IsValid()) return 0;
    // Doubles inside the single range settle as floats after one round, so compare the second
    // and third writings.
    std::string second = JToken::Parse(root->ToString())->ToString();
    std::string third = JToken::Parse(second)->ToString();
    if (second != third) std::abort();
    JToken::Parse(root->ToFormatString());
    return 0;
}

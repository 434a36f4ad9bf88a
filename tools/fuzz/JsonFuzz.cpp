// Fuzz target for the JSON reader and document model: no input may crash, hang or leak, and
// whatever parses must write and parse again into the same tree.
#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace foundation::json;

namespace {

// Same kinds of tokens in the same places, same texts and booleans, and numbers alike to single
// precision: what a round trip must keep, since fractions are read as floats.
bool SameShape(const JToken& a, const JToken& b) {
    if (a.Type() != b.Type()) return false;
    if (a.IsNumber()) {
        double x = a.AsDouble(), y = b.AsDouble();
        return std::fabs(x - y) <= 1e-6 * std::fmax(std::fabs(x), std::fabs(y));
    }
    if (a.IsString()) return a.AsString() == b.AsString();
    if (a.IsBool()) return a.AsBool() == b.AsBool();
    if (a.IsArray() || a.IsObject()) {
        if (a.Count() != b.Count()) return false;
        auto left = a.AsCollection()->Children(), right = b.AsCollection()->Children();
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (left[i]->Name() != right[i]->Name() || !SameShape(*left[i], *right[i])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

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
    if (!SameShape(*root, *JToken::Parse(root->ToString()))) std::abort();
    if (!SameShape(*root, *JToken::Parse(root->ToFormatString()))) std::abort();
    return 0;
}

#include "foundation/json/JToken.h"
#include "foundation/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace foundation::json;

TEST(JsonUtil, FormatBreaksMembersAndStringItemsIntoLines) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"a":1,"b":{"c":2}})", "{\n\t\"a\":1,\n\t\"b\":{\n\t\t\"c\":2\n\t}\n}"},
        {"[1,2,3]", "[1,2,3]"},
        {R"(["a","b"])", "[\"a\",\n\"b\"]"},
        {R"({"a":["x","y"]})", "{\n\t\"a\":[\"x\",\n\t\"y\"]\n}"},
        {"{}", "{}"},
        {"", ""},
        // Braces, commas and quotes inside strings are text.
        {R"({"a":"{\",}"})", "{\n\t\"a\":\"{\\\",}\"\n}"},
        // A string that ends in an escaped backslash is closed.
        {R"({"a":"\\","b":1})", "{\n\t\"a\":\"\\\\\",\n\t\"b\":1\n}"},
    };
    for (auto [json, formatted] : cases) EXPECT_EQ(JsonUtil::Format(json), formatted) << json;
}

TEST(JsonUtil, MergeOneLineKeepsOnlyTheSpacesInsideStrings) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\n\t\"a b\" : 1,\r\n \"c\" : [ 1, 2 ]\n}", R"({"a b":1,"c":[1,2]})"},
        {R"(["\" x ", "y z"])", R"(["\" x ","y z"])"},
        // After a string ending in an escaped backslash the text is outside strings again.
        {R"(["\\" , "a b" , 1])", R"(["\\","a b",1])"},
        {"[1]", "[1]"},
        {"", ""},
    };
    for (auto [json, merged] : cases) EXPECT_EQ(JsonUtil::MergeOneLine(json), merged) << json;
}

TEST(JsonUtil, MergeOneLineUndoesPrettyPrinting) {
    auto root = JToken::Parse(R"({"name":"Snack Shop","levels":[1,2],"inner":{"k":"a\\"}})");
    EXPECT_EQ(JsonUtil::MergeOneLine(root->ToFormatString()), root->ToString());
    EXPECT_EQ(JToken::Parse(JsonUtil::Format(root->ToString()))->ToString(), root->ToString());
}

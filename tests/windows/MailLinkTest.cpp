/*
 * Checks the escaping of text for a mail link, which works on UTF-8 bytes: 小 has three, so it
 * becomes %E5%B0%8F, while letters and - _ . * pass unchanged.
 */
#include "windows/Setting/SettingView.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

TEST(MailLink, SpacesArriveAsPercentTwentyAndAPlusStaysAPlus) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Snack Shop", "Snack%20Shop"}, {"1+1", "1%2B1"},
        {"a-b_c.d*", "a-b_c.d*"},       {"hi?&=", "hi%3F%26%3D"},
        {"小铺", "%E5%B0%8F%E9%93%BA"}, {"", ""}};
    for (auto [text, escaped] : cases) {
        EXPECT_EQ(windows::SendMailBtn::MyEscapeURL(text), escaped) << text;
    }
}

}  // namespace

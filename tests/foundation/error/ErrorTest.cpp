/*
 * Checks how error codes compare and print, and what text an exception carries after a failed
 * check, a reported message or a wrapped call. Raised errors go through MessageOf, which runs an
 * action and turns the ErrorException into its text, so one string comparison covers both whether
 * something was raised and what it says. Cases that need the exception itself catch it by hand.
 */
#include "foundation/error/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace foundation;

namespace {

// An exception of another type is not caught here and fails the calling test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErrorException& e) {
        return e.what();
    }
    return "nothing raised";
}

TEST(ErrorCodeTest, ComparesByNumberAndConvertsMissingCodes) {
    // Same number, different kind and texts: equality and equal hashes below therefore depend on
    // the number alone.
    ErrorCode a(7, ErrorCodeEnum::Tip), b(7, ErrorCodeEnum::Exit, "other", "text");
    EXPECT_TRUE(Equals(&a, &b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(Equals(&a, &ErrorCode::Success));
    EXPECT_FALSE(Equals(&a, nullptr));
    EXPECT_TRUE(Equals(nullptr, nullptr));
    // Tabs separate the number and two texts, and both tabs stay when the texts are empty.
    EXPECT_EQ(a.ToString(), "7\t\t");
    EXPECT_EQ(ErrorCode::Success.ToString(), "0\t成功\t");

    const std::tuple<const ErrorCode*, int, bool> cases[] = {
        {nullptr, -1, false},
        {&ErrorCode::Success, 0, true},
        {&ErrorCode::InternalError, 500, false}};
    for (auto [code, number, ok] : cases) {
        EXPECT_EQ(ToInt(code), number);
        EXPECT_EQ(ToBool(code), ok);
    }
}

TEST(ErrorTest, FailedChecksRaiseTheInternalErrorText) {
    // Check puts the exception's type name before the message, while OnError passes its text
    // through unchanged.
    EXPECT_EQ(MessageOf([] { Error::Check(false, "x"); }), "500\t内部错误\tstd::runtime_error: x");
    EXPECT_EQ(MessageOf([] { Error::OnError("broken"); }), "500\t内部错误\tbroken");
    EXPECT_EQ(MessageOf([] { Error::Check(true, "x"); }), "nothing raised");

    std::vector<int> empty, full{1};
    EXPECT_NE(MessageOf([&] { Error::CheckNotNullOrEmpty(&empty, "list"); }), "nothing raised");
    EXPECT_EQ(MessageOf([&] { Error::CheckNullOrEmpty(&empty, "list"); }), "nothing raised");
    EXPECT_NE(MessageOf([&] { Error::CheckNullOrEmpty(&full, "list"); }), "nothing raised");
    EXPECT_NE(MessageOf([] { Error::CheckNotNullOrEmpty(nullptr, "obj"); }), "nothing raised");
}

TEST(ErrorTest, RunRaisesWhatItCatchesAndLetsOtherTypesThrough) {
    auto throwsLogic = [] { throw std::logic_error("logic"); };
    EXPECT_EQ(MessageOf([&] { Error::Run(throwsLogic, nullptr); }),
              "500\t内部错误\tstd::logic_error: logic");
    // std::logic_error is the base of std::out_of_range, not derived from it, so Run does not
    // catch it and it arrives unwrapped.
    EXPECT_THROW(Error::Run<std::out_of_range>(throwsLogic, nullptr), std::logic_error);
    try {
        Error::OnError(ErrorCode(1, ErrorCodeEnum::Retry, "i", "desc"),
                       std::make_exception_ptr(std::runtime_error("inner")));
    } catch (const ErrorException& e) {
        EXPECT_STREQ(e.what(), "desc");
        EXPECT_TRUE(e.Inner());
    }
}

}  // namespace

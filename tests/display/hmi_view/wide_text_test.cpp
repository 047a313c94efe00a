/*
 * Checks that copying, appending and formatting fixed-size wide text cut what does not fit and
 * leave room for the terminator.
 */
#include "display/hmi_view/wide_text.h"

#include "platform/types.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, EveryWriterCutsAndTerminates) {
    // Five letters fill the array without a terminator, and the view must stop at its end.
    WideText<5> text{L'a', L'b', L'c', L'd', L'e'};
    EXPECT_EQ(TextView(text), L"abcde");

    copyText(text, text);
    EXPECT_EQ(text, WideText<5>{L"abcd"});
    copyText(text, L"x");
    EXPECT_EQ(text, WideText<5>{L"x"});
    appendText(text, L"12345");
    EXPECT_EQ(text, WideText<5>{L"x123"});
    formatText(text, L"%lu:%02lu", u16{1234}, u8{5});
    EXPECT_EQ(text, WideText<5>{L"1234"});
    copyText(text, nullptr);
    EXPECT_EQ(text, WideText<5>{});
}

TEST(WideText, FormatsNarrowIntegersAndItsOwnOutput) {
    Line line{L"Łódź"};
    // The line is both target and argument, so its old text must be read before it is overwritten.
    formatText(line, L"%ls %ld %lu", line, i8{-5}, u32{4'000'000'000});
    EXPECT_EQ(TextView(line), L"Łódź -5 4000000000");
}

} // namespace

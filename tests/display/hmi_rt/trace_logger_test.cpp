/*
 * Checks how the trace logger words its lines and which of them it writes at all. Each test holds
 * a TraceEcho, traces something and reads the echoed text back through take(), which also empties
 * the capture for the next step.
 */
#include "display/hmi_rt/gfx_error.h"
#include "tests/display/hmi_rt/trace_echo.h"

namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(TraceLogger, FormatsLinesAndAssertions) {
    TraceEcho echo;
    HM_TRACE_WARNING(TraceModule::Main, "speed %d", 7);
    EXPECT_THAT(echo.take(),
                MatchesRegex("/[0-9]{2}h[0-9]{2}m[0-9]{2}\\.[0-9]{3}: 0001 100400 WARNG 0000: "
                             "speed 7\n"));

    cHmTraceLogger::getInstance()->log(TraceModule::Mutex, 0xAB, "INFO ", "sub-level");
    EXPECT_THAT(echo.take(), EndsWith(" 000101 INFO  00AB: sub-level\n"));

    cHmTraceLogger::getInstance()->assertFailed("a < b", "file.cpp", 12);
    EXPECT_THAT(echo.take(),
                EndsWith(" 000000 ASSERT 0000: file.cpp:12 -- a < b assertion failed\n"));

    // The 600 characters are cut: a line holds 511 characters, its prefix included, and the echo
    // adds the slash and the newline, 513 in all.
    HM_TRACE_INFO(TraceModule::Main, "%s", std::string(600, 'x').c_str());
    EXPECT_EQ(echo.take().size(), 511 + std::string("/\n").size());
}

TEST(TraceLogger, WritesOnlyEnabledLevelsOfListedModules) {
    cHmTraceLogger& logger = *cHmTraceLogger::getInstance();
    TraceEcho echo;
    EXPECT_TRUE(logger.setModuleMask("MAIN", kTraceInfo, false));
    EXPECT_TRUE(logger.setModuleSubMask(TraceModule::Main, 0x0010));
    // A module is found by its whole name, so the beginning of one is refused.
    EXPECT_FALSE(logger.setModuleMask("MAI", kTraceInfo, true));

    HM_TRACE_INFO(TraceModule::Main, "masked");
    HM_TRACE_ERROR(TraceModule::GfxAnimation, "not listed");
    HmiGfxReportError(std::wstring(600, L'x').c_str());
    EXPECT_THAT(echo.take(), IsEmpty());
    EXPECT_TRUE(logger.isEnabled(TraceModule::Main, kTraceError));
    EXPECT_TRUE(logger.isEnabled(TraceModule::Main, 0x0010));

    // The main switch overrides the module masks, which allowed this level just before.
    logger.setEnabled(false);
    EXPECT_FALSE(logger.isEnabled(TraceModule::Main, kTraceError));
}

} // namespace

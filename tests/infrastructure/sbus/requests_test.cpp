// The requests that the SBUS Apps Task answers by itself.

#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/send.h"
#include "infrastructure/sbus/supplier_services.h"
#include "sim/board/file_root.h"
#include "sim/board/hardware_info.h"
#include "sim/board/port_block.h"
#include "tests/support/flash_copy.h"
#include "tests/support/link_fixture.h"

#include <regex>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Requests : public LinkTest {
protected:
    // Returns the only frame that came back, or a printed list if there were none or several, so
    // that a failed comparison shows what arrived. Frames from earlier requests must have been
    // taken already, or they would be counted with the answer.
    std::string answerTo(Signal request, u32 value) {
        vehicle.set(request, value);
        vehicle.settle();
        const std::vector<std::string> frames = takeVehicleFrames();
        return frames.size() == 1 ? frames.front() : testing::PrintToString(frames);
    }

    std::string services(u32 command) { return answerTo(Signal::PelmServicesCommand, command); }
};

// The line and the reply are opposite in sense: request 0 leaves the line high and is answered 00,
// request 3 pulls it low and is answered 01.
TEST_F(Requests, ThePowerOnLineFollowsTheVehicle) {
    startLink();
    EXPECT_EQ(answerTo(Signal::PonStateRequest, 0), "hmi 0xC001 00");
    EXPECT_TRUE(sim::portBlock().powerOnLine());
    EXPECT_EQ(answerTo(Signal::PonStateRequest, 3), "hmi 0xC001 01");
    EXPECT_FALSE(sim::portBlock().powerOnLine());
}

TEST_F(Requests, PartNumbersAreCutToTheirSlicesAndNeverUsedAsAFormat) {
    const TemporaryFolder root;
    // Used as a format, %s and %n would read and write through arguments that were never passed.
    // The printed lines and the reply must show these characters unchanged.
    root.write("part_number/ifs1_part_number.txt", "sw_part_number=%s%n%s,rom_part_number=%n");
    root.write("part_number/ifs3_part_number.txt", "sw_part_number=ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The root has to be set before the link starts, because the part numbers are read and
    // reported during startLink.
    sim::setBoardRoot(root.path());

    const std::string printed = printedBy([] { startLink(); });
    for (const char* line :
         {" : ifs1 sw pn = %s%n%s\n", " : ifs1 rom pn= %n\n", " : ifs2 sw part num FAILED\n",
          " : ifs3 rom partnum FAILED\n", " : ERROR ifs3 sw part num too many chars\n"}) {
        EXPECT_THAT(printed, HasSubstr(line));
    }

    vehicle.set(Signal::SwPartNumRequest, 0);
    const auto reply = vehicle.awaitFrame(SBUS_REP_SW_PART_NUM_INFO);
    ASSERT_TRUE(reply);
    // The reply holds three slices of 18 bytes. The first has 6 characters and 12 zeros, the
    // second is all zeros because no file was written for it, and the third keeps A to R of its 25
    // letters. The string is built from iterators because a C string would end at the first zero.
    EXPECT_EQ(std::string(reply->bytes.begin(), reply->bytes.end()),
              "%s%n%s" + std::string(12 + 18, '\0') + "ABCDEFGHIJKLMNOPQR");
}

TEST_F(Requests, OnlyTheFirstInitValueIsFollowedByThePartNumbers) {
    startLink();
    sbus::send(Signal::InitData, sbus::kInitGraphicsReady);
    // Settling after each value gives the part numbers time to follow it, so a second copy would
    // show up behind the 55.
    vehicle.settle();
    sbus::send(Signal::InitData, sbus::kInitClusterUp);
    vehicle.settle();
    EXPECT_THAT(
        takeVehicleFrames(),
        ElementsAre("hmi 0x8000 AA", testing::StartsWith("hmi 0xC000 49 43"), "hmi 0x8000 55"));
}

TEST_F(Requests, TheRomTestRunsOnceAndPassesTheBuildsFlashImage) {
    startLink();
    // This request comes before the ROM test has run and gives the status to compare with. Request
    // 0x85 is then answered with AA when it starts the test and, once that has finished, with 55
    // and the changed status instead of a second start.
    EXPECT_EQ(services(0x12), "hmi 0x8007 00 0F 00 00 12");
    EXPECT_EQ(services(0x85), "hmi 0x8007 00 0F 00 00 AA");
    EXPECT_EQ(services(0x85), "hmi 0x8007 01 FF 00 00 55");
}

// The ROM test runs below the link's task. Started from a thread below the ROM test, it ends
// before its start returns.
TEST_F(Requests, ARomTestThatEndsAtOnceIsStillReportedFinished) {
    startLink();
    // At the lowest priority this thread is overtaken by the ROM test as soon as the call starts
    // it. The command is called directly, since a request from the vehicle would be answered in
    // the link's task.
    sim::setCurrentPriority(platform::kLowestPriority);
    sbus::answerServicesCommand(std::array<u8, 1>{0x85});
    sim::setCurrentPriority(platform::kDefaultPriority);
    vehicle.settle();
    EXPECT_THAT(takeVehicleFrames(), ElementsAre("hmi 0x8007 00 0F 00 00 AA"));
    // The result must not be overwritten by the start that returns after it.
    EXPECT_EQ(services(0x12), "hmi 0x8007 01 FF 00 00 12");
}

TEST_F(Requests, FailedMemoryTestsAndADamagedImageAreReported) {
    FlashCopy flash;
    // One flipped bit is enough to change the outcome. The copy is changed and installed before
    // the link starts.
    flash.bytes[0x220100] ^= 1;
    flash.install();
    sim::setMemoryTestResults(0x55005501);
    startLink();
    // This call starts the ROM test. Its reply is taken inside answerTo and dropped, so the next
    // call sees its own answer alone.
    services(0x85);
    EXPECT_EQ(services(0x01), "hmi 0x8007 01 FF 00 25 01");
}

TEST_F(Requests, MemoryTestsWithoutAResultHaveFailed) {
    sim::setMemoryTestResults(std::nullopt);
    startLink();
    // The fourth byte is 0F, where a fresh link with the default results answers 00.
    EXPECT_EQ(services(0x01), "hmi 0x8007 00 0F 00 0F 01");
}

TEST_F(Requests, TheDebugPrintShowsWhatTheVehicleSelects) {
    bringLinkUp();
    // The selections use different slots, and one holds 0xFFFF, which must print nothing. They
    // stay in place for all the cases below; only the on/off bytes change.
    vehicle.set({{Signal::PrintfRxMsgSelected7, SBUS_OAT_DATA},
                 {Signal::PrintfTxMsgSelected0, SBUS_TRIP_RESET_DATA},
                 {Signal::PrintfRxSigSelected0, static_cast<u32>(Signal::u8oat_value)},
                 {Signal::PrintfRxSigSelected1, 0xFFFF},
                 {Signal::PrintfTxSigSelected3, static_cast<u32>(Signal::TripBResetCmd)}});
    const struct {
        u8 received;
        u8 sent;
        const char* output;
    } cases[] = {
        {0x81, 0x80, "RX: MSG_ID = 0x400B\nRX_MSG: MsgData[]=0x1,0xA0,\nTX: MSG_ID = 0x8001\n"},
        {0x82, 0x83, "RX: MSG_ID = 0x400C\nTX: MSG_ID = 0x8008\nTX_MSG: MsgData[]=0x7,\n"},
        {0x84, 0x8C, "RX: MSG_ID = 0x400B\nRX: MSG_ID = 0x400C\n"},
        {0xC6, 0x44, "RX: SigNum = 1081 : value = 0xA0\nTX: SigNum = 1035 : value = 0x2\n"},
    };
    // The same four frames cross in each case. The first case prints the selected frames, 0x400B
    // and 0x8001, the second the ones not selected, the third both received ones and none sent,
    // and the last the selected signals with their values.
    for (const auto& [received, sent, output] : cases) {
        vehicle.frame(SBUS_PRINTF_ON_OFF_DATA, {received, sent});
        const std::string printed = printedBy([this] {
            vehicle.frame(SBUS_OAT_DATA, {0x01, 0xA0});
            vehicle.frame(SBUS_COMPASS_DATA, {0x05});
            sbus::send(Signal::TripBResetCmd, 2);
            sbus::send(Signal::HmiContentData, 7);
        });
        // The tick differs from run to run, so its prefix is removed before comparing.
        EXPECT_EQ(std::regex_replace(printed, std::regex("t=[0-9]+ : "), ""), output);
    }
}

TEST_F(Requests, AStatusLineCarriesTheTickAndIsCutWhenTooLong) {
    vehicle.wait(42ms);
    // 76 characters is the most that gets through. With "cut" appended the text has 79, so the
    // last three are dropped and a warning line comes first.
    const std::string longest(76, 'x');
    const std::string printed = printedBy([&] {
        uart_value_print("value %d\n", 7);
        uart_text_print("100%s\n");
        uart_text_print((longest + "cut").c_str());
    });
    EXPECT_EQ(printed, "t=42 : value 7\nt=42 : 100%s\nt=42 : uart_text_printf string too long\n"
                       "t=42 : " +
                           longest);
}

} // namespace

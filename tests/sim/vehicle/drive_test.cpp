/*
 * Follows the drive language from its text to the frames on the link. Parsing either yields a
 * whole drive or throws a DriveError with file and line; playing it acts on the fixture's
 * simulated vehicle and can throw the same error. Tests that need an answering cluster start the
 * link first, then compare the traffic as lines of sender, frame id and bytes.
 */
#include "infrastructure/sbus/send.h"
#include "sim/vehicle/drive.h"
#include "tests/support/link_fixture.h"

#include <sstream>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class Driving : public LinkTest {
protected:
    // Without a capture function the drive has no panel, and a capture command throws.
    void play(std::string_view text, const sim::CaptureFunction& capture = {}) {
        sim::Drive::parse(text, "test.drive").play(vehicle, capture);
    }
};

TEST(DriveFile, AMistakeGivesItsFileLineAndReason) {
    // Each bad line is paired with the exact reason. In the unclosed text the backslash escapes
    // the last quote, so none is left to close it; in the missing value, # starts a comment;
    // RADIO1 has six characters where five fit.
    const std::pair<const char*, const char*> cases[] = {
        {"fly 3", "the command must be one of set, frame, ramp, press, boot, wait, capture, "
                  "respond, noise, not 'fly'"},
        {"set u16Speed 1", "there is no signal 'u16Speed'"},
        {"set InitData 1", "'InitData' is sent by the cluster, not by the vehicle"},
        {"set u8IgnPosition # none", "the value is missing"},
        {"set u8IgnPosition 4", "the value must be from 0 to 3, not '4'"},
        {"set u8IgnPosition 2x", "the value must be a number, not '2x'"},
        {"set u8IgnPosition 2 2", "unexpected '2' after the command"},
        {"set strNavStreetNameText Main", "the value must be a text in double quotes"},
        {"set strNavStreetNameText \"Main\\\"", "the closing quote is missing"},
        {"set strNavStreetNameText \"\xFF\"", "the text is not UTF-8"},
        {"set strHDRadioShortStationNameString \"RADIO1\"",
         "the signal holds at most 5 characters"},
        {"frame 0x8000 00", "the vehicle sends no frame with this id"},
        {"frame 0x4035 00", "the vehicle sends no frame with this id"},
        {"frame 0x400B 00", "the frame's length is 2, not 1"},
        {"frame 0x400C 0G", "a byte must be a hexadecimal number, not '0G'"},
        {"ramp strNavStreetNameText 1 1", "a text cannot be ramped"},
        {"press lh menu 100", "the button must be one of up, down, left, right, ok, not 'menu'"},
        {"wait -1", "the time in milliseconds must be from 0 to 86400000, not '-1'"},
        {"noise 101 1", "the percentage must be from 0 to 100, not '101'"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string text = "# a comment\r\n\n  wait 1\n" + std::string(line);
        EXPECT_THAT([&] { sim::Drive::parse(text, "bad.drive"); },
                    ThrowsMessage<sim::DriveError>("bad.drive:4: " + std::string(reason)));
    }
}

TEST_F(Driving, InitialStateFramesAreOnlyStoredUntilBootWhichWaitsForTheCluster) {
    startLink();
    play("set u8IgnPosition 2\nset u8SelfTestStatus 1");
    // The ignition position is held back until boot, while the self-test status goes out at once.
    EXPECT_THAT(takeLogicFrames(), ElementsAre("vehicle 0x4023 01"));

    const sim::Duration upTime = platform::now() + 3s;
    // Stands in for the cluster's logic: boot() must not return before this report, 3 s from now.
    sim::spawn("logic", platform::kDefaultPriority, [] {
        platform::sleepFor(3s);
        sbus::send(Signal::InitData, sbus::kInitClusterUp);
    });
    ASSERT_TRUE(vehicle.boot());
    // Whole milliseconds are compared, which drops the fractions below one.
    EXPECT_EQ(platform::now() / 1ms, upTime / 1ms);
    const std::vector<std::string> frames = takeLogicFrames();
    EXPECT_EQ(frames.size(), 36U);
    EXPECT_EQ(frames.front(), "vehicle 0x4000 02");
}

TEST_F(Driving, ACommandThatCannotBeCarriedOutEndsTheDrive) {
    const auto failure = [this](const char* text, const char* message) {
        EXPECT_THAT([&] { play(text); }, ThrowsMessage<sim::DriveError>(StartsWith(message)));
    };
    failure("frame 0x0001 00", "test.drive:1: the cluster does not acknowledge");
    startLink();
    failure("wait 1\nboot", "test.drive:2: the cluster did not report that it is up");
    failure("capture a.png", "test.drive:1: there is no panel");
}

TEST_F(Driving, CommandsTakeTheirTimeAndAreLogged) {
    bringLinkUp();
    // Brings the clock to exactly 1 s, so the log's times start at 1000.
    vehicle.wait(1s - platform::now());
    std::ostringstream log;
    vehicle.logTo(log);
    play("set u8compass_value 0xA\n"
         "ramp u8compass_value 0 50 with u8compass_status 3\n"
         "press rh ok 100 # a comment\n"
         "wait 30\n"
         "capture \"a #1.png\"\n"
         "frame 0x0001 03\n",
         [&](const std::string& path) { log << path << '\n'; });
    // The ramp goes from 10 to 0 in 50 ms, with a step every 20 ms and one at the end: after 20 ms
    // the value is 10 - 4 = 6 and the status 3 * 20 / 50, cut to 1, which gives 16. The button is
    // released 100 ms after the press, and the # inside quotes belongs to the file name.
    EXPECT_EQ(log.str(), "1000 vehicle 0x400C 0A\n"
                         "1020 vehicle 0x400C 16\n"
                         "1040 vehicle 0x400C 22\n"
                         "1050 vehicle 0x400C 30\n"
                         "1050 vehicle 0x4003 10\n"
                         "1150 vehicle 0x4003 00\n"
                         "a #1.png\n"
                         "1180 vehicle 0x0001 03\n"
                         "1180 hmi 0xC001 01\n");
}

TEST_F(Driving, ATextFollowsItsStringType) {
    bringLinkUp();
    play("set strDABLongRadioStationNameString \"é€\\\"Ж\"\n"
         "set u8DABLongRadioStationNameStringType 1\n"
         "set strHDRadioShortStationNameString \"AB\"\n"
         "set strHDRadioShortStationNameString \"\"\n");
    const auto blank = AllOf(EndsWith(" 00 00 00 00 00"), Not(HasSubstr("41 42")));
    // Type 0 sends two bytes per character, high byte first, so € is 20 AC; type 1 sends one,
    // where € is A4. Changing the type alone sends the text again. Short texts are padded with
    // zeros, and the empty one must leave nothing of AB behind.
    EXPECT_THAT(takeLogicFrames(),
                ElementsAre(StartsWith("vehicle 0x402F 00 00 E9 20 AC 00 22 04 16 00 00"),
                            StartsWith("vehicle 0x402F 01 E9 A4 22"), EndsWith("41 42 00 00 00"),
                            blank));
}

TEST_F(Driving, TheVehicleAnswersOnlyWhenToldTo) {
    bringLinkUp();
    vehicle.answer(SBUS_HMI_CONTENT_DATA, [this](const sim::Frame& command) {
        const u32 value = command.value(Signal::HmiContentData);
        // Scheduled in reverse: the answer due after 10 ms must still go out before the one due
        // after 20 ms.
        vehicle.after(20ms, [this] { vehicle.post(Signal::u8compass_value, 0); });
        vehicle.after(10ms, [this, value] { vehicle.post(Signal::u8compass_value, value); });
    });
    // Sent before "respond on", so this 1 must never come back.
    sbus::send(Signal::HmiContentData, 1);
    play("wait 1\nrespond on");
    sbus::send(Signal::HmiContentData, 2);
    vehicle.settle();
    EXPECT_THAT(takeLogicFrames(), ElementsAre("vehicle 0x400C 02", "vehicle 0x400C 00"));
}

} // namespace

// The link with a vehicle that misbehaves.

#include "infrastructure/sbus/apps_queue.h"
#include "infrastructure/sbus/driver.h"
#include "infrastructure/sbus/message_manager.h"
#include "infrastructure/sbus/send.h"
#include "tests/support/link_fixture.h"

#include <numeric>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Every test starts on a link that SetUp has brought up, sets its faults on the vehicle's side
// through `faults`, and ends in TearDown, which needs a working link. A fault that would persist
// must therefore be cleared by the test itself, as the stuck TIP line and the silent vehicle are.
class Recovery : public LinkTest {
protected:
    void SetUp() override { bringLinkUp(); }

    // Whatever a test has done to the link, it must work both ways afterwards.
    void TearDown() override {
        // Settling and taking come first, so that frames left over from the test are gone and the
        // last check sees just the answer to its own request.
        vehicle.settle();
        takeVehicleFrames();
        ASSERT_TRUE(vehicle.set(Signal::PonStateRequest, 0));
        vehicle.settle();
        EXPECT_THAT(takeVehicleFrames(), ElementsAre("hmi 0xC001 00"));
    }

    // The first start message belongs to bringing the link up, so it is not counted. Before that
    // message the unsigned subtraction would wrap around.
    u32 restarts() { return vehicle.link().statistics().startMessages - 1; }

    sim::LinkPeer::Faults& faults = vehicle.link().faults();
    const sbus::ManagerDiagnostics& manager = sbus::managerDiagnostics();
    const sbus::DriverDiagnostics& driver = sbus::driverDiagnostics();
};

// With four refusals the first transmission and three retransmissions fail, and the fourth
// retransmission gets through. That is the limit: one refusal more restarts the link, as the next
// test shows.
TEST_F(Recovery, ARefusedFrameIsRetransmittedFourTimes) {
    faults.refusals = 4;
    sbus::send(Signal::TripAResetCmd, 1);
    vehicle.settle();
    EXPECT_THAT(takeVehicleFrames(), ElementsAre("hmi 0x8001 01"));
    EXPECT_EQ(restarts(), 0U);
}

TEST_F(Recovery, TheFifthRefusalRestartsTheLinkWhileFramesAreHeldBack) {
    faults.refusals = 5;
    const std::string printed = printedBy([] {
        sbus::send(Signal::TripAResetCmd, 1);
        sbus::send(Signal::TripAResetCmd, 2);
    });
    EXPECT_THAT(printed, HasSubstr("FatalErrorCallback Id = 0x1, Count = 1\n"));
    EXPECT_THAT(printed, HasSubstr("FAILED  FrameID = 0x8001\n"));
    EXPECT_THAT(takeVehicleFrames(), IsEmpty());
    EXPECT_EQ(restarts(), 1U);
}

TEST_F(Recovery, AnErrorWhoseMessageMeetsAFullQueueStillRestartsTheLink) {
    faults.refusals = 5;
    const std::string printed = printedBy([] {
        // This send has to come before the priority is raised, while the link's task can still
        // pick the frame up.
        sbus::send(Signal::TripAResetCmd, 1);
        // Keeps the link's task from its queue while the retransmissions run out.
        sim::setCurrentPriority(kOsTaskPriority + 1);
        // The message's content does not matter. The loop sends it until the queue takes no more,
        // so that the error callback finds no room for its own message.
        const SbusAppsQueueMsg filler{.type = SbusAppsMessageType::TxReady};
        while (os_message_queue_send(sbus_apps_QueueID, &filler)) {
        }
        // Spinning keeps the processor at the raised priority. A sleep would let the link's task
        // run and empty the queue before the error occurs.
        platform::spinFor(2ms);
        sim::setCurrentPriority(platform::kDefaultPriority);
    });
    EXPECT_THAT(printed, HasSubstr("FatalErrorCallback FAILED os_message_queue_send\n"));
    EXPECT_EQ(restarts(), 1U);
}

// One stalled transfer has to end in a word timeout and a bad reception, and both frames must
// still arrive. The clock is read before either frame is handed in, so the window of 5 to 7 ms
// covers the timeout and the repeated transfer.
TEST_F(Recovery, AVehicleThatStopsInMidTransferCostsFiveMilliseconds) {
    faults.stalls = 1;
    const sim::Duration start = platform::now();
    vehicle.post(Signal::u8compass_value, 3);
    sbus::send(Signal::TripAResetCmd, 1);
    const auto frame = vehicle.awaitFrame(SBUS_TRIP_RESET_DATA);

    ASSERT_TRUE(frame);
    EXPECT_GT(frame->time - start, 5ms);
    EXPECT_LT(frame->time - start, 7ms);
    EXPECT_THAT(takeLogicFrames(), ElementsAre("vehicle 0x400C 03"));
    EXPECT_EQ(driver.wordTimeouts.value(), 1);
    EXPECT_EQ(manager.receivedBad.value(), 1);
}

TEST_F(Recovery, ATransferThatOutlastsTheWatchdogIsTriedAfreshAfterABackOff) {
    // Words of 4 ms stay below the 5 ms that a stopped transfer costs, so the transfer creeps on
    // until the watchdog ends it. After 57 ms only about 14 words have gone over.
    faults.wordTime = 4ms;
    vehicle.post(SBUS_LIST_BROWSER_DATA);
    sbus::send(Signal::TripAResetCmd, 1);
    vehicle.wait(47ms);
    EXPECT_EQ(manager.watchdogExpiries.value(), 0);
    vehicle.wait(10ms);
    EXPECT_EQ(manager.watchdogExpiries.value(), 1);
    // The expiry alone does not reset the driver; that happens after the back-off, within the
    // settling below.
    EXPECT_EQ(manager.driverResets.value(), 0);

    // The normal word time must be back before the next try, or that one would outlast the
    // watchdog too.
    faults.wordTime = sim::LinkPeer::kWordTime;
    vehicle.settle();
    EXPECT_EQ(manager.driverResets.value(), 1);
    EXPECT_THAT(takeVehicleFrames(), ElementsAre("hmi 0x8001 01"));
    EXPECT_EQ(takeLogicFrames().size(), 1U);
    EXPECT_EQ(restarts(), 0U);
}

TEST_F(Recovery, AKeepAliveThatOutlastsTheWatchdogDoesNotDoubleTheNextFrame) {
    const u32 transfers = vehicle.link().statistics().transfers;
    faults.wordTime = 4ms;
    faults.stalls = 1;
    // Nothing has been queued yet, so the next transfer to be counted is the keep-alive, and it
    // uses up the single stall.
    while (vehicle.link().statistics().transfers == transfers) {
        vehicle.wait(1ms);
    }
    // The keep-alive has stalled; its retransmission will meet the long frame.
    vehicle.post(SBUS_LIST_BROWSER_DATA);
    sbus::send(Signal::TripAResetCmd, 1);
    vehicle.wait(85ms);
    // An assertion, because the check for a single copy of the frame means nothing unless the
    // watchdog has expired.
    ASSERT_EQ(manager.watchdogExpiries.value(), 1);

    faults.wordTime = sim::LinkPeer::kWordTime;
    vehicle.settle();
    EXPECT_THAT(takeVehicleFrames(), ElementsAre("hmi 0x8001 01"));
}

TEST_F(Recovery, AStuckTipLineRestartsTheLinkAfterAHundredMilliseconds) {
    vehicle.link().setTipStuck(true);
    sbus::send(Signal::TripAResetCmd, 1);
    vehicle.wait(99ms);
    EXPECT_EQ(restarts(), 0U);

    // The empty action adds no traffic; printedBy lets the link run on past the limit and collects
    // what is printed meanwhile.
    EXPECT_THAT(printedBy([] {}), HasSubstr("FatalErrorCallback Id = 0x2, Count = 1\n"));
    EXPECT_EQ(restarts(), 1U);
    vehicle.link().setTipStuck(false);
}

TEST_F(Recovery, ASilentVehicleIsTriedAgainUntilItIsBack) {
    // More stalls than one second can use up: at 5 ms each, about 200 fit. Setting them to zero
    // ends the silence, and TearDown then proves that the link is back.
    faults.stalls = 1000;
    vehicle.wait(1s);
    EXPECT_GT(manager.retransmissionsExhausted.value(), 20);
    faults.stalls = 0;
}

// A lost acknowledge makes a frame arrive twice; nothing else may differ from what was sent.
TEST_F(Recovery, NoiseDelaysFramesButDamagesAndLosesNone) {
    constexpr u32 kFrames = 600;
    vehicle.noise(2, 7);
    std::vector<std::string> sent;
    for (u32 value = 0; value < kFrames; ++value) {
        std::vector<u8> bytes(nw_sil_frame_length(SBUS_GAUGE_DATA), u8(value));
        // The counter makes neighbouring frames differ, even where the fill byte wraps at 256.
        // Equal neighbours on arrival are therefore repeats of one frame.
        nw_sil_write_signal(bytes, Signal::u16SpeedGauge, value);
        sent.push_back(sim::Frame{SBUS_GAUGE_DATA, bytes}.describe());
        sbus::send(Signal::EtmAfeBiasCmd, value);
        ASSERT_TRUE(vehicle.frame(SBUS_GAUGE_DATA, bytes));
        vehicle.wait(20ms);
    }
    vehicle.noise(0, 0);
    vehicle.settle();

    const auto withoutRepeats = [](auto values) {
        // std::unique removes only adjacent duplicates, so a lost, damaged or reordered frame
        // still breaks the comparison.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    };
    std::vector<u32> counting(kFrames);
    std::iota(counting.begin(), counting.end(), 0);
    EXPECT_EQ(withoutRepeats(takeLogicFrames()), sent);
    EXPECT_EQ(withoutRepeats(vehicle.received(Signal::EtmAfeBiasCmd)), counting);
    // These two bounds make sure that the noise really disturbed transfers in both directions.
    EXPECT_GT(manager.receivedBad.value(), 30);
    EXPECT_GT(manager.unacknowledged.value(), 30);
}

TEST_F(Recovery, TheLinkComesBackAfterAnyAmountOfNoise) {
    // Frames may be lost here, so the arrivals are not compared. After each level the noise stops,
    // and the flush must succeed before the next level starts.
    for (const u32 percent : {10, 30, 100}) {
        vehicle.noise(percent, percent);
        for (int round = 0; round < 100; ++round) {
            vehicle.post(SBUS_NAV_DATA);
            sbus::send(Signal::TripAResetCmd, 1);
            vehicle.wait(30ms);
        }
        vehicle.noise(0, 0);
        ASSERT_TRUE(vehicle.flush());
        vehicle.wait(200ms);
    }
    EXPECT_GT(restarts(), 0U);
}

} // namespace

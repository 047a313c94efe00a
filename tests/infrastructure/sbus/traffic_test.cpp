// Frames crossing a healthy link, and the manager's rules for queueing them.

#include "infrastructure/sbus/apps_mutex.h"
#include "infrastructure/sbus/message_manager.h"
#include "infrastructure/sbus/message_tables.h"
#include "infrastructure/sbus/send.h"
#include "infrastructure/sbus/transmit_path.h"
#include "tests/support/link_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Traffic = LinkTest;

// The bytes step by 37 from a start that depends on the id; 0x8000 gives 0x25, 0x4A and so on. As
// 37 is odd, no value returns within 256 bytes, so shifted or swapped bytes show up.
sim::Frame patternedFrame(SbusFrameId id) {
    sim::Frame frame{id, std::vector<u8>(nw_sil_frame_length(id))};
    std::ranges::generate(frame.bytes, [next = id * 7U]() mutable { return u8(next += 37); });
    return frame;
}

// Names the received frames that the link's task handles alone; all others must also reach the
// logic.
bool staysInTheLinkTask(SbusFrameId id) {
    return id <= SBUS_REQ_PON_STATE || id == SBUS_PELM_SERVICES_DATA ||
           (id >= SBUS_PRINTF_ON_OFF_DATA && id <= SBUS_PRINTF_TX_SIG_SEL_DATA);
}

TEST_F(Traffic, EveryFrameOfTheVehicleArrivesIntact) {
    bringLinkUp();
    for (const auto table : {sbus_rx_action_msgs, sbus_rx_data_msgs}) {
        for (const sbus_msg_entry_t& entry : table) {
            const sim::Frame frame = patternedFrame(entry.id);
            ASSERT_TRUE(vehicle.frame(frame.id, frame.bytes));
            // The table entry keeps the bytes last received, so they are checked there as well as
            // in the logic's queue.
            EXPECT_THAT(entry.frame, testing::ElementsAreArray(frame.bytes));
            // The vector holds no copy or one, so the check fails both for a frame that is passed
            // on wrongly and for one that is missing or doubled.
            EXPECT_EQ(takeLogicFrames(),
                      std::vector(staysInTheLinkTask(frame.id) ? 0 : 1, frame.describe()));
        }
    }
    // Fixes the size of the tables, since the loop would pass unnoticed over an entry that was
    // dropped from them.
    EXPECT_EQ(sbus_rx_action_msgs.size() + sbus_rx_data_msgs.size(), 60U);
    EXPECT_EQ(vehicle.link().statistics().brokenTransfers, 0U);
}

TEST_F(Traffic, EveryFrameOfTheClusterArrivesIntactEvenInOneBurstBeforeTheLinkIsUp) {
    startLink();
    std::vector<std::string> sent;
    for (const SbusFrameId id : sbus::allFrames()) {
        const sim::Frame frame = patternedFrame(id);
        // Every frame is offered, also those that only the vehicle sends; these must be refused by
        // the return value.
        EXPECT_EQ(sbus_apps_QueueMsg(id, frame.bytes), sbus::isSentFrame(id));
        if (sbus::isSentFrame(id)) {
            sent.push_back(frame.describe());
        }
    }
    vehicle.settle();

    EXPECT_EQ(sent.size(), 139U);
    // The comparison includes the order: the frames must leave in the order in which they were
    // queued, although they waited for the link.
    EXPECT_EQ(takeVehicleFrames(), sent);
    EXPECT_EQ(vehicle.link().statistics().brokenTransfers, 0U);
}

TEST_F(Traffic, QuickSendsOfOneFrameKeepTheirOwnBytesWhileTheVehicleSendsToo) {
    bringLinkUp();
    for (u32 value = 1; value <= 3; ++value) {
        vehicle.post(Signal::u8compass_value, value);
        sbus::send(Signal::WarningPlayChimeCmd, value);
        // Both reset signals share one frame. The send after it sets only the first, and the
        // second must arrive as 0 again: each send starts from the frame's defaults, not from the
        // bytes sent before. A buffer shared between sends would lose the values 1, 2 and 3.
        sbus::send({{Signal::TripAResetCmd, value}, {Signal::TripBResetCmd, 1}});
        sbus::send(Signal::TripAResetCmd, 0);
    }
    vehicle.settle();

    EXPECT_THAT(vehicle.received(Signal::TripAResetCmd), ElementsAre(1, 0, 2, 0, 3, 0));
    EXPECT_THAT(vehicle.received(Signal::TripBResetCmd), ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_THAT(vehicle.received(Signal::WarningPlayChimeCmd), ElementsAre(1, 2, 3));
    EXPECT_THAT(takeLogicFrames(),
                ElementsAre("vehicle 0x400C 01", "vehicle 0x400C 02", "vehicle 0x400C 03"));
}

TEST_F(Traffic, FramesBeyondTheBacklogAreReportedLost) {
    startLink();
    const std::string printed = printedBy([] {
        // The loop includes the limit, so it sends exactly one frame more than can be held while
        // the link is not yet up.
        for (u32 value = 0; value <= sbus::kMaxHeldFrames; ++value) {
            sbus::send(Signal::EtmAfeBiasCmd, value);
        }
    });
    EXPECT_THAT(printed, HasSubstr("sil_sbus_transmit: FAILED  FrameID = 0x803F\n"));
    EXPECT_EQ(vehicle.received().size(), sbus::kMaxHeldFrames);
}

TEST_F(Traffic, AFrameOfferedBeforeTheLogicHasItsQueueIsNotLost) {
    vehicle.post(Signal::u8SelfTestStatus, 1);
    startLink(50ms);
    ASSERT_TRUE(vehicle.flush());
    EXPECT_THAT(takeLogicFrames(), ElementsAre("vehicle 0x4023 01"));
}

TEST_F(Traffic, TheManagerTakesTenFramesARingAndSendsActionFramesFirst) {
    startLink();
    {
        // The manager is called under the lock here. The scope ends before the wait, so that the
        // lock is not held while the link has to make progress.
        const sbus::AppsLock lock;
        EXPECT_FALSE(mm_tx_action(1)) << "the start message is not acknowledged yet";
    }
    vehicle.wait(1ms);
    {
        const sbus::AppsLock lock;
        // An index beyond the table is refused without counting as a full ring.
        EXPECT_FALSE(mm_tx_action(137));
        // The first data frame leaves at once because the link is idle. The second is still
        // waiting when the ten action frames arrive, and they overtake it.
        EXPECT_TRUE(mm_tx_data(1) && mm_tx_data(1));
        for (int queued = 0; queued < 10; ++queued) {
            EXPECT_TRUE(mm_tx_action(sbus::tableIndexOf(SBUS_ETM_AFE_BIAS_CMD)));
        }
        // The eleventh action frame finds the ring full. This is the single refusal that the
        // counter below records.
        EXPECT_FALSE(mm_tx_action(1));
    }
    vehicle.settle();

    // One data frame, ten action frames with their default bytes 03 20, then the other data frame
    // make twelve.
    std::vector<std::string> expected(12, "hmi 0x803F 03 20");
    expected.front() = expected.back() = "hmi 0xC001 00";
    EXPECT_EQ(takeVehicleFrames(), expected);
    EXPECT_EQ(sbus::managerDiagnostics().actionRingFull.value(), 1);
}

TEST_F(Traffic, AnIdleLinkCarriesAKeepAliveEveryElevenSteps) {
    startLink();
    // A step is 8 ms, so a keep-alive is due every 88 ms, and 8.8 s hold exactly 100 of them.
    vehicle.wait(100 * 11 * 8ms);
    EXPECT_EQ(vehicle.link().statistics().startMessages, 1U);
    EXPECT_EQ(vehicle.link().statistics().keepAlives, 100U);
}

TEST_F(Traffic, AMessageThatFitsNoFrameIsAcknowledgedButNotDelivered) {
    bringLinkUp();
    const sim::Message misfits[] = {
        {4, 0x0100, 0}, {4, 0x0108, 0},    {4, 0x0200, 0},    {4, 0x0236, 0}, // no such index
        {2, 0x020D},    {6, 0x020D, 0, 0}, {6, 0x020C, 0, 0},                 // wrong length
        {4, 0x0300, 0}, {4, 0x070D, 0},                                       // other types
    };
    for (const sim::Message& words : misfits) {
        // Sealing adds a correct checksum, so the index, the length or the type is all that can be
        // wrong. The messages must still be acknowledged, or the vehicle would go on repeating
        // them. The last two types raise neither of the counters below.
        vehicle.link().sendMessage(sim::sealMessage(words));
    }
    vehicle.settle();

    EXPECT_EQ(vehicle.link().acknowledged(), vehicle.link().handedIn());
    EXPECT_EQ(vehicle.link().statistics().unacknowledgedMessages, 0U);
    EXPECT_THAT(takeLogicFrames(), IsEmpty());
    EXPECT_EQ(sbus::managerDiagnostics().receivedWrongIndex.value(), 4);
    EXPECT_EQ(sbus::managerDiagnostics().receivedWrongLength.value(), 3);
}

TEST_F(Traffic, WordsThatTheClusterRefusesHoldUpNoFrameBehindThem) {
    bringLinkUp();
    vehicle.link().sendMessage({0});
    // Sent without sealing: the byte sum of these words is 0x13, not 0xBAD. Neither message may be
    // acknowledged, and the compass frame behind them must still get through.
    vehicle.link().sendMessage({4, 0x020D, 0, 0xBAD});
    ASSERT_TRUE(vehicle.set(Signal::u8compass_value, 5));
    EXPECT_THAT(takeLogicFrames(), ElementsAre("vehicle 0x400C 05"));
    EXPECT_EQ(vehicle.link().statistics().unacknowledgedMessages, 2U);
}

} // namespace

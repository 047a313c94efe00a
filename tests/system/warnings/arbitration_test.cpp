// Which popup is up when, and what the vehicle hears of it.
#include "tests/system/warnings/warning_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr WrnId kEngineOn = 7;        // no chime, only in run
constexpr WrnId kSteeringLost = 20;   // urgent chime
constexpr WrnId kBrakeFluid = 33;     // urgent chime
constexpr WrnId kTractionOff = 136;   // timed, 4 s
constexpr WrnId kResumeControl = 157; // cannot be acknowledged

// The values are bit masks, and the bit picks the warning: 0b10 is bit 1 of its signal and raises
// 20, 0b100 is bit 2 and raises 136, 0x80 is bit 7 and raises 157.
constexpr sbus::SignalValue kRaiseEngineOn{Signal::u8EngineOnWrn, 1};
constexpr sbus::SignalValue kRaiseSteeringLost{Signal::u8PowerSteeringWrn, 0b10};
constexpr sbus::SignalValue kRaiseBrakeFluid{Signal::u8BrakeFluidLow, 1};
constexpr sbus::SignalValue kRaiseTractionOff{Signal::u8TractionControlWrn, 0b100};
constexpr sbus::SignalValue kRaiseResumeControl{Signal::u16AdaptiveCruiseControlWrn, 0x80};

// Bits of u16DoorAjarWrn. Their positions, 1 and 3, are also the numbers reported for these doors
// in WarningDisplayedCmd.
constexpr u32 kDriverDoor = 1 << 1;
constexpr u32 kRearLeftDoor = 1 << 3;

class Arbitration : public WarningTest {
protected:
    // What was sent while starting is forgotten, so the tests can compare whole lists of sent
    // values.
    void SetUp() override {
        start();
        forgetSent();
    }

    std::vector<u32> chimes() const { return sent(Signal::WarningPlayChimeCmd); }
};

TEST_F(Arbitration, NewWarningsComeLowestFirstWithTheirChimesAndThenTakeTurns) {
    // turn() counts tenths of a second. A new warning gives way after 2 s while another new one
    // waits, otherwise after 4 s. The six turns add up to 200 tenths, the whole 20 s, so the
    // wildcard stands for the turn that begins as the watch ends.
    EXPECT_THAT(watch({kRaiseBrakeFluid, kRaiseSteeringLost, kRaiseEngineOn}, 20s, popup),
                ElementsAre(turn(kEngineOn, 20), turn(kSteeringLost, 20), turn(kBrakeFluid, 40),
                            turn(kEngineOn, 40), turn(kSteeringLost, 40), turn(kBrakeFluid, 40),
                            testing::_));
    // One chime each for steering and brake fluid. Their second turns add none.
    EXPECT_THAT(chimes(), ElementsAre(1, 1));
}

TEST_F(Arbitration, OkTakesOneWarningAfterTheOtherAndTheLastGivesThePageBack) {
    const sim::Picture page = leftDial();
    set({kRaiseEngineOn, kRaiseBrakeFluid});
    // Neither button acknowledges, so the first warning must still be up afterwards.
    pressLeftPad({Button::Left, Button::Up});
    EXPECT_EQ(popup(), kEngineOn);
    pressLeftPad(Button::Ok);
    EXPECT_EQ(popup(), kBrakeFluid);
    pressLeftPad(Button::Ok);
    // Longer than a 4 s turn, so an acknowledged warning that still took turns would show up here.
    wait(10s);
    EXPECT_TRUE(samePicture(leftDial(), page));

    // It stays acknowledged until its condition has ended once.
    set({kRaiseBrakeFluid});
    EXPECT_EQ(popup(), kNoWarning);
    set(Signal::u8BrakeFluidLow, 0);
    set({kRaiseBrakeFluid});
    EXPECT_EQ(message(), L"Brake fluid level low");
}

TEST_F(Arbitration, AWithdrawnWarningMakesWayAtOnce) {
    set({kRaiseEngineOn, kRaiseSteeringLost, kRaiseBrakeFluid});
    set(Signal::u8EngineOnWrn, 0);
    EXPECT_EQ(popup(), kSteeringLost);
    // Steering gives way to the new brake warning after 2 s, so brake fluid has been up for about
    // 2 s when it is withdrawn.
    wait(4s);
    set(Signal::u8BrakeFluidLow, 0);
    EXPECT_EQ(popup(), kSteeringLost);
}

TEST_F(Arbitration, ButtonsOnlyProlongAWarningThatCannotBeAcknowledged) {
    set({kRaiseBrakeFluid, kRaiseResumeControl});
    // Brake fluid has had its first 2 s, and kResumeControl is about 2 s into its turn.
    wait(4s);
    for (const Button button : {Button::Ok, Button::Right, Button::Ok}) {
        ASSERT_EQ(popup(), kResumeControl);
        pressLeftPad(button);
        // Each press starts the 4 s again. With presses at about 4, 7 and 10 s the warning lasts
        // until 14 s. Without them it would have ended at 6 s, and the check at 7 s would find
        // brake fluid.
        wait(3s);
    }
    EXPECT_EQ(shownCard<WarningBottom>("lhs_wrn_bottom_deck"), WarningBottom::None);
    wait(1s);
    EXPECT_EQ(popup(), kBrakeFluid);
    EXPECT_EQ(shownCard<WarningBottom>("lhs_wrn_bottom_deck"), WarningBottom::Ok);
}

TEST_F(Arbitration, AnInterruptedTimedWarningGetsItsWholeTimeAgain) {
    set({kRaiseTractionOff});
    wait(2500ms);
    EXPECT_NEAR(shownValue("lhs_wrn_progress_width"), kWarningProgressFull * 3 / 4, 5);
    // Traction control is interrupted after 2.5 s and its signal drops at the same moment, yet it
    // gets a full turn of 40 tenths later. Then its time is used up, and brake fluid keeps the
    // remaining 120.
    EXPECT_THAT(watch({kRaiseBrakeFluid, {Signal::u8TractionControlWrn, 0}}, 20s, popup),
                ElementsAre(turn(kBrakeFluid, 40), turn(kTractionOff, 40), turn(kBrakeFluid, 120)));
}

TEST_F(Arbitration, EveryTurnOfTheDimmerRestartsItsPopup) {
    set({{Signal::u8DimmingStatus, 1}, {Signal::u8DimmingLevel, 12}});
    EXPECT_EQ(shownCard<DimmingMode>("lhs_dimming_mode"), DimmingMode::Night);
    EXPECT_EQ(shownValue("lhs_dimming_value"), 12);
    wait(2s);
    set({{Signal::u8DimmingLevel, 13}, {Signal::u8DimLvlEvent, 1}});
    // Level 13 by day reads 12, the same number as level 12 by night.
    EXPECT_EQ(shownCard<DimmingMode>("lhs_dimming_mode"), DimmingMode::Day);
    EXPECT_EQ(shownValue("lhs_dimming_value"), 12);
    // A new level is enough to restart the popup, with no change of u8DimmingStatus. Its full 3.5
    // s run from here, and the last 1.5 s of the watch are empty.
    EXPECT_THAT(watch({{Signal::u8DimmingLevel, 14}}, 5s, popup),
                ElementsAre(turn(104, 35), turn(kNoWarning, 15)));
}

TEST_F(Arbitration, AWarningCountsOnlyInItsIgnitionPositions) {
    constexpr WrnId kShiftToPark = 5;
    constexpr WrnId kAlarmTriggered = 25;
    set({kRaiseEngineOn, {Signal::u8TransNotInParkWrn, 1}});
    // This acknowledges the engine warning. The other signal is still set, but its warning does
    // not count in run, so nothing follows.
    pressLeftPad(Button::Ok);
    EXPECT_EQ(popup(), kNoWarning);

    // Cranking withdraws it, so it comes back as a new one.
    set(Signal::u8IgnPosition, 3);
    set(Signal::u8IgnPosition, 2);
    EXPECT_EQ(popup(), kEngineOn);

    // Even a timed warning goes with the ignition.
    set({kRaiseTractionOff});
    switchIgnition(false);
    EXPECT_EQ(message(), L"Shift to Park");
    set(Signal::u8IgnPosition, 1);
    // Far longer than a turn: the warning holds in position 1 as well, and does not time out.
    wait(10s);
    EXPECT_EQ(popup(), kShiftToPark);

    // One for all positions stays acknowledged through them.
    set({{Signal::u8PerimeterAlarmWrn, 1},
         {Signal::u8EngineOnWrn, 0},
         {Signal::u8TractionControlWrn, 0}});
    // The engine and traction signals are dropped in the same step. Left set, they could come up
    // on the return to run and hide what the last check is about.
    EXPECT_EQ(popup(), kAlarmTriggered);
    pressLeftPad(Button::Ok);
    switchIgnition(true);
    EXPECT_EQ(popup(), kNoWarning);
}

TEST_F(Arbitration, ABlockingScreenHoldsTheWarningsBack) {
    set(Signal::u8AbnormalVoltage, 1);
    set({kRaiseBrakeFluid});
    wait(5s);
    // A warning held back is silent too, not merely hidden.
    EXPECT_THAT(chimes(), IsEmpty());
    set(Signal::u8AbnormalVoltage, 0);
    EXPECT_EQ(popup(), kBrakeFluid);

    set(Signal::u8AbnormalVoltage, 1);
    EXPECT_EQ(popup(), kNoWarning);
    set(Signal::u8AbnormalVoltage, 0);
    // The warning is back after the second block, and a single OK is enough to end it.
    pressLeftPad(Button::Ok);
    EXPECT_EQ(popup(), kNoWarning);
}

TEST_F(Arbitration, EachClassHasItsChimeAndTheDriverCanMuteTheMildOnes) {
    // The chime number expected for a warning, and whether the driver's setting silences it.
    struct Case {
        sbus::SignalValue warning;
        u32 chime;
        bool mutes;
    };
    for (const auto& [warning, chime, mutes] :
         std::initializer_list<Case>{{kRaiseBrakeFluid, 1, false},
                                     {{Signal::u8TPMSW381_status, 1}, 2, false},
                                     {{Signal::u8DriverAlertWrn, 0b100}, 2, true},
                                     {{Signal::u8SteeringMalfWrn, 1}, 3, true},
                                     {{Signal::u8W297_status, 1}, 13, false},
                                     {{Signal::u16StopStartWrn, 1}, 14, false},
                                     {{Signal::u16LowFuelWrn, 1}, 15, false},
                                     {{Signal::u8NovixCheckSpeedDriveSafelyWrn, 1}, 16, false}}) {
        for (const bool muted : {false, true}) {
            set(Signal::u8StgInfoChimeStatus, muted ? 1 : 0);
            // Comes after the setting is written, so that the list holds just what this warning
            // causes. The signal goes back to 0 at the end of the round, which makes the next
            // raise a new warning with a new chime.
            forgetSent();
            set({warning});
            EXPECT_EQ(chimes(), muted && mutes ? std::vector<u32>{} : std::vector{chime});
            set(warning.signal, 0);
        }
    }
}

TEST_F(Arbitration, ADoorIsReportedAtEachOfItsTurnsAndChimesAtTheFirst) {
    set({{Signal::u16DoorAjarWrn, kDriverDoor | kRearLeftDoor}, kRaiseBrakeFluid});
    // The doors have 2 s each, then brake fluid 4 s and the first door 4 s, which makes 12 s. At
    // 13 s the second door's second turn has begun, so five turns are reported.
    wait(13s);
    EXPECT_THAT(chimes(), ElementsAre(4, 6, 1));
    // A door is reported by its bit number, and brake fluid, which is no door, by 0.
    EXPECT_THAT(sent(Signal::WarningDisplayedCmd), ElementsAre(1, 3, 0, 1, 3));
    forgetSent();
    set({{Signal::u16DoorAjarWrn, 0}, {Signal::u8BrakeFluidLow, 0}});
    // 0 is also sent when no popup is left.
    EXPECT_THAT(sent(Signal::WarningDisplayedCmd), ElementsAre(0));
}

TEST_F(Arbitration, TheVehicleHearsOfAnAcknowledgementAndCanAskAgain) {
    struct Case {
        Signal input;
        Signal acknowledgement;
        SbusFrameId again;
    };
    for (const auto& [input, acknowledgement, again] : std::initializer_list<Case>{
             {Signal::u8TPMSW381_status, Signal::W381ResetCmd, SBUS_TPMS_W381_NEW_CMD},
             {Signal::u8W298_status, Signal::W298ResetCmd, SBUS_RBM_W298_NEW_CMD}}) {
        // Needed in each round, as the previous one ends with a responding vehicle. The input must
        // stay at 1 after OK, or the frame would have nothing to bring back.
        vehicle.respond(false);
        set(input, 1);
        const WrnId warning = popup();
        pressLeftPad(Button::Ok);
        EXPECT_THAT(sent(acknowledgement), ElementsAre(0));
        vehicle.post(again);
        wait(kSettlingTime);
        // The same warning returns although its input never fell, which otherwise keeps an
        // acknowledged warning away.
        EXPECT_EQ(popup(), warning);

        // A vehicle that responds withdraws it, and then there is nothing to bring back.
        vehicle.respond(true);
        pressLeftPad(Button::Ok);
        vehicle.post(again);
        wait(kSettlingTime);
        EXPECT_EQ(popup(), kNoWarning);
    }
}

} // namespace

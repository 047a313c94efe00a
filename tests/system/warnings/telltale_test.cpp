// The reconfigurable telltales.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "tests/system/warnings/warning_test.h"

namespace {

using enum TelltaleCode;
using testing::ElementsAre;

// A page's first entry, which is on the right, and its second.
using Page = std::pair<TelltaleCode, TelltaleCode>;

class Telltales : public WarningTest {
protected:
    void SetUp() override { start(); }

    // rtt_2_deck is the right-hand place and comes first in the pair.
    static Page page() {
        return {shownCard<TelltaleCode>("rtt_2_deck"), shownCard<TelltaleCode>("rtt_1_deck")};
    }
};

TEST_F(Telltales, PagesTurnEveryFourSecondsStartingWithTheNewest) {
    set({{Signal::u8FrostRTT, 1}, {Signal::u8ChargingSysRTT, 1}});
    // Three telltales need two pages, and the odd one stands alone. The newest starts at once with
    // a full 4 s, then the other two follow, and the first page returns for the last 2 s of the
    // watch.
    EXPECT_THAT(watch({{Signal::u8LDWOffRTT, 1}}, 10s, page),
                ElementsAre(turn(Page{LaneDepartureOff, None}, 40), turn(Page{Charging, Frost}, 40),
                            turn(Page{LaneDepartureOff, None}, 20)));
    set(Signal::u8ChargingSysRTT, 0);
    // Two are left and fit on one page, so nothing has to turn any more.
    EXPECT_EQ(page(), Page(Frost, LaneDepartureOff));
    switchIgnition(false);
    EXPECT_EQ(page(), Page(None, None));
}

TEST_F(Telltales, TheBeltCountKeepsItsPlaceWhileTheOthersPass) {
    set({{Signal::u8FrostRTT, 2}, {Signal::u8VEXAOffRTT, 1}});
    // The belt count holds the second place, which leaves one place for the others. Two of them
    // therefore need two pages, where without the belts they would share one.
    EXPECT_THAT(watch({{Signal::u8Beltcountvalue, 4}, {Signal::u8W295_RTT_status, 1}}, 6s, page),
                ElementsAre(turn(Page{BlindSpotOff, TelltaleCode{29}}, 40),
                            turn(Page{Ice, TelltaleCode{29}}, 20)));
    set(Signal::u8Beltcountvalue, 15);
    // Counts above nine are shown as nine.
    EXPECT_EQ(page().second, NineBelts);
    set(Signal::u8W295_RTT_status, 0);
    EXPECT_EQ(page(), Page(BlindSpotOff, Ice));
}

TEST_F(Telltales, PagingGoesOnAfterABlockingScreen) {
    set({{Signal::u8FrostRTT, 3}, {Signal::u8ChargingSysRTT, 1}});
    set(Signal::u8AbnormalVoltage, 1);
    EXPECT_EQ(page(), Page(None, None));
    set(Signal::u8AbnormalVoltage, 0);
    // u8FrostRTT at 3 lights both Frost and Ice, so there are three telltales with charging. After
    // the block the odd one is up, and 4 s later the pair follows.
    EXPECT_EQ(page(), Page(Frost, None));
    wait(4s);
    EXPECT_EQ(page(), Page(Charging, Ice));
}

TEST_F(Telltales, ADoorsTelltaleOutlastsItsPopupUntilAllDoorsAreShut) {
    set(Signal::u16DoorAjarWrn, 0b1010);
    // Two doors are open, so there are two warnings to acknowledge. Closing one of them does not
    // bring back the popup of the other.
    pressLeftPad({Button::Ok, Button::Ok});
    set(Signal::u16DoorAjarWrn, 0b1000);
    EXPECT_EQ(popup(), kNoWarning);
    EXPECT_EQ(page(), Page(Door, None));
    set(Signal::u16DoorAjarWrn, 0);
    EXPECT_EQ(page(), Page(None, None));
}

TEST_F(Telltales, AllAreShownWhenAllAreOn) {
    set({{Signal::u16DoorAjarWrn, 0x1FF},
         {Signal::u8LowOilPressureRTT, 1},
         {Signal::u8ChargingSysRTT, 1},
         {Signal::u8EngineTempRTT, 1},
         {Signal::u8VEXAOffRTT, 1},
         {Signal::u8PowertrainWrenchRTT, 1},
         {Signal::u8LowWashFluidRTT, 1},
         {Signal::u8WaterInFuelRTT, 1},
         {Signal::u8LDWOffRTT, 1},
         {Signal::u8FuelOperatedHeaterWrn, 0b10'0001},
         {Signal::u8FrostRTT, 3},
         {Signal::u8ActiveSteeringWrn, 0b110},
         {Signal::u8EtmRTT, 1}});
    const std::vector all{Door,
                          Bonnet,
                          BootLid,
                          Tailgate,
                          OilPressure,
                          Charging,
                          EngineTemperature,
                          BlindSpotOff,
                          Powertrain,
                          WasherFluid,
                          WaterInFuel,
                          LaneDepartureOff,
                          HeaterTimer,
                          Ice,
                          Frost,
                          SteeringAmber,
                          SteeringRed,
                          TestMode};
    // With the belt count shown, one place is left for 18 telltales: 18 pages of 4 s take 72 s,
    // which fits into the 90 s. Without it, nine pages take 36 s.
    for (const u32 beltsShown : {0, 1}) {
        std::vector<TelltaleCode> seen;
        for (const auto& [shown, time] :
             watch({{Signal::u8W295_RTT_status, beltsShown}}, 90s, page)) {
            seen.insert(seen.end(), {shown.first, shown.second});
        }
        // A superset, because empty places and the belt count may be among what was seen.
        EXPECT_THAT(seen, testing::IsSupersetOf(all));
    }

    // The heater's own telltale is only for a parked car.
    switchIgnition(false);
    // With the ignition off just these two remain, and their order on the page is left open.
    EXPECT_THAT(page(), testing::AnyOf(Page(HeaterTimer, Heater), Page(Heater, HeaterTimer)));
}

TEST_F(Telltales, ShiftAdviceDependsOnTheTransmission) {
    // An input and the two decks it should give. The advice goes to one deck or the other by the
    // transmission, but Overspeed appears in the automatic deck for both.
    struct Case {
        u32 manual;
        u32 advice;
        u32 overspeed;
        TelltaleCode automaticDeck;
        i32 manualDeck;
    };
    // For an automatic, 1 means up and 7 down, other advice such as 3 shows nothing, and overspeed
    // takes precedence over the advice. For a manual the number itself is shown: 12 still is,
    // while 13 gives 0.
    for (const Case& row : std::initializer_list<Case>{{0, 1, 0, ShiftUp, 0},
                                                       {0, 7, 0, ShiftDown, 0},
                                                       {0, 7, 1, Overspeed, 0},
                                                       {0, 3, 0, None, 0},
                                                       {1, 3, 0, None, 3},
                                                       {1, 12, 1, Overspeed, 12},
                                                       {1, 13, 0, None, 0}}) {
        set({{Signal::u8TransTypeConfig, row.manual},
             {Signal::u8GCCOverspeedRTT, row.overspeed},
             {Signal::u8UpShiftRTT, row.advice}});
        EXPECT_EQ(shownCard<TelltaleCode>("rtt_gcc_upshift_downshift_automatic_deck"),
                  row.automaticDeck);
        EXPECT_EQ(shownValue("rtt_upshift_downshift_deck"), row.manualDeck);
    }
}

TEST_F(Telltales, TheOtherDedicatedOnesAndTheFuelColourFollowTheirInputs) {
    set({{Signal::u8AutoHoldWrn, 1}, {Signal::u16LowFuelWrn, 1 << 4}});
    set(Signal::u8AutoHighBeamRTT, 1);
    // Bit 0 of u8AutoHoldWrn raises no popup but lights this telltale. With bit 1 added, the value
    // 3, the fault takes precedence.
    EXPECT_EQ(shownCard<TelltaleCode>("rtt_auto_hold_deck"), AutoHoldActive);
    EXPECT_EQ(shownCard<TelltaleCode>("rtt_auto_highbeam_deck"), AutoHighBeam);
    EXPECT_EQ(shownCard<FuelColour>("fuel_color_characteristics"), FuelColour::Low);
    set({{Signal::u8AutoHoldWrn, 3}, {Signal::u16LowFuelWrn, 0b11}});
    EXPECT_EQ(shownCard<TelltaleCode>("rtt_auto_hold_deck"), AutoHoldFault);
    EXPECT_EQ(shownCard<FuelColour>("fuel_color_characteristics"), FuelColour::VeryLow);
    // The inputs stay set, so it is the ignition alone that clears the telltale and returns the
    // fuel colour to the level.
    switchIgnition(false);
    EXPECT_EQ(shownCard<TelltaleCode>("rtt_auto_hold_deck"), None);
    EXPECT_EQ(shownCard<FuelColour>("fuel_color_characteristics"), FuelColour::ByLevel);
}

} // namespace

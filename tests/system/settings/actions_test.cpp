// The five pages on which holding Ok makes the vehicle do something.
#include "tests/system/settings/settings_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsActions : public SettingsTest {
protected:
    void hold() { pressLeftPad(Button::Ok, kFullHold); }
    // One second is about half the hold that is needed, so the action is cancelled with the
    // progress bar half full.
    void letGoEarly() { pressLeftPad(Button::Ok, 1s); }
    // Card 0 of the deck is the empty one.
    static bool isWarningShown() { return shownValue("lhs_wrn_deck") != 0; }

    // The signals are set first because startAt goes down the menus by the names of their rows,
    // and these must be settled by then.
    void startAtCalibration() {
        set({{Signal::u8StgTPMSTireMonitorStandaloneOnDemandConfig, 1},
             {Signal::u8StgTPMSStandaloneResetConfig, 1}});
        startAt({L"Driver assist", L"Tyre monitor", L"Calibrate"});
    }
};

TEST_F(SettingsActions, ClearingKeysCanBeCancelledAndTriedAgain) {
    vehicle.respond(true);
    set(Signal::u8InfoNumberOfNovixs, 2);
    startAt({L"Settings", L"Restricted key", L"Clear all keys"});
    letGoEarly();
    EXPECT_THAT(prompt(), ElementsAre(L"Cancelled", L"Hold OK to retry"));
    EXPECT_NEAR(shownValue("lhs_progress_width"), kLhsProgressFull / 2, 5);
    // Letting go early leaves no trace at the vehicle, not even a command that withdraws the
    // request.
    EXPECT_THAT(vehicle.received(), IsEmpty());

    hold();
    EXPECT_THAT(prompt(), ElementsAre(L"All restrictions", L"cleared"));
    EXPECT_FALSE(isShown("lhs_progress_width"));
    wait(4s);
    EXPECT_TRUE(isListShown());
    // The cancelled attempt is absent: 1 and 0 both belong to the completed hold.
    EXPECT_THAT(sent(Signal::StgNovixClearCmd), ElementsAre(1, 0));
    EXPECT_EQ(vehicle.value(Signal::u8InfoNumberOfNovixs), 0U);
}

TEST_F(SettingsActions, CreatingAKeyDependsOnWhatIsInTheSlot) {
    startAt({L"Settings", L"Restricted key"});
    // Without keyless entry (0) the slot is not considered and the key is restricted at once. With
    // it, slot state 1 allows the restriction, 2 means the key is restricted already, and 0 or 3
    // ask for the key and send 3 until the slot changes. Slot 0 followed by 1 gives 1, 3, 2, 0.
    const struct {
        u32 keyless;
        u32 slot;
        std::optional<u32> slotLater;
        const wchar_t* firstLine;
        std::vector<u32> commands;
    } cases[] = {
        {0, 0, {}, L"Key is restricted", {1, 2, 0}},   {1, 1, {}, L"Key is restricted", {1, 2, 0}},
        {1, 2, {}, L"This key is", {1, 0, 0}},         {1, 0, {}, L"Place the key in", {1, 3, 0}},
        {1, 0, 1, L"Key is restricted", {1, 3, 2, 0}}, {1, 3, 2, L"This key is", {1, 3, 0, 0}},
    };
    for (const auto& test : cases) {
        set({{Signal::u8StgVOPSConfigPEPS, test.keyless}, {Signal::u8StgPESlotStateIn, test.slot}});
        forgetSent();
        open({L"Restrict a key"});
        hold();
        if (test.slotLater) {
            // The page is still waiting for the key after 20 s, so a late change of the slot
            // counts.
            wait(20s);
            set(Signal::u8StgPESlotStateIn, *test.slotLater);
        }
        EXPECT_THAT(prompt(), testing::Contains(test.firstLine));
        // Long enough for both a result and an unanswered request to run out and return to the
        // list.
        wait(30s);
        EXPECT_TRUE(isListShown());
        EXPECT_EQ(sent(Signal::StgNovixCreateCmd), test.commands);
    }

    forgetSent();
    open({L"Restrict a key"});
    letGoEarly();
    wait(2s);
    open({L"Restrict a key"});
    pressLeftPad(Button::Left);
    // Opening the page sends 1 and leaving it sends 0, whether by a cancelled hold or by Left.
    // That is why the second pair appears without Ok being pressed.
    EXPECT_THAT(sent(Signal::StgNovixCreateCmd), ElementsAre(1, 0, 1, 0));
}

TEST_F(SettingsActions, ARefusedNeutralTowIsExplainedUntilTheVehicleChangesItsMind) {
    startAt({L"Settings", L"Vehicle", L"Neutral tow"});
    hold();
    // The vehicle does not respond here, so the page waits in vain and then explains itself.
    wait(10s);
    EXPECT_THAT(sent(Signal::StgNeutralTowCmd), ElementsAre(0));
    EXPECT_THAT(prompt(), testing::Contains(L"Not engaged"));
    set(Signal::u8StgNeutralTowDisabledStatus, 1);
    // Either status, disabled or modify, closes the page while it is open; the second is tried
    // below on a fresh page.
    EXPECT_TRUE(isListShown());

    open({L"Neutral tow"});
    set(Signal::u8StgNeutralTowModifyStatus, 1);
    EXPECT_TRUE(isListShown());
}

TEST_F(SettingsActions, OnceNeutralTowIsEngagedItsPageStaysShut) {
    vehicle.respond(true);
    startAt({L"Settings", L"Vehicle", L"Neutral tow"});
    hold();
    wait(1s);
    EXPECT_TRUE(isWarningShown());
    wait(10s);
    open({L"Neutral tow"});
    EXPECT_TRUE(isListShown());
    // The one command is from the first hold. The second attempt to open the page stayed in the
    // list.
    EXPECT_THAT(sent(Signal::StgNeutralTowCmd), ElementsAre(0));
}

TEST_F(SettingsActions, OilLifeIsResetAndShownAsReported) {
    vehicle.respond(true);
    set(Signal::u8StgOilLifePercent, 12);
    startAt({L"Settings", L"Vehicle", L"Oil life"});
    EXPECT_THAT(message(), ElementsAre(L"Remaining", L"12 %", L"Hold OK to reset"));
    set(Signal::u8StgOilLifePercentStatus, 1);
    EXPECT_EQ(message().at(1), L"-- %");
    set(Signal::u8StgOilLifePercentStatus, 2);
    // Status 1 keeps the lines and replaces the number by dashes, while status 2 removes the
    // reading altogether. The reset remains on offer in both.
    EXPECT_THAT(message(), ElementsAre(L"Hold OK to reset"));

    hold();
    // With the vehicle answering, the reading hidden at status 2 is back, at 100 %.
    EXPECT_THAT(message(), ElementsAre(L"Remaining", L"100 %", L"Reset complete"));
    wait(2s);
    EXPECT_TRUE(isListShown());
    EXPECT_THAT(sent(Signal::StgResetOilLifeCmd), ElementsAre(0));
}

TEST_F(SettingsActions, CalibrationEndsWithTheVehiclesAnswerOrWithoutOne) {
    startAtCalibration();
    const Texts question = prompt();
    hold();
    // No answer comes, and after 3.5 s the page takes the calibration as complete.
    wait(3500ms);
    EXPECT_THAT(prompt(), ElementsAre(L"Calibration", L"complete"));
    wait(2s);
    EXPECT_EQ(prompt(), question);

    vehicle.respond(true);
    hold();
    // Far shorter than the wait without an answer, so it is the vehicle's reply that ends the
    // calibration here.
    wait(600ms);
    EXPECT_THAT(prompt(), ElementsAre(L"Calibration", L"complete"));
    wait(2s);

    vehicle.respond(false);
    hold();
    set(Signal::u8StgTpmsResetStatus, 1);
    EXPECT_THAT(prompt(), ElementsAre(L"Calibration", L"failed"));
    wait(2s);
    // A failure leads back to the list, whereas success returns to the question.
    EXPECT_TRUE(isListShown());
    // Three attempts, each sending 1 to start and 0 at its end, whatever the outcome.
    EXPECT_THAT(sent(Signal::StgTpmsResetCmd), ElementsAre(1, 0, 1, 0, 1, 0));
}

TEST_F(SettingsActions, TheTimerOfACancelledHoldDoesNotCompleteTheNext) {
    startAtCalibration();
    const Texts question = prompt();
    letGoEarly();
    pressLeftPad(Button::Left);
    set(Signal::u8LHButtonOk, 1);
    // Ok is held down by its signal, so the checks can run in the middle of the hold. A timer left
    // from the cancelled hold would run out in this second and send the command too soon.
    wait(1s);
    EXPECT_EQ(prompt(), question);
    EXPECT_THAT(sent(Signal::StgTpmsResetCmd), IsEmpty());
    wait(1s);
    EXPECT_THAT(sent(Signal::StgTpmsResetCmd), ElementsAre(1));
}

TEST_F(SettingsActions, AWarningWaitsUntilTheActionIsOver) {
    startAt({L"Settings", L"Vehicle", L"Oil life"});
    set(Signal::u8LHButtonOk, 1);
    set(Signal::u8BrakeFluidLow, 1);
    wait(1500ms);
    set(Signal::u8LHButtonOk, 0);
    // The hold was broken off after 1.5 s, but its cancelled message still counts as part of the
    // action and keeps the warning back.
    EXPECT_FALSE(isWarningShown());
    wait(2s);
    EXPECT_TRUE(isWarningShown());
}

} // namespace

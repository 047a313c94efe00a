// Who has the left-hand area: a page, a warning, the intro or the vehicle-off popup. No test sends
// a frame that the story does not need, since almost any frame makes the cluster look again.
#include "tests/support/cluster_test.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Sets claims on the left-hand area against each other and checks which one shows and which one
// gets the buttons. popup() reads the warning lines as one string, whether a warning or the
// vehicle-off popup fills them. Many tests end in expectTripComputerHasTheButtons(), which proves
// by a real press that the page has control again. That press leaves Trip B up, so the check fits
// once, at the end.
class Takeover : public ClusterTest {
protected:
    // A warning that holds in every ignition position.
    void setWarning(bool on) { set(Signal::u8PerimeterAlarmWrn, on); }

    // Its lines run together; empty while there is none.
    static std::wstring popup() {
        std::wstring text;
        for (const std::string line : {"1", "2", "3", "4"}) {
            text += shownText("lhs_wrn_line_" + line + "_text");
        }
        return text;
    }

    // Leaves out the first letter, so the word matches with a capital or without.
    static bool isWarningUp() { return popup().find(L"larm") != std::wstring::npos; }

    void expectTripComputerHasTheButtons() {
        EXPECT_EQ(popup(), L"");
        EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
        pressLeftPad(Button::Down);
        EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip B");
    }
};

TEST_F(Takeover, AWarningKeepsTheButtonsFromThePageUntilItIsGone) {
    start();
    setWarning(true);
    // Down would turn to Trip B and Left would leave the page. Trip A at the end of the test shows
    // that the warning kept both from it.
    pressLeftPad({Button::Down, Button::Left});
    EXPECT_TRUE(isWarningUp());

    // The press that acknowledges it is not the start of a reset hold.
    forgetSent();
    pressLeftPad(Button::Ok, 3s);
    EXPECT_THAT(sent(Signal::TripAResetCmd), IsEmpty());
    expectTripComputerHasTheButtons();
}

TEST_F(Takeover, AWarningWaitsForAResetHoldAndNoLonger) {
    start();
    set(Signal::u8LHButtonOk, 1);
    setWarning(true);
    // The reset hold came first and keeps the area; letting go of Ok brings the warning up without
    // another warning frame.
    EXPECT_FALSE(isWarningUp());
    set(Signal::u8LHButtonOk, 0);
    EXPECT_TRUE(isWarningUp());
}

TEST_F(Takeover, AWarningAppearsAsSoonAsABlockingScreenEnds) {
    start();
    set(Signal::u8AbnormalVoltage, 1);
    setWarning(true);
    set(Signal::u8AbnormalVoltage, 0);
    EXPECT_TRUE(isWarningUp());

    setWarning(false);
    set(Signal::u8SelfTestStatus, 1);
    setWarning(true);
    EXPECT_FALSE(isWarningUp());
    // Nothing is sent during this wait: the self-test has to end by itself and bring up the
    // warning that came meanwhile.
    wait(3s);
    EXPECT_TRUE(isWarningUp());
}

TEST_F(Takeover, SwitchingOffIntoAWarningEndsAResetHold) {
    start();
    forgetSent();
    set(Signal::u8LHButtonOk, 1);
    // Both changes go in one call, so the warning arrives along with switching off. Here it must
    // not wait for the hold, as it does while the ignition stays on.
    EXPECT_TRUE(vehicle.set({{Signal::u8PerimeterAlarmWrn, 1}, {Signal::u8IgnPosition, 0}}));
    set(Signal::u8LHButtonOk, 0);
    wait(3s);
    EXPECT_TRUE(isWarningUp());
    EXPECT_THAT(sent(Signal::TripAResetCmd), IsEmpty());
}

TEST_F(Takeover, ThePageComesBackAfterARestartThatEndsAWarning) {
    set(Signal::u8TransNotInParkWrn, 1);
    start();
    set(Signal::u8IgnPosition, 0);
    EXPECT_THAT(popup(), HasSubstr(L"Park"));
    // The test leaves the warning signal at 1, so it is the restart that has to end the warning.
    setIgnition(true, WelcomeState::DrivingAfterRestart);
    expectTripComputerHasTheButtons();
}

TEST_F(Takeover, AWarningThatWentDuringTheIntroGivesWayAfterIt) {
    setIgnition(false, WelcomeState::Entry);
    setWarning(true);
    vehicle.respond(true);
    start();
    EXPECT_TRUE(isWarningUp());

    setIgnition(true, WelcomeState::Intro);
    // The warning goes while the intro runs, so the page must not find it still in place
    // afterwards.
    setWarning(false);
    wait(3s);
    expectTripComputerHasTheButtons();
}

TEST_F(Takeover, AVehicleThatCanRollSaysSoUntilItIsStarted) {
    setIgnition(false, WelcomeState::Entry);
    vehicle.respond(true);
    start();
    EXPECT_EQ(popup(), L"");
    set(Signal::u8StgNeutralTowEnabledStatus, 1);
    EXPECT_THAT(popup(), HasSubstr(L"can roll"));

    // A warning borrows the area.
    setWarning(true);
    EXPECT_TRUE(isWarningUp());
    setWarning(false);
    EXPECT_THAT(popup(), HasSubstr(L"can roll"));

    setIgnition(true, WelcomeState::Intro);
    wait(3s);
    expectTripComputerHasTheButtons();
}

TEST_F(Takeover, TheVehicleOffPopupNeedsTheWelcomeFeature) {
    set(Signal::u8ParkLockControlEnabledStatus, 1);
    setIgnition(false, WelcomeState::Entry);
    start();
    EXPECT_THAT(popup(), HasSubstr(L"can roll"));
    // The popup goes with the welcome state, although the park lock signal is still set.
    setIgnition(false, WelcomeState::WelcomeExpired);
    EXPECT_EQ(popup(), L"");

    set(Signal::u8WelcomeConfig, 0);
    setIgnition(false, WelcomeState::Entry);
    // Same signal and same state as when the popup showed above; the missing welcome feature alone
    // keeps it away.
    EXPECT_EQ(popup(), L"");
}

} // namespace

// The fixture of the whole-process tests: the process on the simulated board, and a vehicle that is
// reached only over the wire. A test changes what it needs of the vehicle and then calls start():
//
//     TEST_F(ClusterTest, ShowsTheSecondTrip) {
//         set(Signal::u32TripBDistance, 42);
//         start();
//         pressLeftPad(Button::Down);
//         EXPECT_EQ(shownText("trip_dist_val_text"), L"4.2");
//     }
//
// Link with hmi_main and cluster_design. shown.h reads the design and pictures.h the panel;
// sim::capturePanel writes a picture to look at.
#pragma once

#include "hmi_logic/core/welcome_state.h"
#include "sim/panel/png_file.h"
#include "sim/vehicle/vehicle.h"
#include "tests/support/contact_sheet.h"
#include "tests/support/pictures.h"
#include "tests/support/shown.h"

#include <gmock/gmock.h>

class ClusterTest : public testing::Test {
protected:
    using Button = sim::Button;
    using Buttons = std::initializer_list<Button>;

    // Long enough for a frame to arrive and for any slide or fade that it starts to end.
    static constexpr auto kSettlingTime = 500ms;

    // The vehicle is fully equipped and standing with the ignition on and the intro behind it. It
    // has no warning, remembers the trip computer and the infotainment summary, and does not
    // respond.
    ClusterTest();
    void TearDown() override;

    // Starts the process and brings the cluster up. Until then the vehicle's state is only stored.
    void start();
    // The first half of that, for tests of the start-up itself.
    void startProcess();

    // Each of these lets the display settle afterwards.
    void set(Signal signal, u32 value) { set({{signal, value}}); }
    void set(sim::Vehicle::Values values);
    void set(Signal signal, std::string_view text);
    void setIgnition(bool on, WelcomeState welcome);
    void pressLeftPad(Button button, platform::Duration held = 100ms);
    void pressRightPad(Button button, platform::Duration held = 100ms);
    void pressLeftPad(Buttons buttons);
    void pressRightPad(Buttons buttons);

    void wait(platform::Duration duration);

    // The values that a signal had in the cluster's frames since forgetSent(), oldest first.
    std::vector<u32> sent(Signal signal) const { return vehicle.received(signal); }
    void forgetSent() { vehicle.clearReceived(); }

    sim::Vehicle vehicle;

private:
    void settle(bool acknowledged);

    bool mStarted = false;
    ContactSheet mSheet;
};

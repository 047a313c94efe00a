/*
 * Plays key presses into the simulated vehicle and checks that they switch the ignition and move
 * through the trip pages.
 */
#include "sim/vehicle/keyboard.h"
#include "tests/support/cluster_test.h"

namespace {

using testing::Contains;
using testing::Not;

class Keyboard : public ClusterTest {
protected:
    // Holds the key briefly and then waits for the display to settle.
    void type(std::string_view key) {
        sim::handleKey(vehicle, key, true);
        wait(100ms);
        sim::handleKey(vehicle, key, false);
        wait(4s);
    }
};

TEST_F(Keyboard, SwitchesTheIgnitionAndWorksTheMenu) {
    vehicle.store(Signal::u8IgnPosition, 0);
    vehicle.store(Signal::u8WelcomeDataState, 0);
    startProcess();

    // The first time there has been no boot, and the vehicle does not respond.
    for (int cycle = 0; cycle < 2; ++cycle) {
        type("I");
        EXPECT_THAT(shownTexts(), Contains(L"Trip A"));
        type("S");
        EXPECT_THAT(shownTexts(), Contains(L"Trip B"));
        // Goes back to Trip A, because the page outlasts the ignition cycle and the next round
        // expects it first.
        type("W");
        type("I");
        EXPECT_THAT(shownTexts(), Not(Contains(L"Trip A")));
        vehicle.respond(true);
    }
}

} // namespace

// The cluster's face as the real view player shows it.
#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/cluster/gauges.h"
#include "display/hmi_view/cluster/gear_indicator.h"
#include "display/hmi_view/cluster/startup.h"
#include "display/hmi_view/cluster/telltales.h"
#include "display/hmi_view/screens/fuel_view.h"
#include "sim/board/file_root.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using enum GearLetterState;

// Each test ends with a check that the display controller was never given a faulty list, which a
// correct picture alone would not prove.
class Face : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(sim::displayController().faultyLists(), 0U); }

    // Builds a board root that differs from the current one only by its skin. The links are made
    // before setBoardRoot(), while boardRoot() still names the folder that holds the real fonts
    // and images. Call it before start(), so that the view player starts with the new root.
    void installSkin() {
        for (const std::string folder : {"/fonts", "/images"}) {
            std::filesystem::create_directory_symlink(sim::boardRoot() + folder,
                                                      mRoot.path() + folder);
        }
        // The skin file is empty; the test relies on its presence and its name.
        mRoot.write("skins/halvern.txt", "");
        sim::setBoardRoot(mRoot.path());
    }

    // Leaves the cluster concealed, with the values of a car on the road.
    static void start() {
        HmiGfxInit();
        HmiViewSpeedometerSet(962);
        HmiViewTachometerSet(465);
        HmiViewRedlineSet(Redline::Petrol);
        HmiViewFuelGaugeSet({.value = 480, .pointer = GaugePointer::Shown});
        HmiViewEngineTempSet({.value = 342, .pointer = GaugePointer::Shown});
        HmiViewDteSet({.distance = 412});
        HmiViewGearSet({.letters = {Dim, Dim, Dim, Lit, Dim}, .shown = true});
        HmiViewOatSet({.text = {L" 18"}, .units = OatUnits::Celsius});
        HmiViewCompassSet(L"NE");
        HmiViewOdometerSet({.value = {L" 4816.4"}, .prefix = {L"0"}, .units = {L"km"}});
        // The odometer has its text but stays hidden until showReadOuts(), so that a test can
        // first expect a black panel.
        HmiViewOdometerShow(false);
        HmiGfxDisplayOn();
        platform::sleepFor(500ms);
    }

    static void reveal(bool animated) {
        HmiViewStartupSet({.step = StartupStep::Reveal, .animated = animated});
    }

    static void showReadOuts() {
        HmiViewOdometerShow(true);
        HmiViewFuelDteShow(true);
        HmiViewInfotainmentConfigSet({InfotainmentMode::Navigation, true, true, true});
    }

    static sim::Picture after(std::chrono::milliseconds time) {
        platform::sleepFor(time);
        return panelPicture();
    }

    // Compares one pixel of the scale with its first sample, 40 times at 8 ms, and so watches for
    // at least 320 ms. The tick has to be on show at the call, because the first sample is the
    // reference.
    static void expectTheScaleToStay() {
        constexpr sim::PixelPosition kTopTick{215, 25};
        const u32 tick = panelPicture().at(kTopTick.x, kTopTick.y);
        for (int sample = 0; sample < 40; ++sample) {
            EXPECT_EQ(after(8ms).at(kTopTick.x, kTopTick.y), tick) << sample;
        }
    }

private:
    TemporaryFolder mRoot;
};

// The times add up from the reveal: the welcome picture is taken after 1000 ms, and the watch on
// the scale begins after another 800 ms, so it covers at least the span from 1800 to 2120 ms.
TEST_F(Face, TheWelcomeAnimationLeadsFromBlackToTheClusterAndBack) {
    const sim::Picture black(sim::kPanelWidth, sim::kPanelHeight);
    start();
    EXPECT_TRUE(samePicture(panelPicture(), black));

    reveal(true);
    EXPECT_TRUE(matchesReference(after(1000ms), "face/welcome"));

    // The gauges take over from the animation without a frame in which the scale is missing.
    platform::sleepFor(800ms);
    expectTheScaleToStay();

    showReadOuts();
    // Fields that are not named are off, so these two calls light three lamps, and the empty
    // settings further down put them out again.
    HmiViewClusterConfigSet({.highBeam = true, .sideMarker = true});
    HmiViewTelltaleConfigSet({.leftTurn = true});
    EXPECT_TRUE(matchesReference(after(500ms), "face/driving"));

    HmiViewOdometerShow(false);
    HmiViewClusterConfigSet({});
    HmiViewTelltaleConfigSet({});
    // The range and infotainment read-outs are still switched on here, so the black panel at the
    // end shows that concealing covers them as well.
    HmiViewStartupSet({.step = StartupStep::Conceal, .animated = true});
    expectTheScaleToStay();
    // The wait follows the 320 ms of the watch above, which leaves the animation more than 3300 ms
    // to end in black.
    EXPECT_TRUE(samePicture(after(3000ms), black));
}

// Lights as much as possible at once, with long texts and large values, so that overlapping or
// clipped parts show up in a single picture.
TEST_F(Face, EverythingLitAtOnceInTheSkinsColours) {
    installSkin();
    start();
    reveal(false);
    showReadOuts();
    // The values go by position: nine lamps, the kind of park brake lamp, then a number. A field
    // inserted into the struct would shift their meaning without a compile error wherever the
    // types still fit.
    HmiViewTelltaleConfigSet(
        {true, true, true, true, true, true, true, true, true, ParkBrakeTelltale::Standard, 1});
    HmiViewClusterConfigSet({true, true, true, true, true, true, true, true});
    HmiViewSpeedometerSet(60'000);
    HmiViewTachometerSet(0);
    HmiViewRedlineSet(Redline::Diesel);
    HmiViewSecondaryScaleSet(SecondaryScale::OnMetricCluster);
    HmiViewFuelGaugeSet({kFuelFullScale, GaugeScale::Numbers, GaugePointer::Shown});
    HmiViewEngineTempSet({640, GaugeScale::Numbers, GaugePointer::Shown});
    HmiViewDteSet({.distance = 1040, .units = DteUnits::LocalMiles});
    HmiViewGearSet({.letters = {Dim, Dim, Dim, Dim, Lit}, .digit = 4, .shown = true});
    HmiViewDriveModeSet(
        {.graphic = 3, .textStatus = 1, .comfort = {L"Comfort"}, .sport = {L"Sport"}});
    HmiViewOatSet({.text = {L"- 28"}, .units = OatUnits::Fahrenheit});
    // The unit is in Cyrillic, so the font has to supply letters beyond the Latin ones.
    HmiViewOdometerSet({.value = {L"    1.1"}, .prefix = {L"0000"}, .units = {L"мил"}});
    EXPECT_TRUE(matchesReference(after(600ms), "face/everything_lit"));
}

TEST_F(Face, BlockingScreensHideAllElseAndLeaveItAsItWas) {
    start();
    reveal(false);
    showReadOuts();
    // The reference is this run's own picture, taken once the reveal has settled, and not a stored
    // file.
    const sim::Picture cluster = after(600ms);

    HmiViewNoConfigSet(true);
    EXPECT_TRUE(matchesReference(after(100ms), "face/no_configuration"));
    // Both blocking screens are on at this point, and the one for the voltage has to win.
    HmiViewAbnormalVoltageSet(true);
    EXPECT_TRUE(matchesReference(after(100ms), "face/abnormal_voltage"));

    HmiViewAbnormalVoltageSet(false);
    HmiViewNoConfigSet(false);
    // Every pixel must be back although no value is sent again, so the blocking screens may only
    // hide the cluster and not change its state.
    EXPECT_TRUE(samePicture(after(600ms), cluster));
}

} // namespace

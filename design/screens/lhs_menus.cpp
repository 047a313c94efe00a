// The frame of the left-hand menu, and which page lies on which card.
#include "design/screens/lhs_pages.h"
#include "design/screens/screens.h"

namespace design {
namespace {

constexpr Point kUpArrow{lhs::kMiddle, 78};
constexpr Point kDownArrow{lhs::kMiddle, 324};
constexpr Point kBackHint{lhs::kContent.x - 12, layout::kTachometerCentre.y};
constexpr int kProgressHeight = 8;

// Pages fade as they slide, so a short way is enough. It must stay inside the dial's numerals.
constexpr Point kForwardTravel{-40, 0};
constexpr Point kDownTravel{0, -28};
constexpr Box kSlideWindow = lhs::kContent.inset(-8, 0);

void pages(Deck content) {
    using enum tLhsContentDeck;
    mainMenuPage(content.card(MainMenu));
    tripPage(content.card(Trip));
    fuelEconomyPage(content.card(FuelEconomy));
    fuelHistoryPage(content.card(FuelHistory));
    averageSpeedPage(content.card(AverageSpeed));
    sharedLinesPage(content.card(SharedLines));
    settingsListPage(content.card(SettingsList));
    settingsMessagePage(content.card(SettingsMessage));
    clockSettingPage(content.card(ClockSetting));
    speedOffsetPage(content.card(SpeedOffset));
    driverMonitoringPage(content.card(DriverMonitoring));
    awdTorquePage(content.card(AwdTorque));
    trafficSignsPage(content.card(TrafficSigns));
    rearSeatBeltsPage(content.card(RearSeatBelts));
    tyrePressurePage(content.card(TyrePressure));
}

// The way in is marked on the selected row, after its text in either reading order.
void enterHint(Group group) {
    const Deck cursor = group.offsetDeck("lhs_cursor");
    for (int number = 1; number <= lhs::kList.rows; ++number) {
        const Box row = lhs::kList.row(number);
        chevron(mirrored(cursor.card(number), mirroredSuffixShift(row)), rowSuffix(row),
                Heading::Right, theme::kText);
    }
}

void bottomLine(Deck bottom) {
    centredText(bottom.card(LhsBottom::Text), "lhs_bottom_text", field("LhsBottom"),
                lhs::kBottomLine, theme::kTextSecondary);
    progressBar(bottom.card(LhsBottom::Progress), "lhs_progress_width", kLhsProgressFull,
                centredAt(lhs::kBottomLine, kLhsProgressFull, kProgressHeight));
}

} // namespace

void lhsMenus(Group area) {
    // The opened dial is all the background that the frame needs.
    area.declare("lhs_bkgnd_deck");
    const Group frame = area.toggle("lhs_menus_deck");

    headline(frame.crossFade("lhs_hdl_opacity").deck("lhs_hdl_deck").card(LhsHeadline::Text),
             "lhs_hdl_text", field("LhsHeadline"), lhs::kHeadline);
    bottomLine(frame.crossFade("lhs_bottom_opacity").deck("lhs_bottom_deck"));
    arrow(frame.toggle("lhs_up_arrow_deck"), kUpArrow, Heading::Up);
    arrow(frame.toggle("lhs_down_arrow_deck"), kDownArrow, Heading::Down);
    chevron(frame.deck("lhs_btn_deck").card(LhsButtons::Back), kBackHint, Heading::Left,
            theme::kTextDisabled);

    const Group sliding = frame.clip(kSlideWindow)
                              .slide("lhs_content_slide_horizontal", kForwardTravel)
                              .slide("lhs_content_slide_vertical", kDownTravel);
    pages(sliding.deck("lhs_content_deck"));
    enterHint(sliding.deck("lhs_btn_deck").card(LhsButtons::Enter));
}

} // namespace design

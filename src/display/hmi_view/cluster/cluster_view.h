// The root of the view tree: every part of the display that fades as a whole. As with every view,
// the logic task shows and hides them, and the player's thread updates their alpha.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/view_animation/hm_gfx_view.h"
#include "display/hmi_view/view_animation/hm_layer_view.h"

namespace view {

inline constexpr u64 kLayerFadeMs = 1000;
inline constexpr u64 kLayerReturnMs = 100;
inline constexpr u64 kPanelFadeMs = 200;

// Two views share each of the three gauge layers, so that one can go out while the other is
// scheduled to come in: `idle` holds the layer while the cluster is concealed.
struct GaugeLayer {
    GaugeLayer(cHm_BaseView* parent, u32 layer)
        : idle(parent, layer, {.inMs = kLayerReturnMs, .outMs = kLayerFadeMs, .visible = true}),
          revealed(parent, layer, {.inMs = kLayerFadeMs, .outMs = kLayerFadeMs}) {}

    cHm_GfxLayerView idle;
    cHm_GfxLayerView revealed;
};

// The infotainment area as a tab or as a tray, with the mode that it shows.
struct InfotainmentPanel {
    InfotainmentPanel(cHm_BaseView* parent, const wchar_t* name, InfotainmentDeck card,
                      const Fades& fades, const Fades& entertainmentFades)
        : panel(parent, name, fades), deck(&panel, L"infotainment_deck", card),
          entertainment(&modes, kModeName, InfotainmentModeCard::Entertainment,
                        entertainmentFades) {}

    static constexpr const wchar_t* kModeName = L"infotainment_active_mode";

    cHm_GfxView panel;
    cHm_GfxStateView deck;
    cHm_SelectView modes{&deck, kVisible};
    cHm_GfxStateView entertainment;
    cHm_GfxStateView navigation{&modes, kModeName, InfotainmentModeCard::Navigation};
    cHm_GfxStateView phone{&modes, kModeName, InfotainmentModeCard::Phone};
};

// The info, fuel level, coolant, brake hazard and battery telltales have no signal and stay dark.
struct Telltales {
    explicit Telltales(cHm_BaseView* parent) : group(parent, kVisible) {}

    cHm_ClassicView group;
    cHm_GfxView abs{&group, L"abs_telltale_opacity"};
    cHm_GfxView rearFog{&group, L"rear_fog_telltale_opacity"};
    cHm_GfxView brake{&group, L"parking_brake_telltale_opacity"};
    cHm_GfxView sideMarker{&group, L"marker_telltale_opacity"};
    cHm_GfxView lowTyrePressure{&group, L"low_tire_pressure_telltale_opacity"};
    cHm_GfxView electricParkBrake{&group, L"electric_park_brake_telltale_opacity"};
    cHm_GfxView leftTurn{&group, L"left_turn_telltale_opacity"};
    cHm_GfxView info{&group, L"info_telltale_opacity"};
    cHm_GfxView highBeam{&group, L"highbeam_telltale_opacity"};
    cHm_GfxView lowBeamFault{&group, L"lowbeam_telltale_opacity"};
    cHm_GfxView waitToStart{&group, L"glowplug_telltale_opacity"};
    cHm_GfxView towHaul{&group, L"towhaul_telltale_opacity"};
    cHm_GfxView fuelLevel{&group, L"fuel_level_telltale_opacity"};
    cHm_GfxView frontFog{&group, L"front_fog_telltale_opacity"};
    cHm_GfxView malfunction{&group, L"engine_temp_telltale_opacity"};
    cHm_GfxView coolant{&group, L"coolant_temp_telltale_opacity"};
    cHm_GfxView brakeHazard{&group, L"brake_hazard_telltale_opacity"};
    cHm_GfxView battery{&group, L"battery_telltale_opacity"};
    cHm_GfxView airbag{&group, L"airbag_telltale_opacity"};
    cHm_GfxView stabilityControl{&group, L"gripfast_telltale_opacity"};
    cHm_GfxView stabilityControlOff{&group, L"gripfast_off_telltale_opacity"};
    cHm_GfxView seatBelt{&group, L"seat_belt_telltale_opacity"};
    cHm_GfxView rightTurn{&group, L"right_turn_telltale_opacity"};
};

} // namespace view

// Members stand in the order in which the tree is walked.
class cHm_ClusterView : public cHm_ClassicView {
public:
    cHm_ClusterView() : cHm_ClassicView(nullptr, view::kVisible) {}

    void bindNames() { bind(); }

    cHm_GfxView lhsWarnings{this, L"lhs_wrn_opacity", view::kVisible};
    cHm_GfxLayerView backgroundLayer{
        this,
        kBackgroundLayer,
        {.inMs = view::kLayerFadeMs, .outMs = view::kLayerFadeMs, .visible = true}};
    view::GaugeLayer gaugeLayers[3]{
        {this, kTachometerLayer}, {this, kInfotainmentLayer}, {this, kSpeedometerLayer}};

    cHm_SelectView infotainment{this};
    view::InfotainmentPanel tab{&infotainment,
                                L"infotainment_tab_opacity",
                                InfotainmentDeck::Tab,
                                {.inMs = view::kPanelFadeMs},
                                view::kVisible};
    view::InfotainmentPanel tray{&infotainment,
                                 L"infotainment_tray_opacity",
                                 InfotainmentDeck::Tray,
                                 {.inMs = view::kPanelFadeMs, .outMs = view::kPanelFadeMs},
                                 {}};
    cHm_ClassicView noInfotainment{&infotainment, view::kVisible};

    cHm_GfxLayerView telltaleLayer{this, kTelltaleLayer, view::kVisible};
    view::Telltales telltales{&telltaleLayer};
    cHm_GfxView odometer{&telltaleLayer, L"odometer_opacity", view::kVisible};
    cHm_GfxView compass{&telltaleLayer, L"compass_opacity"};
    cHm_GfxView outsideTemperature{&telltaleLayer, L"oat_opacity"};

    // The backdrop fades in behind open pages. A second view on the same name clears it at
    // start-up.
    cHm_GfxToggleView background{this, L"background_visible"};
    cHm_GfxView backdrop{&background,
                         L"background_animation_opacity",
                         {.inMs = view::kPanelFadeMs, .outMs = view::kPanelFadeMs}};
    cHm_GfxView backdropReset{&background, L"background_animation_opacity"};

    cHm_GfxView infotainmentPopup{this, L"inf_pop_opacity"};
    cHm_GfxView tachometer{this, L"tachometer_gauge_opacity", view::kVisible};
    cHm_GfxView temperatureGauge{this, L"temp_gauge_opacity"};
    cHm_GfxView lhsMenus{this, L"lhs_menus_opacity"};
    cHm_GfxView lhsPopup{this, L"lhs_popup_opacity"};
    cHm_GfxToggleView redline{this, L"redline_visibility"};
    cHm_GfxView speedometer{this, L"speedometer_gauge_opacity", view::kVisible};
    cHm_GfxView fuelGauge{this, L"fuel_gauge_opacity"};
    cHm_GfxView distanceToEmpty{this, L"fuel_dte_opacity"};
    cHm_GfxView driverAssist{this, L"das_rhs_layout_opacity"};
};

extern cHm_ClusterView Cluster_RV2;

// For the start-up sequence. Both return the milliseconds until the cluster's parts have changed.
u64 HmiViewClusterReveal(u64 delayMs, bool animated);
u64 HmiViewClusterConceal(u64 delayMs, bool animated);

// Each state that can hold the left-hand area has a list of rules, and on a re-evaluation the first
// one that matches fires. The same dozen rules recur in the lists with small changes, so they are
// named once and varied where they are used.
#include "hmi_logic/core/system/left_area_rules.h"

#include <span>

#include "display/hmi_view/cluster/startup.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/warnings/warning_state.h"

namespace system_chart {
namespace {

using enum SystemEvent;

using Facts = u32;
// Each fact is one bit, so a rule can hold several in one value: ignition on with a warning is 1 +
// 16 = 17.
constexpr Facts kIgnitionOn = 1 << 0;
constexpr Facts kNeutralTow = 1 << 1;
constexpr Facts kTestRequested = 1 << 2;
constexpr Facts kHoldActive = 1 << 3;
constexpr Facts kWarning = 1 << 4; // pending and not acknowledged
constexpr Facts kNewWarning = 1 << 5;
constexpr Facts kAckableWarning = 1 << 6;

struct FactTest {
    Facts fact;
    bool (*holds)();
};

// The scans over all warnings come last, so that most rules fail before they are needed.
constexpr FactTest kFactTests[] = {
    {kIgnitionOn, isIgnitionOn},
    {kNeutralTow, [] { return u8StgNeutralTowEnabledStatus != 0; }},
    {kTestRequested, hmi_etm_velk_model_is_requested},
    {kHoldActive, HmiIsLhsHoldActive},
    {kWarning, wrn_AnyPendingUnacked},
    {kNewWarning, wrn_AnyNewPending},
    {kAckableWarning, wrn_AnyAckablePending},
};

// The second value asks for animation, which HmiRequestStartupSequence() may still turn down.
constexpr tStartupRequest kConceal{StartupStep::Conceal, false};
constexpr tStartupRequest kConcealAnimated{StartupStep::Conceal, true};
constexpr tStartupRequest kReveal{StartupStep::Reveal, false};
constexpr tStartupRequest kRevealAnimated{StartupStep::Reveal, true};

// A rule matches when the welcome state is in its set, every fact in needs holds and none in
// unless does. Facts named in neither are not looked at.
struct Rule {
    WelcomeStates welcome{};
    Facts needs = 0;
    Facts unless = 0;

    // What it does, in this order.
    SystemEvent first = None;
    SystemEvent event = None;
    std::optional<LeftMode> mode{};
    std::optional<tStartupRequest> startup{};
    SystemEvent last = None;

    template <typename Field, typename Value>
    constexpr Rule with(Field Rule::*field, Value value) const {
        // The change is made to a copy, so a named rule stays the same for the other lists that
        // use it. The cast lets a plain mode or nullopt be stored in an optional field.
        Rule varied = *this;
        varied.*field = static_cast<Field>(value);
        return varied;
    }

    // This replaces the set of welcome states, while onlyWith() and notWith() add to the facts
    // already there.
    constexpr Rule in(WelcomeStates states) const { return with(&Rule::welcome, states); }
    constexpr Rule onlyWith(Facts facts) const { return with(&Rule::needs, needs | facts); }
    constexpr Rule notWith(Facts facts) const { return with(&Rule::unless, unless | facts); }
    // Takes the facts out of both sides, so they no longer matter. A warning rule that needs 17
    // (ignition and warning) is left with 1 by ignoring(kWarning), and onlyWith(kNewWarning) then
    // makes it 33.
    constexpr Rule ignoring(Facts facts) const {
        return with(&Rule::needs, needs & ~facts).with(&Rule::unless, unless & ~facts);
    }
    constexpr Rule after(SystemEvent before) const { return with(&Rule::first, before); }
    // This takes the place of the rule's own event, so it suits rules that have none, such as
    // kShowMenus.
    constexpr Rule reopeningThePage() const { return with(&Rule::event, RestoreLeftPage); }
    constexpr Rule thenRestoringInfotainment() const {
        return with(&Rule::last, RestoreInfotainmentScreen);
    }
    constexpr Rule withoutStartup() const { return with(&Rule::startup, std::nullopt); }
};

// With the ignition off
constexpr Rule kSleep{.welcome = kAsleep,
                      .unless = kIgnitionOn | kWarning,
                      .mode = LeftMode::ClusterOnly,
                      .startup = kConceal};
constexpr Rule kWelcome{.welcome = kWelcoming,
                        .unless = kIgnitionOn | kWarning,
                        .mode = LeftMode::VehicleOffPopup,
                        .startup = kConceal};
constexpr Rule kFarewell{.welcome = kLeaving,
                         .unless = kIgnitionOn | kWarning | kNeutralTow,
                         .mode = LeftMode::Blank,
                         .startup = kConcealAnimated};
// Neutral tow splits the farewell in two: exactly one of this rule and kFarewell can match, and
// this one conceals the cluster without animation. Lists that need a farewell carry both.
constexpr Rule kFarewellInTow{.welcome = kLeaving,
                              .needs = kNeutralTow,
                              .unless = kIgnitionOn | kWarning,
                              .mode = LeftMode::Blank,
                              .startup = kConceal};
// It names no mode, so the current one stays in place under the warning and can be shown again
// afterwards.
constexpr Rule kWarnParked{.welcome = kAnyWelcomeState,
                           .needs = kWarning,
                           .unless = kIgnitionOn,
                           .event = WarningTakeoverIgnitionOff,
                           .startup = kConceal};

// With the ignition on
constexpr Rule kPlayIntro{.welcome = {WelcomeState::Intro},
                          .needs = kIgnitionOn,
                          .event = IntroTakesArea,
                          .startup = kRevealAnimated};
// Used from the vehicle-off popup, where the intro's takeover happens without the animation. The
// other modes answer a remote start with kRemoteStart, which leads to that popup first.
constexpr Rule kSkipIntro{.welcome = {WelcomeState::RemoteStarted},
                          .needs = kIgnitionOn,
                          .event = IntroTakesArea,
                          .startup = kReveal};
constexpr Rule kRemoteStart{.welcome = {WelcomeState::RemoteStarted},
                            .needs = kIgnitionOn,
                            .mode = LeftMode::VehicleOffPopup,
                            .startup = kReveal};
constexpr Rule kShowMenus{.welcome = kDriving,
                          .needs = kIgnitionOn,
                          .unless = kWarning | kTestRequested,
                          .mode = LeftMode::Menus,
                          .startup = kReveal};
constexpr Rule kShowTestPages{.welcome = kDriving,
                              .needs = kIgnitionOn | kTestRequested,
                              .unless = kWarning,
                              .mode = LeftMode::EngineeringTest,
                              .startup = kReveal};
constexpr Rule kWarnDriving{.welcome = kDriving,
                            .needs = kIgnitionOn | kWarning,
                            .event = WarningTakeoverIgnitionOn,
                            .startup = kReveal};

// There is no sleep rule here, since this is already the mode that sleep leads to.
constexpr Rule kClusterOnlyRules[] = {
    kWarnParked,    kPlayIntro,     kRemoteStart, kWelcome,     kFarewell,
    kFarewellInTow, kShowTestPages, kShowMenus,   kWarnDriving,
};

// While a hold is active, a warning with the ignition on and the test pages both have to wait. A
// warning with the ignition off does not.
constexpr Rule kMenuRules[] = {
    kSleep,
    kWarnDriving.notWith(kHoldActive),
    kFarewell,
    kFarewellInTow,
    kShowTestPages.notWith(kHoldActive).withoutStartup(),
    kWarnParked,
};

// While the test pages are requested, only a new warning interrupts them.
constexpr Rule kEngineeringTestRules[] = {
    kSleep,
    kShowMenus,
    kFarewell,
    kFarewellInTow,
    kWarnDriving.ignoring(kWarning).onlyWith(kNewWarning),
    kWarnDriving.notWith(kTestRequested),
    kWarnParked,
};

// Blank is where the farewell ends, so its rules are absent. Sleep waits until the farewell is
// over, and the welcome is taken up only from two of its states.
constexpr Rule kBlankRules[] = {
    kSleep.in(kFarewellOver),
    kShowMenus,
    kWarnParked,
    kWelcome.in({WelcomeState::Entry, WelcomeState::Seated}),
    kPlayIntro,
    kRemoteStart,
    kShowTestPages,
    kWarnDriving,
};

// No rule leads straight to the menus. With the ignition on the way goes through the intro, and
// kAfterIntroRules then picks the menus, the test pages or a warning.
constexpr Rule kVehicleOffPopupRules[] = {
    kSleep.in(kWelcomeOver),
    kPlayIntro,
    kSkipIntro,
    kWarnParked,
};

// Concealing the cluster wiped any page that was open, so the ways back to the menus open it anew.
constexpr Rule kIgnitionOffTakeoverRules[] = {
    kSleep.in(kDormant).ignoring(kIgnitionOn).after(WarningTakeoverEnded),
    kPlayIntro.after(RestoreLeftPage),
    kRemoteStart.thenRestoringInfotainment(),
    kWelcome.ignoring(kIgnitionOn).after(WarningTakeoverEnded),
    kFarewell.ignoring(kIgnitionOn).after(WarningTakeoverEnded),
    kFarewellInTow.after(WarningTakeoverEnded),
    kShowTestPages.after(WarningTakeoverEnded),
    kShowMenus.after(WarningTakeoverEnded).reopeningThePage().thenRestoringInfotainment(),
    kWarnDriving.after(RestoreLeftPage).thenRestoringInfotainment(),
};

// A warning that cannot be acknowledged does not keep the test pages away.
constexpr Rule kIgnitionOnTakeoverRules[] = {
    kSleep.after(WarningTakeoverEnded),
    kShowTestPages.ignoring(kWarning)
        .notWith(kAckableWarning | kNewWarning)
        .after(WarningTakeoverEnded)
        .withoutStartup(),
    kFarewell.after(WarningTakeoverEnded),
    kFarewellInTow.after(WarningTakeoverEnded),
    kShowMenus.after(WarningTakeoverEnded),
    kWarnParked,
};

// Every rule first releases the area, which disarms the intro and shows the content again, and
// only then does its own work. If none matches, the intro stays armed and the next re-evaluation
// tries again.
constexpr Rule kAfterIntroRules[] = {
    kWarnDriving.after(IntroReleasedArea),
    kFarewell.after(IntroReleasedArea),
    kFarewellInTow.after(IntroReleasedArea),
    kShowMenus.after(IntroReleasedArea),
    kShowTestPages.after(IntroReleasedArea),
    kWarnParked.after(IntroReleasedArea),
    kSleep.in(kWelcomeOver).after(IntroReleasedArea),
};

// Only a vehicle with the welcome feature animates, and its farewell only if the pointers retract.
void HmiRequestStartupSequence(tStartupRequest request) {
    // With the welcome feature present but no pointer retraction, an animated reveal stays
    // animated and an animated conceal becomes a plain one.
    request.animated = request.animated && u8WelcomeConfig != 0 &&
                       (request.step == StartupStep::Reveal || u8PointerRetraction != 0);
    HmiViewStartupSet(request);
}

bool matches(const Rule& rule) {
    if (!rule.welcome.contains(state.welcome)) {
        return false;
    }
    for (const FactTest& test : kFactTests) {
        const bool needed = (rule.needs & test.fact) != 0;
        // A fact is tested only if the rule names it, and the first mismatch ends the search. With
        // the ignition off, kShowMenus fails on the first test and the warnings are never scanned.
        if ((needed || (rule.unless & test.fact) != 0) && test.holds() != needed) {
            return false;
        }
    }
    return true;
}

void broadcastIfAny(SystemEvent event) {
    if (event != None) {
        broadcast(event);
    }
}

// The order matters: the old holder gives up the area first, then the new event or mode takes it,
// and the infotainment screen is restored last, after the startup request.
void fire(const Rule& rule) {
    broadcastIfAny(rule.first);
    broadcastIfAny(rule.event);
    if (rule.mode) {
        // The request has to be in place before the broadcast, because leftArea() reads it when it
        // handles SwitchLeftMode.
        state.leftModeRequest = *rule.mode;
        broadcast(SwitchLeftMode);
    }
    if (rule.startup) {
        HmiRequestStartupSequence(*rule.startup);
    }
    broadcastIfAny(rule.last);
}

void decide(std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        if (matches(rule)) {
            fire(rule);
            // Firing changes the very state that the rules are matched against, so no further rule
            // may be tried in the same pass. If none matches, everything stays as it is.
            return;
        }
    }
}

} // namespace

void decideLeftMode() {
    switch (state.leftMode) {
    case LeftMode::ClusterOnly: decide(kClusterOnlyRules); break;
    case LeftMode::VehicleOffPopup: decide(kVehicleOffPopupRules); break;
    case LeftMode::EngineeringTest: decide(kEngineeringTestRules); break;
    case LeftMode::Blank: decide(kBlankRules); break;
    case LeftMode::Menus:
        // Under a takeover the menus are left to the takeover lists, which also know how to end
        // it.
        if (state.takeover == Takeover::None) {
            decide(kMenuRules);
        }
        break;
    }
}

// Call it only during a takeover, since anything other than IgnitionOn is treated as the
// ignition-off kind.
void decideTakeover() {
    if (state.takeover == Takeover::IgnitionOn) {
        decide(kIgnitionOnTakeoverRules);
        return;
    }
    // An armed intro goes first. Once it has released the area, introSequence() asks for another
    // re-evaluation if this takeover is still waiting with the ignition on.
    if (!state.introArmed) {
        decide(kIgnitionOffTakeoverRules);
    }
    applyOdometerRule();
}

void decideAfterIntro() { decide(kAfterIntroRules); }

// This is the fact behind kHoldActive. A pending reset in either trip model, or the settings
// chart's state, is enough to make the menu rules hold back.
bool HmiIsLhsHoldActive() {
    return hmi_economy_model_is_reset_pending() || hmi_classic_model_is_reset_pending() ||
           hmi_settings_model_is_state_a();
}

} // namespace system_chart

/*
 * Copies the signals of the infotainment, route guidance and list browser frames into globals and
 * passes the news to the system, phone, navigation and entertainment charts. Events tied to the
 * result of store() need a changed value, whereas those behind initialStateComplete() alone go out
 * with every frame, changed or not. A string type is stored ahead of the text it belongs to,
 * because it selects the decoding.
 */
#include "hmi_logic/core/frames/infotainment_frames.h"

#include <algorithm>

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/frames/text_signal.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

namespace {

// The left icons are numbered on from the three right ones.
constexpr u8 kLeftIconOffset = 3;
// The entry count may be one higher than the array's size, so an index into the array must be
// bounded by the array itself and not by the count.
constexpr u8 kMostListEntries = u8InfotainListBrowserStrings.size() + 1;

// Fills one entry from the signals that lie index places after those of the first entry. The
// list's string type must already be stored, as it decides how the text is decoded.
void readListEntry(sbus::FrameBytes frame, std::size_t index, InfotainListEntry& entry) {
    readText(frame, sbus::signalAfter(Signal::strInfotainListBrowserEntry1, index),
             codingOf(u8InfotainListBrowserListStringType), entry.text);
    const u8 left =
        readByte(frame, sbus::signalAfter(Signal::u8InfotainListBrowserFirstStatus1, index));
    // Zero stays zero and takes no offset, while a raw 1 becomes 4 and a raw 2 becomes 5.
    entry.leftIcon = left != 0 ? static_cast<u8>(left + kLeftIconOffset) : left;
    entry.rightIcon =
        readByte(frame, sbus::signalAfter(Signal::u8InfotainListBrowserSecondStatus1, index));
}

} // namespace

void HmiRxInfotainConfig(sbus::FrameBytes frame) {
    if (store(frame, {GLOBAL(u8VOPSConfigNavigation), GLOBAL(u8VOPSConfigEntertainment),
                      GLOBAL(u8VOPSConfigPhone)})) {
        hmi_system_model_event(SystemEvent::InfotainmentConfigChanged);
    }
    // A change among these sources raises no system event. The entertainment chart is told below,
    // once they are stored.
    store(frame, {GLOBAL(u8VOPSConfigAMFM), GLOBAL(u8VOPSConfigSdars), GLOBAL(u8VOPSConfigDAB),
                  GLOBAL(u8VOPSConfigCD)});
    if (initialStateComplete()) {
        hmi_ent_model_event(EntertainmentEvent::DataReceived);
    }
}

void HmiRxInfotainLastScreen(sbus::FrameBytes frame) {
    store(frame,
          {GLOBAL(u8InfotainLastActiveScreenStatus), GLOBAL(u8InfotainLastMainMenuPageStatus),
           GLOBAL(u8InfotainLastEntertainmentPageStatus), GLOBAL(u8InfotainLastNavPageStatus),
           GLOBAL(u8InfotainLastPhonePageStatus)});
    if (initialStateComplete()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void HmiRxInfotain(sbus::FrameBytes frame) {
    if (store(frame, GLOBAL(u8InfotainCommLost))) {
        hmi_phone_model_event(PhoneEvent::LinkChanged);
    }
    // The new value itself is the event, so a frame that repeats the value is not passed on.
    if (store(frame, GLOBAL(u8AwaitLumo))) {
        hmi_phone_model_await_event(u8AwaitLumo);
    }
    store(frame, GLOBAL(u8LumoUnavailable));
    if (initialStateComplete()) {
        hmi_nav_model_event(NavigationEvent::DataReceived);
        hmi_ent_model_event(EntertainmentEvent::DataReceived);
    }
}

void HmiRxNav(sbus::FrameBytes frame) {
    store(frame,
          {GLOBAL(u8NavStreetNameStringType), GLOBAL(u8NavGPSCompass), GLOBAL(u8NavWaypoints),
           GLOBAL(u8NavBase), GLOBAL(u8NavFault), GLOBAL(u8NavBargraph), GLOBAL(u8NavDistanceUnits),
           GLOBAL(u8NavTurnIcon), GLOBAL(u32NavDistance), GLOBAL(u8NavBargraphSteps)});
    readText(frame, Signal::strNavStreetNameText, codingOf(u8NavStreetNameStringType),
             strNavStreetNameText);
    // Stored apart from the other signals so that only a new route raises RouteChanged.
    if (store(frame, GLOBAL(u8NavRoute))) {
        hmi_system_model_event(SystemEvent::RouteChanged);
    }
    if (initialStateComplete()) {
        hmi_nav_model_event(NavigationEvent::DataReceived);
    }
}

void HmiRxNavReached(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8NavReachedFlagIcon), GLOBAL(u8NavReachedNameStringType)});
    readText(frame, Signal::strNavDestinationNameText, codingOf(u8NavReachedNameStringType),
             strNavDestinationNameText);
    if (initialStateComplete()) {
        // Set before the event so that the chart finds it. A frame that arrives during the initial
        // state leaves the flag alone, though its icon and name are stored.
        bNavReached = true;
        hmi_nav_model_event(NavigationEvent::DataReceived);
    }
}

void HmiRxListBrowser(sbus::FrameBytes frame) {
    store(frame,
          {GLOBAL(u8InfotainListBrowserListType), GLOBAL(u8InfotainListBrowserListStringType),
           GLOBAL(u8InfotainListBrowserListEntries)});
    // Limits the count after the raw value was stored, so a count above the limit differs from the
    // global again at the next frame. The result of that store() is not used.
    u8InfotainListBrowserListEntries = std::min(u8InfotainListBrowserListEntries, kMostListEntries);
    readText(frame, Signal::strInfotainListBrowserHeadingString,
             codingOf(u8InfotainListBrowserListStringType), strInfotainListBrowserHeadingString);
    // Every entry is read whatever the count says, so nothing from a former, longer list stays
    // behind.
    for (std::size_t index = 0; index < u8InfotainListBrowserStrings.size(); ++index) {
        readListEntry(frame, index, u8InfotainListBrowserStrings[index]);
    }
    // A page that waits for another list still needs its timeout.
    const InfotainListType type{u8InfotainListBrowserListType};
    if (type == awaitedInfotainList) {
        HmiTimeoutStop(HmiTimeoutId::ListRequest);
    }
    if (initialStateComplete()) {
        hmi_phone_model_list_event(type);
        hmi_ent_model_list_event(type);
    }
}

// The page of each audio source, and which of them the vehicle's state calls for. Logic task only.
#pragma once

#include "display/hmi_view/wide_text.h"
#include "platform/types.h"

// From `Autostore` on they are the values of u8EntertainmentBase, in order.
enum class EntPage : u8 {
    None,
    LinkLost,
    AudioOff,
    Menu,
    Autostore,
    NoStations,
    TunerSeeking,
    HdAm,
    Am,
    HdFm,
    Fm,
    SatelliteSeeking,
    SatelliteAcquiring,
    SatelliteNoSignal,
    Satellite,
    DabNoSignal,
    DabSeeking,
    Dab,
    CdLoading,
    CdMissing,
    CdFile,
    CdTrack,
    MediaUnusable,
    LineIn,
    PhoneAudio,
    VoiceControl,
    MediaSource,
    MediaTrack,
};

// The values of the entertainment page memory.
inline constexpr u8 kEntSourceRemembered = 0;
inline constexpr u8 kEntMenuRemembered = 1;

// The list entry chosen last, which is the one meant if the unit then says that it is unusable.
inline Line strLumoInvalidSourceName{};

EntPage EntSourceId();

namespace infotainment {

struct SourcePage {
    EntPage id;
    bool followsData = true; // its texts come from the vehicle
    bool tunes = false;      // Up and Down change the station
    bool opensMenu = true;
    void (*show)();
};

// None for the menu and for EntPage::None.
const SourcePage* sourcePage(EntPage id);

} // namespace infotainment

/*
 * Unpacks the audio source frames into globals and texts, then lets the entertainment chart know.
 * Each data handler stores the numbers and string types first, decodes the texts with those types,
 * and calls announceData last, so the chart never hears of a half-read frame. The completion of a
 * command takes a separate path with its own event.
 */
#include "hmi_logic/core/frames/entertainment_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/frames/text_signal.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"

namespace {

// The frequencies are sent as their distance from the bottom of the band.
constexpr u32 kFmBandStart = 760;
// With these offsets a received FM value of 115 is kept as 875 and an AM value of 378 as 531; a
// received 0 gives the start of the band.
constexpr u32 kAmBandStart = 153;

// Before the initial state is complete the data is stored silently.
void announceData() {
    if (initialStateComplete()) {
        hmi_ent_model_event(EntertainmentEvent::DataReceived);
    }
}

} // namespace

void HmiRxEntertain(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8AudioStatus), GLOBAL(u8EntertainmentBase), GLOBAL(u8RadioBand),
                  GLOBAL(u8RadioHDStatus), GLOBAL(u8CDUnableToReadStatus), GLOBAL(u8CDNoDiscStatus),
                  GLOBAL(u8AnnouncementType)});
    announceData();
}

void HmiRxEntertainRadio(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8FMFrequencyStatus), GLOBAL(u8AMFrequencyStatus)});
    // Written directly instead of through store, because the global holds the sum and not the
    // number sent. It is set even when the status says otherwise, so readers need
    // u8FMFrequencyStatus as well.
    u16FMFrequency =
        static_cast<u16>(nw_sil_read_signal(frame, Signal::u16FMFrequency) + kFmBandStart);
    u16AMFrequency =
        static_cast<u16>(nw_sil_read_signal(frame, Signal::u16AMFrequency) + kAmBandStart);
    readText(frame, Signal::strRadioProgramStationNameText, TextCoding::Latin1,
             strRadioProgramStationNameText);
    announceData();
}

void HmiRxEntertainHdRadio(sbus::FrameBytes frame) {
    // The string types must be stored before the texts are read: codingOf takes them from the
    // globals, and in the other order a text would be decoded with the type of the previous frame.
    // The handlers below depend on the same order.
    store(frame, {GLOBAL(u8HDRadioSongTitleStringType), GLOBAL(u8HDRadioArtistNameStringType),
                  GLOBAL(u8HDRadioTextInhibit)});
    readText(frame, Signal::strHDRadioShortStationNameString, TextCoding::Latin1,
             strHDRadioShortStationNameString);
    readText(frame, Signal::strHDRadioSongTitleString, codingOf(u8HDRadioSongTitleStringType),
             strHDRadioSongTitleString);
    readText(frame, Signal::strHDRadioArtistNameString, codingOf(u8HDRadioArtistNameStringType),
             strHDRadioArtistNameString);
    announceData();
}

void HmiRxEntertainSdars(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8SDARSSongTitleStringType), GLOBAL(u8SDARSArtistNameStringType),
                  GLOBAL(u8SDARSChannelNumberStatus), GLOBAL(u8SDARSChannelNumber)});
    // The type of the channel name is needed only for this decoding, so it stays local, unlike the
    // song and artist types.
    const u8 channelNameType = readByte(frame, Signal::u8SDARSChannelNameStringType);
    readText(frame, Signal::strSDARSChannelNameString, codingOf(channelNameType),
             strSDARSChannelNameString);
    readText(frame, Signal::strSDARSSongTitleString, codingOf(u8SDARSSongTitleStringType),
             strSDARSSongTitleString);
    readText(frame, Signal::strSDARSArtistNameString, codingOf(u8SDARSArtistNameStringType),
             strSDARSArtistNameString);
    announceData();
}

void HmiRxEntertainDab(sbus::FrameBytes frame) {
    store(frame, GLOBAL(u8DABLongRadioStationNameStringType));
    readText(frame, Signal::strDABLongRadioStationNameString,
             codingOf(u8DABLongRadioStationNameStringType), strDABLongRadioStationNameString);
    announceData();
}

void HmiRxEntertainCd(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8CDTrackNameStringType), GLOBAL(u8CDArtistNameStringType),
                  GLOBAL(u8CDFileNameStringType), GLOBAL(u8CDFolderNameStringType),
                  GLOBAL(u8CDTrackNumberStatus), GLOBAL(u16CDTrackNumber),
                  GLOBAL(u8CDTrackTotalStatus), GLOBAL(u16CDTrackTotal)});
    // Each of the four texts has its own type, so one frame can mix codings.
    readText(frame, Signal::strCDTrackNameString, codingOf(u8CDTrackNameStringType),
             strCDTrackNameString);
    readText(frame, Signal::strCDArtistNameString, codingOf(u8CDArtistNameStringType),
             strCDArtistNameString);
    readText(frame, Signal::strCDFileNameString, codingOf(u8CDFileNameStringType),
             strCDFileNameString);
    readText(frame, Signal::strCDFolderNameString, codingOf(u8CDFolderNameStringType),
             strCDFolderNameString);
    announceData();
}

void HmiRxEntertainLumo(sbus::FrameBytes frame) {
    store(frame,
          {GLOBAL(u8LumoStringType), GLOBAL(u8LumoTrackNumberStatus), GLOBAL(u16LumoTrackNumber),
           GLOBAL(u8LumoTrackTotalStatus), GLOBAL(u16LumoTrackTotal)});
    // One string type serves all three texts of this source.
    readText(frame, Signal::strLumoMetaData1String, codingOf(u8LumoStringType),
             strLumoMetaData1String);
    readText(frame, Signal::strLumoMetaData2String, codingOf(u8LumoStringType),
             strLumoMetaData2String);
    readText(frame, Signal::strLumoSourceNameString, codingOf(u8LumoStringType),
             strLumoSourceNameString);
    announceData();
}

void HmiRxEntCmdComplete(sbus::FrameBytes frame) {
    // The result is stored before the event, so the chart can read it while handling
    // CommandComplete. The event does not depend on the value received, and a completion that
    // arrives before the initial state is complete is stored without one.
    store(frame, GLOBAL(u8EntCmdComplete));
    if (initialStateComplete()) {
        hmi_ent_model_event(EntertainmentEvent::CommandComplete);
    }
}

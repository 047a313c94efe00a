/*
 * Chooses which entertainment page the vehicle's state calls for and holds what the source pages
 * show. EntSourceId turns the signals and the page memory into an EntPage; sourcePage looks that
 * id up in a table and gives its drawing function and the flags that say how the page behaves. A
 * drawing function reads the signal globals afresh, fills a page structure and hands it to the
 * view, so nothing is kept here between calls.
 */
#include "hmi_logic/features/infotainment/entertainment_pages.h"

#include <algorithm>

#include "display/hmi_view/screens/entertainment_view.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/features/infotainment/page_parts.h"

namespace infotainment {
namespace {

constexpr tInfoPageHeader kLeadsToMenu{.rightArrow = true};
constexpr u8 kNoChannel = 255;

enum class Tuner : u8 { None, Fm, Am, Dab, Satellite };

struct Band {
    Text name = Text::Blank;
    Tuner tuner = Tuner::None;
};

// clang-format off
constexpr Band kBands[] = {
    {Text::BandFm1, Tuner::Fm}, {Text::BandFm2, Tuner::Fm}, {Text::BandFmAuto, Tuner::Fm},
    {Text::SourceFm, Tuner::Fm},
    {Text::BandAm1, Tuner::Am}, {Text::BandAmAuto, Tuner::Am},
    {Text::BandDab1, Tuner::Dab}, {Text::BandDab2, Tuner::Dab}, {Text::BandDab3, Tuner::Dab},
    {Text::BandSatellite1, Tuner::Satellite}, {Text::BandSatellite2, Tuner::Satellite},
    {Text::BandSatellite3, Tuner::Satellite},
};
// clang-format on

constexpr std::array kAnnouncements{Text::AnnouncementTraffic, Text::AnnouncementNews,
                                    Text::AnnouncementEmergency};

// The table is indexed by u8RadioBand, so its order must stay that of the signal's values. It has
// twelve entries: 4 gives AM 1, while 12 and above give a blank name and no tuner.
Band band() { return u8RadioBand < std::size(kBands) ? kBands[u8RadioBand] : Band{}; }

Text EntBandTextId() { return band().name; }

tEntSourcePage pageHeaded(const Line& headline) {
    return {.header = kLeadsToMenu, .headline = headline, .bottom = HmiTextGet(Text::OkToSelect)};
}

tEntSourcePage bandPage(SourceMode mode, SourceIcon icon) {
    tEntSourcePage page = pageHeaded(HmiTextGet(EntBandTextId()));
    page.mode = mode;
    page.icon = icon;
    return page;
}

// Returns whether the tuner has a frequency to show.
bool addFrequency(tEntSourcePage& page, Tuner tuner) {
    // Unless the tuner's status is 1 the page is left untouched, so both source texts stay as the
    // caller had them.
    if (tuner == Tuner::Fm && u8FMFrequencyStatus == 1) {
        formatTenths(page.source1, u16FMFrequency);
        page.source2 = HmiTextGet(Text::UnitMegahertz);
        return true;
    }
    if (tuner == Tuner::Am && u8AMFrequencyStatus == 1) {
        formatText(page.source1, L"%lu", u16AMFrequency);
        page.source2 = HmiTextGet(Text::UnitKilohertz);
        return true;
    }
    return false;
}

void addChannel(tEntSourcePage& page) {
    // The number is padded to three digits: 7 becomes 007.
    formatText(page.source1, L"%03lu", u8SDARSChannelNumber);
    page.source2 = vehicleText(strSDARSChannelNameString);
}

// Also draws the page, so it must come last. An announcement type from 1 to 3 replaces the first
// line, on FM the station name, and changes the mode; 0 or 4 leaves the page as it was built.
void showWithAnnouncement(tEntSourcePage& page) {
    if (u8AnnouncementType >= 1 && u8AnnouncementType <= kAnnouncements.size()) {
        page.lines[0] = HmiTextGet(kAnnouncements[u8AnnouncementType - 1]);
        page.mode = SourceMode::Announcement;
    }
    HmiViewEntSourceShow(page);
}

Line trackOf(u16 number, u16 total) {
    Line line{};
    formatText(line, L"%lu / %lu", number, total);
    return line;
}

// For the two pages that do not open the menu, which is why the header gets no arrow to it.
void showOff(Text message) {
    showMessage(InfotainmentMode::Entertainment, HmiTextGet(Text::MenuEntertainment), message);
}

void showSourceMessage(const Line& headline, Text message) {
    showMessage(InfotainmentMode::Entertainment, headline, message, kLeadsToMenu);
}

void showBandMessage(Text message) { showSourceMessage(HmiTextGet(EntBandTextId()), message); }

void showCdMessage(Text message) { showSourceMessage(HmiTextGet(Text::SourceCd), message); }

tInfoTitlePage titled(Text title) {
    return {.header = kLeadsToMenu, .headline = HmiTextGet(title)};
}

void showTunerSeeking() {
    tEntSourcePage page = bandPage(SourceMode::Tuning, SourceIcon::Tuner);
    // Goes by the band's own tuner, so a DAB or satellite band adds no frequency.
    addFrequency(page, band().tuner);
    page.lines[0] = HmiTextGet(u8RadioHDStatus == 1 ? Text::RadioSeekingHd : Text::RadioSeeking);
    HmiViewEntSourceShow(page);
}

void showHdRadio(Tuner tuner) {
    tEntSourcePage page = bandPage(SourceMode::Playing, SourceIcon::HdRadio);
    // The gap parts the unit from the station name, and is left out when no unit stands before it.
    if (addFrequency(page, tuner)) {
        appendText(page.source2, L"  ");
    }
    if (u8HDRadioTextInhibit == 0) {
        appendText(page.source2, vehicleText(strHDRadioShortStationNameString));
        page.lines[0] = vehicleText(strHDRadioSongTitleString);
        page.lines[1] = vehicleText(strHDRadioArtistNameString);
    } else {
        appendText(page.source2, kAbsentLine);
    }
    HmiViewEntSourceShow(page);
}

void showAm() {
    tEntSourcePage page = bandPage(SourceMode::Playing, SourceIcon::None);
    addFrequency(page, Tuner::Am);
    showWithAnnouncement(page);
}

void showFm() {
    tEntSourcePage page = bandPage(SourceMode::Playing, SourceIcon::None);
    const bool named = !TextView(strRadioProgramStationNameText).empty();
    // addFrequency must stay the first condition: it also fills in the page, and behind `named` it
    // would be skipped for a station without a name.
    if (addFrequency(page, Tuner::Fm) && named && u8RegionConfig == 1) {
        page.icon = SourceIcon::Rds;
    }
    page.lines[0] = vehicleText(strRadioProgramStationNameText);
    showWithAnnouncement(page);
}

bool isSatelliteBand() { return band().tuner == Tuner::Satellite; }

// The band may lag behind the source, and is not named until it is one of the satellite's.
tEntSourcePage satellitePage(SourceMode mode) {
    tEntSourcePage page = bandPage(mode, SourceIcon::Satellite);
    if (!isSatelliteBand()) {
        page.headline = kAbsentLine;
    }
    return page;
}

void showSatelliteSeeking() {
    tEntSourcePage page = satellitePage(SourceMode::Tuning);
    if (isSatelliteBand()) {
        page.source1 = HmiTextGet(Text::RadioSeeking);
    }
    HmiViewEntSourceShow(page);
}

void showSatelliteAcquiring() {
    tEntSourcePage page = satellitePage(SourceMode::Tuning);
    if (isSatelliteBand()) {
        addChannel(page);
        page.lines[0] = HmiTextGet(Text::RadioAcquiring);
    }
    HmiViewEntSourceShow(page);
}

void showSatelliteNoSignal() {
    tEntSourcePage page = satellitePage(SourceMode::Tuning);
    // Unlike on the seeking and acquiring pages, the channel is shown even while the band lags
    // behind; only the message waits for the band.
    addChannel(page);
    if (isSatelliteBand()) {
        page.lines[0] = HmiTextGet(Text::RadioNoSignal);
    }
    // Takes off the prompt that pageHeaded put there.
    page.bottom = {};
    HmiViewEntSourceShow(page);
}

void showSatellite() {
    tEntSourcePage page = satellitePage(SourceMode::Playing);
    addChannel(page);
    // addChannel has already written the number; it is replaced when it stands for no channel or
    // its status is 0, while the channel's name stays.
    if (u8SDARSChannelNumber == kNoChannel || u8SDARSChannelNumberStatus == 0) {
        page.source1 = kAbsentLine;
    }
    page.lines[0] = vehicleText(strSDARSSongTitleString);
    page.lines[1] = vehicleText(strSDARSArtistNameString);
    HmiViewEntSourceShow(page);
}

void showDabSeeking() {
    tEntSourcePage page = bandPage(SourceMode::Tuning, SourceIcon::None);
    page.source1 = vehicleText(strDABLongRadioStationNameString);
    page.lines[0] = HmiTextGet(Text::RadioSeeking);
    HmiViewEntSourceShow(page);
}

void showDab() {
    tEntSourcePage page = bandPage(SourceMode::Playing, SourceIcon::None);
    page.source1 = vehicleText(strDABLongRadioStationNameString);
    showWithAnnouncement(page);
}

// A full stop in the first place does not begin an extension.
TextView withoutExtension(TextView fileName) {
    // `song.live.mp3` becomes `song.live`. Without a full stop rfind gives npos, and substr then
    // returns the whole name.
    const std::size_t stop = fileName.rfind(L'.');
    return stop == 0 ? fileName : TextView(fileName.substr(0, stop));
}

Line firstOf(TextView preferred, TextView fallback) {
    return vehicleText(preferred.empty() ? fallback : preferred);
}

void showCdFile() {
    tEntSourcePage page = pageHeaded(HmiTextGet(Text::SourceCd));
    // The file's own names stand in for missing tags: the file name without its extension for the
    // title, the folder for the artist. The two fall back independently.
    page.source1 = firstOf(strCDTrackNameString, withoutExtension(strCDFileNameString));
    page.lines[0] = firstOf(strCDArtistNameString, strCDFolderNameString);
    page.lines[1] = trackOf(u16CDTrackNumber, u16CDTrackTotal);
    HmiViewEntSourceShow(page);
}

void showCdTrack() {
    tEntSourcePage page = pageHeaded(HmiTextGet(Text::SourceCd));
    const Line track = trackOf(u16CDTrackNumber, u16CDTrackTotal);
    page.source1 = firstOf(strCDTrackNameString, track);
    // Without a title the track number already fills the main line, so it is not repeated below:
    // track 3 of 12 shows `3 / 12` once.
    if (!TextView(strCDTrackNameString).empty()) {
        page.lines[0] = vehicleText(strCDArtistNameString);
        page.lines[1] = track;
    }
    HmiViewEntSourceShow(page);
}

void showMediaSource() { HmiViewEntSourceShow(pageHeaded(vehicleText(strLumoSourceNameString))); }

void showMediaTrack() {
    tEntSourcePage page = pageHeaded(vehicleText(strLumoSourceNameString));
    page.source1 = vehicleText(strLumoMetaData1String);
    page.lines[0] = vehicleText(strLumoMetaData2String);
    page.lines[1] = trackOf(u16LumoTrackNumber, u16LumoTrackTotal);
    HmiViewEntSourceShow(page);
}

// For pages whose texts change with the vehicle's data, but on which Up and Down do not tune.
constexpr SourcePage live(EntPage id, void (*show)()) { return {.id = id, .show = show}; }

// As `live`, but Up and Down also change the station.
constexpr SourcePage radio(EntPage id, void (*show)()) {
    return {.id = id, .tunes = true, .show = show};
}

// The texts do not come from the vehicle's data, yet the menu can still be opened.
constexpr SourcePage fixed(EntPage id, void (*show)()) {
    return {.id = id, .followsData = false, .show = show};
}

// Neither follows the data nor opens the menu.
constexpr SourcePage silent(EntPage id, void (*show)()) {
    return {.id = id, .followsData = false, .opensMenu = false, .show = show};
}

using enum EntPage;

// Pages are found by id, so the order is free, but an id may stand here only once, since the
// search stops at the first match. A new EntPage needs a row here, or sourcePage returns null for
// it.
constexpr SourcePage kSourcePages[] = {
    silent(LinkLost, [] { showOff(Text::InfotainmentLinkLost); }),
    silent(AudioOff, [] { showOff(Text::AudioOff); }),
    radio(Autostore, [] { showBandMessage(Text::RadioStoring); }),
    radio(NoStations, [] { showBandMessage(Text::RadioNoStations); }),
    radio(TunerSeeking, showTunerSeeking),
    radio(HdAm, [] { showHdRadio(Tuner::Am); }),
    radio(Am, showAm),
    radio(HdFm, [] { showHdRadio(Tuner::Fm); }),
    radio(Fm, showFm),
    radio(SatelliteSeeking, showSatelliteSeeking),
    radio(SatelliteAcquiring, showSatelliteAcquiring),
    radio(SatelliteNoSignal, showSatelliteNoSignal),
    radio(Satellite, showSatellite),
    live(DabNoSignal, [] { showBandMessage(Text::RadioNoReception); }),
    radio(DabSeeking, showDabSeeking),
    radio(Dab, showDab),
    fixed(CdLoading, [] { showCdMessage(Text::CdLoading); }),
    fixed(CdMissing, [] { showCdMessage(Text::CdMissing); }),
    live(CdFile, showCdFile),
    live(CdTrack, showCdTrack),
    live(MediaUnusable, [] { showSourceMessage(strLumoInvalidSourceName, Text::MediaUnusable); }),
    fixed(LineIn, [] { HmiViewInfoTitlePageAltShow(titled(Text::SourceLineIn)); }),
    fixed(PhoneAudio, [] { HmiViewInfoTitlePageAltShow(titled(Text::SourcePhoneAudio)); }),
    fixed(VoiceControl, [] { HmiViewInfoTitlePageShow(titled(Text::SourceVoiceControl)); }),
    live(MediaSource, showMediaSource),
    live(MediaTrack, showMediaTrack),
};

} // namespace

const SourcePage* sourcePage(EntPage id) {
    const SourcePage* page = std::ranges::find(kSourcePages, id, &SourcePage::id);
    return page != std::end(kSourcePages) ? page : nullptr;
}

} // namespace infotainment

EntPage EntSourceId() {
    // The order of the checks is the priority: a lost link hides the audio state, audio off hides
    // the remembered menu, and the menu hides the source.
    if (u8InfotainCommLost == 1) {
        return EntPage::LinkLost;
    }
    if (u8AudioStatus == 0) {
        return EntPage::AudioOff;
    }
    if (GetInfotainLastEntertainmentPage() == kEntMenuRemembered) {
        return EntPage::Menu;
    }
    // Autostore is 4, so a base of 4 gives 8, `Am`, and 23 gives 27, `MediaTrack`, the last page.
    // The sum is taken in 32 bits and checked before the cast; in a byte, a base of 255 would wrap
    // round to 3, `Menu`.
    const u32 id = static_cast<u32>(EntPage::Autostore) + u8EntertainmentBase;
    return id <= static_cast<u32>(EntPage::MediaTrack) ? static_cast<EntPage>(id) : EntPage::None;
}

// The audio system's answers: a few invented stations on each band, a CD and some media sources.
#include "sim/vehicle/infotainment_list.h"
#include "sim/vehicle/responses/responses.h"

#include <memory>

namespace sim {
namespace {

constexpr u32 kEntertainmentListRequest = 2;

// The commands below these choose a band.
enum class Command { Cd = 11, ListEntry = 12, TuneDown = 13, TuneUp = 14 };

// The values of u8EntertainmentBase.
enum class Source {
    Am = 4,
    HdFm = 5,
    Fm = 6,
    Satellite = 10,
    Dab = 13,
    CdTrack = 17,
    Unusable = 18,
    LineIn = 19,
    MediaTrack = 23,
};

struct Band {
    Source source;
    u32 code;
};

// By command.
constexpr Band kBands[] = {
    {Source::Am, 4},  {Source::Am, 5},        {Source::Fm, 0},         {Source::HdFm, 1},
    {Source::Fm, 2},  {Source::Satellite, 9}, {Source::Satellite, 10}, {Source::Satellite, 11},
    {Source::Dab, 6}, {Source::Dab, 7},       {Source::Dab, 8},
};

// Frequencies are sent as their distance from these.
constexpr u32 kFmBandStart = 760;
// No AM station may lie below this, or the unsigned difference would wrap. 603 - 153 gives 450.
constexpr u32 kAmBandStart = 153;

// Every station is on the air in every band.
struct Station {
    u32 fm; // 100 kHz
    u32 am; // kHz
    u32 channel;
    std::string_view callSign;
    std::string_view shortName;
    std::string_view name;
    std::string_view title;
    std::string_view artist;
};

constexpr Station kStations[] = {
    {1017, 810, 12, "CSTR", "COAST FM", "Coast Radio", "Harbour Lights", "The Breakwaters"},
    {1049, 1089, 47, "UPLD", "UPLAND", "Upland Classic", "Nocturne in E flat", "Ilse Marrow"},
    {894, 603, 103, "CTYT", "CITYTALK", "City Talk", "The Morning Desk", "Owen Tarrant"},
};

constexpr ListEntry kMedia[] = {{"USB drive"}, {"Wireless audio"}, {"Memory card"}, {"Line in"}};
// Runs in step with kMedia, entry by entry, so a new medium needs a place in both.
constexpr Source kMediaSources[] = {Source::MediaTrack, Source::MediaTrack, Source::Unusable,
                                    Source::LineIn};
constexpr std::size_t kWirelessEntry = 1; // it takes a while to connect
constexpr Duration kConnectingTime = 2s;

// Shared by the handlers, it keeps the chosen station and the number of the latest connection
// attempt. All else goes straight into the vehicle.
class AudioSystem {
public:
    explicit AudioSystem(Vehicle& vehicle) : mVehicle(vehicle) {}

    void obey(u32 command, u32 argument) {
        // The table's length separates the bands from the other commands: it holds 11, for 0 to
        // 10, and must not grow past Command::Cd.
        if (command < std::size(kBands)) {
            // Zero steps keep the station and post its data again before the band changes.
            tune(0);
            mVehicle.store(Signal::u8RadioBand, kBands[command].code);
            play(kBands[command].source);
            return;
        }
        // Numbers above 14 match no case and do nothing.
        switch (static_cast<Command>(command)) {
        case Command::Cd: playCd(); break;
        // Entries count from 1. An argument of 0 wraps to the largest u32, which chooseMedia turns
        // down.
        case Command::ListEntry: chooseMedia(argument - 1); break;
        // Going back one is going forward by all but one, which keeps the index unsigned: from 0,
        // (0 + 2) % 3 = 2.
        case Command::TuneDown: tune(std::size(kStations) - 1); break;
        case Command::TuneUp: tune(1); break;
        }
    }

    void stopWaiting() {
        // A connection still pending carries an older number and so comes to nothing.
        ++mAttempt;
        mVehicle.post(Signal::u8AwaitLumo, 0);
    }

private:
    void tune(std::size_t steps) {
        mStation = (mStation + steps) % std::size(kStations);
        const Station& station = kStations[mStation];
        mVehicle.store(Signal::strRadioProgramStationNameText, station.shortName);
        mVehicle.store(Signal::strHDRadioShortStationNameString, station.callSign);
        mVehicle.store(Signal::strHDRadioSongTitleString, station.title);
        mVehicle.store(Signal::strHDRadioArtistNameString, station.artist);
        mVehicle.store(Signal::strSDARSChannelNameString, station.name);
        mVehicle.store(Signal::strSDARSSongTitleString, station.title);
        mVehicle.store(Signal::strSDARSArtistNameString, station.artist);
        mVehicle.store(Signal::strDABLongRadioStationNameString, station.name);
        // The station's values for all bands are posted, whichever band plays. For the first
        // station FM is 1017 - 760 = 257 and AM is 810 - 153 = 657.
        mVehicle.post({{Signal::u16FMFrequency, station.fm - kFmBandStart},
                       {Signal::u8FMFrequencyStatus, 1},
                       {Signal::u16AMFrequency, station.am - kAmBandStart},
                       {Signal::u8AMFrequencyStatus, 1},
                       {Signal::u8HDRadioTextInhibit, 0},
                       {Signal::u8SDARSChannelNumber, station.channel},
                       {Signal::u8SDARSChannelNumberStatus, 1}});
        // The DAB name has only been stored so far, so its frame is posted by identifier.
        mVehicle.post(SBUS_ENTERTAIN_DAB_DATA);
    }

    void play(Source source) {
        mVehicle.post(
            {{Signal::u8AudioStatus, 1}, {Signal::u8EntertainmentBase, static_cast<u32>(source)}});
        // Reported last, once the new source is posted.
        mVehicle.post(Signal::u8EntCmdComplete, 1);
    }

    void playCd() {
        mVehicle.store(Signal::strCDTrackNameString, "Long Way North");
        mVehicle.store(Signal::strCDArtistNameString, "Marta Quill");
        mVehicle.post({{Signal::u16CDTrackNumber, 3}, {Signal::u16CDTrackTotal, 12}});
        play(Source::CdTrack);
    }

    void playMedia(std::size_t entry) {
        mVehicle.store(Signal::strLumoSourceNameString, kMedia[entry].text);
        mVehicle.store(Signal::strLumoMetaData1String, "Lanterns at Dusk");
        mVehicle.store(Signal::strLumoMetaData2String, "Fennel & Rye");
        mVehicle.post({{Signal::u16LumoTrackNumber, 27}, {Signal::u16LumoTrackTotal, 214}});
        play(kMediaSources[entry]);
    }

    void chooseMedia(std::size_t entry) {
        if (entry == kWirelessEntry) {
            mVehicle.post(Signal::u8AwaitLumo, 1);
            // The copied number tells whether this attempt is still the latest. If the choice
            // makes it 1 and a cancel makes it 2, the timer that holds 1 does nothing.
            mVehicle.after(kConnectingTime, [this, attempt = ++mAttempt] {
                if (attempt == mAttempt) {
                    playMedia(kWirelessEntry);
                    // Connecting ends the wait just as a cancel does. The attempt's number has
                    // done its work by now.
                    stopWaiting();
                }
            });
        } else if (entry < std::size(kMedia)) {
            playMedia(entry);
        }
    }

    Vehicle& mVehicle;
    std::size_t mStation = 0;
    u32 mAttempt = 0; // one that was cancelled must not connect later
};

} // namespace

void addEntertainmentResponses(Vehicle& vehicle) {
    const auto audio = std::make_shared<AudioSystem>(vehicle);
    // The shared pointer in the handlers keeps the audio system alive, which the timer's bare
    // pointer to it relies on.
    vehicle.answer(SBUS_ENTERTAIN_CMD, [audio](const Frame& command) {
        audio->obey(command.value(Signal::EntertainCmd),
                    command.value(Signal::EntertainCmdArgument));
    });
    vehicle.answer(SBUS_ENTERTAIN_PLEASE_WAIT_CANCEL_CMD,
                   [audio](const Frame& /*command*/) { audio->stopWaiting(); });
    vehicle.answer(SBUS_LIST_REQUEST_CMD, [&vehicle](const Frame& command) {
        // The phone answers the same command for types 0 and 1.
        if (command.value(Signal::ListRequestType) == kEntertainmentListRequest) {
            postList(vehicle, ListType::Entertainment, "", kMedia);
        }
    });
}

} // namespace sim

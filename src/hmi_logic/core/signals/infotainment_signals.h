// What the infotainment unit reports: navigation, phone, entertainment sources and lists. The frame
// handlers write them and the charts read them, all in the logic task.
#pragma once

#include <array>

#include "display/hmi_view/wide_text.h"
#include "platform/types.h"

// Configuration; a function is present when its flag is set
inline u8 u8VOPSConfigNavigation = 0;
inline u8 u8VOPSConfigAMFM = 0;
inline u8 u8VOPSConfigSdars = 0;
inline u8 u8VOPSConfigDAB = 0;
inline u8 u8VOPSConfigCD = 0;
inline u8 u8VOPSConfigEntertainment = 0;
inline u8 u8VOPSConfigPhone = 0;

// The link to the infotainment unit
inline u8 u8InfotainCommLost = 0;
inline u8 u8AwaitLumo = 0;
inline u8 u8LumoUnavailable = 0;

enum class MediaWait : u8 { Ready = 0, Busy = 1, GivenUp = 2 };

inline MediaWait mediaWait() { return MediaWait{u8AwaitLumo}; }

// Route guidance
inline WideText<21> strNavStreetNameText{};
inline u8 u8NavStreetNameStringType = 0;
inline u8 u8NavGPSCompass = 0;
inline u8 u8NavWaypoints = 0;
inline u8 u8NavBase = 0;
inline u8 u8NavRoute = 0;
inline u8 u8NavFault = 0;
inline u8 u8NavBargraph = 0;
inline u8 u8NavDistanceUnits = 0;
inline u8 u8NavTurnIcon = 0;
inline u32 u32NavDistance = 0;
inline u8 u8NavBargraphSteps = 0;

// Destination reached
inline WideText<21> strNavDestinationNameText{};
inline u8 u8NavReachedFlagIcon = 0;
inline u8 u8NavReachedNameStringType = 0;
inline bool bNavReached = false; // the navigation chart clears it

enum class PhoneStatus : u8 {
    Idle = 0,
    NoPhone = 1,
    Ringing = 2,
    SecondCallRinging = 3,
    Dialling = 4,
    InCall = 5,
    CallOnHold = 6,
    TwoCalls = 7,
    OnHandset = 8,
    Conference = 9,
};

// Phone
inline u8 u8PhoneStatus = 0;
inline u8 u8PhoneNetworkStatus = 0;
inline u8 u8PhoneMuteStatus = 0;
inline u8 u8PhoneCallCount = 0;
inline u16 u16CallDuration = 0; // seconds

inline PhoneStatus phoneStatus() { return PhoneStatus{u8PhoneStatus}; }

// Caller identification
inline WideText<18> strCallerIDNameText{};
inline WideText<25> strCallerIDNumberText{};
inline u8 u8CallerIDStringType = 0;
inline u8 u8CallerIDIcon = 0;
inline u8 u8CallerIDValidity = 0;
inline u8 u8PhoneCallSwitchStatus = 0;

// Entertainment
inline u8 u8AudioStatus = 0;
inline u8 u8EntertainmentBase = 0;
inline u8 u8RadioBand = 0;
inline u8 u8RadioHDStatus = 0;
inline u8 u8CDUnableToReadStatus = 0;
inline u8 u8CDNoDiscStatus = 0;
inline u8 u8AnnouncementType = 0;
inline u8 u8EntCmdComplete = 0;

// AM and FM radio
inline WideText<9> strRadioProgramStationNameText{};
inline u8 u8FMFrequencyStatus = 0;
inline u16 u16FMFrequency = 0; // 100 kHz
inline u8 u8AMFrequencyStatus = 0;
inline u16 u16AMFrequency = 0; // kHz

// HD radio
inline WideText<5> strHDRadioShortStationNameString{};
inline WideText<65> strHDRadioSongTitleString{};
inline WideText<65> strHDRadioArtistNameString{};
inline u8 u8HDRadioSongTitleStringType = 0;
inline u8 u8HDRadioArtistNameStringType = 0;
inline u8 u8HDRadioTextInhibit = 0;

// Satellite radio
inline WideText<21> strSDARSChannelNameString{};
inline WideText<37> strSDARSSongTitleString{};
inline WideText<37> strSDARSArtistNameString{};
inline u8 u8SDARSSongTitleStringType = 0;
inline u8 u8SDARSArtistNameStringType = 0;
inline u8 u8SDARSChannelNumberStatus = 0;
inline u8 u8SDARSChannelNumber = 0;

// DAB
inline WideText<17> strDABLongRadioStationNameString{};
inline u8 u8DABLongRadioStationNameStringType = 0;

// CD
inline WideText<20> strCDTrackNameString{};
inline WideText<20> strCDArtistNameString{};
inline WideText<20> strCDFileNameString{};
inline WideText<20> strCDFolderNameString{};
inline u8 u8CDTrackNameStringType = 0;
inline u8 u8CDArtistNameStringType = 0;
inline u8 u8CDFileNameStringType = 0;
inline u8 u8CDFolderNameStringType = 0;
inline u8 u8CDTrackNumberStatus = 0;
inline u16 u16CDTrackNumber = 0;
inline u8 u8CDTrackTotalStatus = 0;
inline u16 u16CDTrackTotal = 0;

// The media system
inline WideText<20> strLumoMetaData1String{};
inline WideText<20> strLumoMetaData2String{};
inline WideText<20> strLumoSourceNameString{};
inline u8 u8LumoStringType = 0;
inline u8 u8LumoTrackNumberStatus = 0;
inline u16 u16LumoTrackNumber = 0;
inline u8 u8LumoTrackTotalStatus = 0;
inline u16 u16LumoTrackTotal = 0;

enum class InfotainListType : u8 { None = 0, Phone = 1, PhoneNumbers = 2, Entertainment = 3 };

using InfotainListText = WideText<27>;

struct InfotainListEntry {
    InfotainListText text{};
    u8 leftIcon = 0;  // 0, or 4 to 6
    u8 rightIcon = 0; // 0 to 3
};

// The list browser. A count one above the entries carried says that the list goes on beyond them.
inline InfotainListText strInfotainListBrowserHeadingString{};
inline std::array<InfotainListEntry, 8> u8InfotainListBrowserStrings{};
inline u8 u8InfotainListBrowserListEntries = 0;
inline u8 u8InfotainListBrowserListType = 0; // an InfotainListType
inline u8 u8InfotainListBrowserListStringType = 0;

// Set by whoever starts the list request's timeout: only a list of this type stops it.
inline InfotainListType awaitedInfotainList = InfotainListType::None;

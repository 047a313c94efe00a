// The ids and lengths of the frames that cross the vehicle link. Any thread may use this.
#pragma once

#include "platform/types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// Bit 15 is set when the cluster sends the frame and bit 14 for a data frame (clear for an action
// frame); the rest is the frame's index in the message table of that direction and kind.
enum SbusFrameId : u16 {
#define FRAME(name, id, length) name = (id),
#define SIGNAL(...)
#include "infrastructure/sbus/catalogue/catalogue.def"
};

// The frame's length in bytes, or 0 when the id names no frame.
u16 nw_sil_frame_length(SbusFrameId id);

namespace sbus {

// The bytes of one frame, in any buffer.
using FrameBytes = std::span<const u8>;

constexpr std::size_t kFrameCount = 199;
constexpr std::size_t kLongestReceivedFrame = 492;
constexpr std::size_t kLongestSentFrame = 54;

constexpr u16 kSentFrameBit = 0x8000;
constexpr u16 kDataFrameBit = 0x4000;
constexpr u16 kTableIndexMask = 0x3FFF;

constexpr bool isSentFrame(SbusFrameId id) { return (id & kSentFrameBit) != 0; }
constexpr bool isDataFrame(SbusFrameId id) { return (id & kDataFrameBit) != 0; }
constexpr u16 tableIndexOf(SbusFrameId id) { return id & kTableIndexMask; }

// Every frame, in id order, and a frame's place in that list.
std::span<const SbusFrameId, kFrameCount> allFrames();
std::optional<std::size_t> frameOrdinal(SbusFrameId id);

// The cluster comes up once the vehicle has sent each of these.
inline constexpr std::array kInitialStateFrames{
    SBUS_POWER_DATA,
    SBUS_ODO_TRIP_DATA,
    SBUS_LH_BUTTON_DATA,
    SBUS_RH_BUTTON_DATA,
    SBUS_FLASHING_TT_DATA,
    SBUS_NON_FREQ_CHANGING_TT_DATA,
    SBUS_GEAR_DATA,
    SBUS_GAUGE_DATA,
    SBUS_HMI_CONFIG_DATA,
    SBUS_WARNING_DATA,
    SBUS_OAT_DATA,
    SBUS_COMPASS_DATA,
    SBUS_FUEL_ECO_MODE_DATA,
    SBUS_LAST_SCREEN_DATA,
    SBUS_GAUGE_XY_OFFSET_DATA,
    SBUS_SETTINGS_DATA,
    SBUS_SETTINGS_CONFIG_DATA,
    SBUS_WELCOME_DATA,
    SBUS_DRIVER_ASSIST_DATA,
    SBUS_INFORMATION_DATA,
    SBUS_INFOTAIN_CONFIG_DATA,
    SBUS_INFOTAIN_LAST_SCREEN_DATA,
    SBUS_INFOTAIN_DATA,
    SBUS_NAV_DATA,
    SBUS_PHONE_STATUS_DATA,
    SBUS_CALL_STATUS_DATA,
    SBUS_ENTERTAIN_DATA,
    SBUS_ENTERTAIN_RADIO_DATA,
    SBUS_ENTERTAIN_HD_RADIO_DATA,
    SBUS_ENTERTAIN_SDARS_DATA,
    SBUS_ENTERTAIN_DAB_DATA,
    SBUS_ENTERTAIN_CD_DATA,
    SBUS_ENTERTAIN_LUMO_DATA,
    SBUS_RBM_DATA,
    SBUS_TSR_DATA,
    SBUS_TPMS_DATA,
};

// The two values of SBUS_INIT_DATA.
constexpr u8 kInitGraphicsReady = 0xAA;
constexpr u8 kInitClusterUp = 0x55;

} // namespace sbus

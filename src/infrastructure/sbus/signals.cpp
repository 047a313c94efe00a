/*
 * Turns the signal catalogue into lookup tables at compile time and uses them to read and write
 * signals in frame buffers. Bits are counted from the end of a frame: bit 0 is the lowest bit of
 * its last byte, and higher bits lie further forward. Numbers go through a bit extent and a 64-bit
 * word, while byte-aligned signals can also be reached as a plain run of bytes. Frame defaults are
 * written with the same number routine.
 */
#include "infrastructure/sbus/signals.h"

#include <algorithm>

using sbus::kSignalCount;

namespace {

constexpr unsigned kBitsPerByte = 8;

// The catalogue row by row; a FRAME row starts a new frame for the SIGNAL rows under it.
struct Row {
    // In a frame's row idOrNumber is the frame id and size its length in bytes; in a signal's row
    // they are the signal number and its width in bits.
    bool startsFrame;
    u16 idOrNumber;
    u16 startBit;
    u16 size;
};

constexpr Row kRows[] = {
#define FRAME(name, id, length) {true, id, 0, length},
#define SIGNAL(name, number, startBit, width) {false, number, startBit, width},
#include "infrastructure/sbus/catalogue/catalogue.def"
};
// kSignalCount is a literal in signals.h, so the build stops here when the catalogue's rows no
// longer match it.
static_assert(std::size(kRows) == sbus::kFrameCount + kSignalCount);

// positions and placeInFrameOrder are indexed by signal number, inFrameOrder by place, and
// firstPlaceOfFrame by the frame's ordinal. placeInFrameOrder is the inverse of inFrameOrder.
struct Catalogue {
    std::array<nw_sil_signal_position_t, kSignalCount> positions;
    std::array<Signal, kSignalCount> inFrameOrder;
    std::array<u16, kSignalCount> placeInFrameOrder;
    std::array<u16, sbus::kFrameCount + 1> firstPlaceOfFrame;
};

// Runs in the compiler, so a signal number outside the arrays fails the build. Places run on
// across frames: if the first two frames have 2 and 3 signals, firstPlaceOfFrame begins 0, 2, 5.
constexpr Catalogue kCatalogue = [] {
    Catalogue catalogue{};
    Row frame{};
    std::size_t frames = 0;
    u16 place = 0;
    for (const Row& row : kRows) {
        if (row.startsFrame) {
            frame = row;
            catalogue.firstPlaceOfFrame[frames++] = place;
            continue;
        }
        catalogue.positions[row.idOrNumber] = {.frame = SbusFrameId{frame.idOrNumber},
                                               .frameLength = frame.size,
                                               .startBit = row.startBit,
                                               .bitLength = row.size};
        catalogue.placeInFrameOrder[row.idOrNumber] = place;
        catalogue.inFrameOrder[place++] = Signal{row.idOrNumber};
    }
    // The extra entry closes the last frame, so that signalsOf can take the next frame's first
    // place as the end for that one too.
    catalogue.firstPlaceOfFrame[frames] = place;
    return catalogue;
}();

// Every signal not listed here starts at 0.
struct Default {
    Signal first;
    u32 value;
    // The run goes on in frame order: a count of 7 sets the first signal and the six after it.
    std::size_t count = 1;
};

constexpr Default kDefaults[] = {
    {Signal::u8StgFPAConfig, 1},
    {Signal::u8EtmPartNumberPrefixChar0, ' ', 7},
    {Signal::u8EtmCoreNumberPrefixChar0, ' ', 7},
    {Signal::u8EtmSwNumberPrefixChar0, ' ', 7},
    {Signal::u16EtmFuelAFEBias, 800},
    {Signal::u8R1D_ICON_status, 1},
    {Signal::u8R1P_ICON_status, 1},
    {Signal::u8R2M_ICON_status, 2},
    {Signal::u8R3M_ICON_status, 2},
    {Signal::u8R1D_ICON_cmd, 1},
    {Signal::u8R1P_ICON_cmd, 1},
    {Signal::u8R2M_ICON_cmd, 2},
    {Signal::u8R3M_ICON_cmd, 2},
    {Signal::EtmAfeBiasCmd, 800},
    {Signal::ListRequestArgument, 1},
    {Signal::DialPhoneSpecificListCmd, 1},
};

// The at most five bytes that hold a number, and where its least significant bit is in the last.
struct BitExtent {
    std::size_t highByte;
    std::size_t lowByte;
    unsigned lowBit;
};

// A 6-bit signal at start bit 12 of an 8-byte frame has its top bit at 17, which gives highByte 5,
// lowByte 6 and lowBit 4. A text is cut to its lowest 32 bits. Such a number can touch five bytes
// when it does not start on a byte boundary, hence the u64 in pack and unpack.
BitExtent nw_sil_bit_extent(const nw_sil_signal_position_t& position) {
    const unsigned topBit =
        position.startBit + std::min(position.bitLength, sbus::kWidestNumber) - 1U;
    const unsigned lastByte = position.frameLength - 1U;
    return {.highByte = lastByte - topBit / kBitsPerByte,
            .lowByte = lastByte - position.startBit / kBitsPerByte,
            .lowBit = position.startBit % kBitsPerByte};
}

u64 nw_sil_unpack_bits(sbus::FrameBytes frame, const BitExtent& extent) {
    u64 bits = 0;
    for (std::size_t byte = extent.highByte; byte <= extent.lowByte; ++byte) {
        bits = bits << kBitsPerByte | frame[byte];
    }
    return bits;
}

void nw_sil_pack_bits(std::span<u8> frame, const BitExtent& extent, u64 bits) {
    // Goes from the last byte to the first, taking the low eight bits each time. Testing before
    // the decrement lets highByte be 0 without the unsigned index wrapping inside the body.
    for (std::size_t byte = extent.lowByte + 1; byte-- > extent.highByte;) {
        frame[byte] = static_cast<u8>(bits);
        bits >>= kBitsPerByte;
    }
}

// One template for read-only and writable buffers. In an 8-byte frame a 24-bit signal at start bit
// 16 is 3 bytes long and begins at 8 - 2 - 3 = 3, so it covers bytes 3 to 5. The result is empty
// when the buffer is too short or the signal is not byte-aligned.
template <typename Byte>
std::span<Byte> bytesOf(std::span<Byte> frame, Signal signal) {
    const nw_sil_signal_position_t& position = sbus::positionOf(signal);
    if (frame.size() < position.frameLength || position.startBit % kBitsPerByte != 0 ||
        position.bitLength % kBitsPerByte != 0) {
        return {};
    }
    const std::size_t size = position.bitLength / kBitsPerByte;
    return frame.subspan(position.frameLength - position.startBit / kBitsPerByte - size, size);
}

} // namespace

// Initialised at compile time, so other static initialisers may already use positionOf.
constinit const std::array<nw_sil_signal_position_t, kSignalCount> nw_sil_signal_position_db =
    kCatalogue.positions;

u32 nw_sil_read_signal(sbus::FrameBytes frame, Signal signal) {
    const nw_sil_signal_position_t& position = sbus::positionOf(signal);
    if (frame.size() < position.frameLength) {
        return 0;
    }
    const BitExtent extent = nw_sil_bit_extent(position);
    return static_cast<u32>(nw_sil_unpack_bits(frame, extent) >> extent.lowBit) &
           sbus::maxValueOf(signal);
}

void nw_sil_write_signal(std::span<u8> frame, Signal signal, u32 value) {
    const nw_sil_signal_position_t& position = sbus::positionOf(signal);
    if (frame.size() < position.frameLength) {
        return;
    }
    const BitExtent extent = nw_sil_bit_extent(position);
    const u64 mask = u64{sbus::maxValueOf(signal)} << extent.lowBit;
    // Signals share bytes, so the bits around this one are read first and written back unchanged.
    // A value too large loses its upper bits: 65 written to a 6-bit signal becomes 1.
    const u64 neighbours = nw_sil_unpack_bits(frame, extent) & ~mask;
    nw_sil_pack_bits(frame, extent, neighbours | (u64{value} << extent.lowBit & mask));
}

bool nw_sil_read_byte_signal(Signal signal, sbus::FrameBytes frame, std::span<u8> out) {
    const sbus::FrameBytes bytes = bytesOf(frame, signal);
    if (bytes.empty() || bytes.size() > out.size()) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

namespace sbus {

u32 maxValueOf(Signal signal) {
    // The shift is done in 64 bits because a width of 32 would overflow a u32; it gives
    // 0xFFFFFFFF.
    return static_cast<u32>((u64{1} << std::min(positionOf(signal).bitLength, kWidestNumber)) - 1);
}

std::span<const Signal> signalsOf(SbusFrameId frame) {
    const auto ordinal = frameOrdinal(frame);
    if (!ordinal) {
        return {};
    }
    const std::size_t first = kCatalogue.firstPlaceOfFrame[*ordinal];
    const std::size_t end = kCatalogue.firstPlaceOfFrame[*ordinal + 1];
    return std::span(kCatalogue.inFrameOrder).subspan(first, end - first);
}

// Steps through the frame order, not the signal numbers. The range is not checked, and too many
// steps lead into the next frame or past the table.
Signal signalAfter(Signal first, std::size_t steps) {
    const std::size_t place = kCatalogue.placeInFrameOrder[static_cast<std::size_t>(first)];
    return kCatalogue.inFrameOrder[place + steps];
}

FrameBytes signalBytes(FrameBytes frame, Signal signal) { return bytesOf(frame, signal); }

std::span<u8> writableSignalBytes(std::span<u8> frame, Signal signal) {
    return bytesOf(frame, signal);
}

void writeFrameDefault(SbusFrameId id, std::span<u8> frame) {
    std::fill(frame.begin(), frame.end(), u8{0});
    for (const Default& run : kDefaults) {
        // Testing the first signal is enough, as a run stays within one frame.
        if (frameOf(run.first) != id) {
            continue;
        }
        for (std::size_t step = 0; step < run.count; ++step) {
            nw_sil_write_signal(frame, signalAfter(run.first, step), run.value);
        }
    }
}

} // namespace sbus

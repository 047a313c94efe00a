/*
 * Writes UTF-8 texts into the fields of a frame and measures them, with iconv doing the
 * conversion. The encoding is not passed in: writeText finds the text's string-type signal and
 * reads it from the same frame. The type must therefore be in the frame before the text is
 * written, or the text written again afterwards.
 */
#include "sim/vehicle/text_signals.h"

#include <algorithm>
#include <iconv.h>
#include <string>
#include <vector>

namespace sim {
namespace {

constexpr const char* kWideEncoding = "UTF-16BE";
constexpr const char* kNarrowEncoding = "ISO-8859-15//TRANSLIT";
constexpr std::size_t kWideUnitSize = 2;

// A run of neighbouring texts and the signal that chooses their encoding.
struct TypedTexts {
    Signal first;
    Signal stringType;
    // The run is followed with sbus::signalAfter, so its signals must be neighbours in that order.
    std::size_t count = 1;
};

constexpr TypedTexts kTypedTexts[] = {
    {Signal::strNavDestinationNameText, Signal::u8NavReachedNameStringType},
    {Signal::strNavStreetNameText, Signal::u8NavStreetNameStringType},
    {Signal::strCallerIDNameText, Signal::u8CallerIDStringType},
    {Signal::strHDRadioSongTitleString, Signal::u8HDRadioSongTitleStringType},
    {Signal::strHDRadioArtistNameString, Signal::u8HDRadioArtistNameStringType},
    {Signal::strSDARSChannelNameString, Signal::u8SDARSChannelNameStringType},
    {Signal::strSDARSSongTitleString, Signal::u8SDARSSongTitleStringType},
    {Signal::strSDARSArtistNameString, Signal::u8SDARSArtistNameStringType},
    {Signal::strDABLongRadioStationNameString, Signal::u8DABLongRadioStationNameStringType},
    {Signal::strCDTrackNameString, Signal::u8CDTrackNameStringType},
    {Signal::strCDArtistNameString, Signal::u8CDArtistNameStringType},
    {Signal::strCDFileNameString, Signal::u8CDFileNameStringType},
    {Signal::strCDFolderNameString, Signal::u8CDFolderNameStringType},
    {Signal::strLumoMetaData1String, Signal::u8LumoStringType, 3},
    {Signal::strInfotainListBrowserEntry1, Signal::u8InfotainListBrowserListStringType, 9},
};

// Converts as much as fits, and returns the bytes written when that was the whole text.
std::optional<std::size_t> convert(std::string_view text, const char* encoding, std::span<u8> out) {
    // iconv wants somewhere to write even when there is nothing to convert.
    if (text.empty()) {
        return 0;
    }
    iconv_t converter = iconv_open(encoding, "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        return std::nullopt;
    }
    // iconv takes a pointer to non-const input, hence the copy.
    std::string source(text);
    char* from = source.data();
    std::size_t unread = source.size();
    char* to = reinterpret_cast<char*>(out.data());
    std::size_t room = out.size();
    // The result is judged by what is left unread, which covers both malformed input and a full
    // field. iconv writes only whole characters, so a cut text does not end in half of one.
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    return unread == 0 ? std::optional(out.size() - room) : std::nullopt;
}

} // namespace

std::optional<Signal> stringTypeOf(Signal text) {
    for (const TypedTexts& run : kTypedTexts) {
        for (std::size_t step = 0; step < run.count; ++step) {
            if (sbus::signalAfter(run.first, step) == text) {
                return run.stringType;
            }
        }
    }
    return std::nullopt;
}

void writeText(std::span<u8> frame, Signal signal, std::string_view text) {
    const auto stringType = stringTypeOf(signal);
    // A text without a string type is narrow.
    const bool wide = stringType && nw_sil_read_signal(frame, *stringType) == 0;
    const std::span<u8> field = sbus::writableSignalBytes(frame, signal);
    // Zeros what an earlier, longer text would leave behind the new one.
    std::ranges::fill(field, u8{0});
    convert(text, wide ? kWideEncoding : kNarrowEncoding, field);
}

std::size_t textCapacity(Signal signal) {
    const std::size_t bytes = sbus::positionOf(signal).bitLength / 8U;
    // Counts two bytes a character even while the type is narrow: 40 bytes give 20.
    return stringTypeOf(signal) ? bytes / kWideUnitSize : bytes;
}

std::optional<std::size_t> textLength(std::string_view text) {
    // UTF-16 needs at most one unit for each UTF-8 byte, so the buffer cannot run out.
    std::vector<u8> units(text.size() * kWideUnitSize);
    const auto bytes = convert(text, kWideEncoding, units);
    return bytes ? std::optional(*bytes / kWideUnitSize) : std::nullopt;
}

} // namespace sim

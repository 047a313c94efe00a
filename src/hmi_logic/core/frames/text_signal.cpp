/*
 * Decodes a signal's bytes character by character into a zero-terminated wide text, treating bytes
 * beyond the signal's end as zeros.
 */
#include "hmi_logic/core/frames/text_signal.h"

#include <algorithm>

namespace {

// The eight places in which ISO 8859-15 differs from the first 256 code points.
wchar_t fromLatin9(u8 byte) {
    switch (byte) {
    case 0xA4: return L'€';
    case 0xA6: return L'Š';
    case 0xA8: return L'š';
    case 0xB4: return L'Ž';
    case 0xB8: return L'ž';
    case 0xBC: return L'Œ';
    case 0xBD: return L'œ';
    case 0xBE: return L'Ÿ';
    default: return byte;
    }
}

wchar_t characterAt(sbus::FrameBytes bytes, std::size_t index, TextCoding coding) {
    if (coding == TextCoding::Utf16) {
        const std::size_t low = 2 * index + 1;
        // The bytes 0x20 0xAC give 0x20AC, the euro sign. An odd byte left at the end has no
        // partner and reads as zero.
        return low < bytes.size() ? static_cast<wchar_t>(bytes[low - 1] << 8 | bytes[low]) : L'\0';
    }
    if (index >= bytes.size()) {
        return L'\0';
    }
    return coding == TextCoding::Latin9 ? fromLatin9(bytes[index]) : wchar_t{bytes[index]};
}

} // namespace

void readText(sbus::FrameBytes frame, Signal signal, TextCoding coding, std::span<wchar_t> out) {
    const sbus::FrameBytes bytes = sbus::signalBytes(frame, signal);
    std::ranges::fill(out, L'\0');
    // Stops one short of the end, so the last element keeps its zero. An empty span is left alone.
    for (std::size_t index = 0; index + 1 < out.size(); ++index) {
        out[index] = characterAt(bytes, index, coding);
        if (out[index] == L'\0') {
            break;
        }
    }
}

/*
 * Cuts a field's text to what may be shown, and builds the padded text that is laid out. A
 * character limit is applied first, then a pixel limit; the parent's frame counts when neither is
 * set. Until gfxTextIoDisplayText copies the pieces into the buffer they are views of the field's
 * own text, which must not change meanwhile. gfxTextIoFormatNumber works the other way and writes
 * a number into the text.
 */
#include "display/engine/text_io/display_text.h"

#include "display/engine/labels.h"
#include "display/engine/utilities.h"

#include <array>
#include <cwctype>
#include <limits>

namespace {

using gfx::Justify;
using gfx::TextField;
using gfx::TextLimits;

std::wstring_view keep(std::wstring_view text, std::size_t count, bool keepEnd) {
    count = std::min(count, text.size());
    return text.substr(keepEnd ? text.size() - count : 0, count);
}

// Drops characters until the rest fits or only one is left. Each candidate is measured as a whole,
// because in a joined script a letter's width depends on its neighbours.
template <typename Predicate>
std::wstring_view shorten(std::wstring_view text, bool keepEnd, Predicate fits) {
    while (text.size() > 1 && !fits(text)) {
        text = keep(text, text.size() - 1, keepEnd);
    }
    return text;
}

// An aligned text will be moved into place, so its size along the line is what counts, and it must
// be smaller than the frame. Otherwise its present position counts and touching edges are allowed.
// In a frame from 0 to 100, a box from 60 to 110 fits if aligned, being 50 wide, but not if it
// stays there.
bool fitsFrame(const gfxRect& box, const gfxRect& frame, const gfxTransform& world, bool aligned) {
    if (aligned) {
        return gfxMatIsQuarterTurn(world) ? box.y1 - box.y0 < frame.y1 - frame.y0
                                          : box.x1 - box.x0 < frame.x1 - frame.x0;
    }
    const bool across = box.x0 >= frame.x0 && box.x1 <= frame.x1;
    return across && (gfxMatIsUpright(world) || (box.y0 >= frame.y0 && box.y1 <= frame.y1));
}

std::wstring_view clipToParent(const TextField& field, std::wstring_view text, Justify justify) {
    const gfxObjectNode& node = field.object.node;
    if (node.parent == kNoIndex || hmi_dobjs[node.parent].kind == gfxObjectKind::Clip) {
        return text;
    }
    const gfxRect frame = hmi_dobjs[node.parent].node.bounds;
    const bool aligned = gfx::movesObject(justify);
    const bool keepEnd = justify == Justify::KeepEnd;

    if (gfxMatIsUpright(node.world)) {
        // Only a fixed-pitch font can be cut by count. In a proportional one a mark that takes no
        // room is a character too, so the count of the narrowest letter is no limit.
        const bool fixed = gfxFontIsFixed(field.font());
        const i32 letter = field.measure(fixed ? L"M" : TextField::kNarrowLetter).width;
        const i32 step = gfxMatApplyVectorRounded(node.world, letter, 0).x;
        const i32 left = aligned ? frame.x0 : node.bounds.x0;
        // The 1 taken off keeps the width below the space, as fitsFrame asks of an aligned text:
        // 100 pixels with a step of 10 give 9 characters, not 10. A step that is not positive
        // gives -1, and the text is left whole. For a proportional font the estimate serves just
        // for that test.
        const i32 estimate = step > 0 ? (frame.x1 - left - 1) / step : -1;
        if (estimate < 0) {
            return text;
        }
        if (fixed) {
            return keep(text, estimate, keepEnd);
        }
    }
    return shorten(text, keepEnd, [&](std::wstring_view candidate) {
        const gfxRect box = gfxTextBounds(field.font(), candidate, node.world);
        return fitsFrame(box, frame, node.world, aligned);
    });
}

std::wstring_view trimmed(std::wstring_view text) {
    while (!text.empty() && std::iswspace(text.front()) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::iswspace(text.back()) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// A text as it is shown: a sign, then padding, then the rest.
struct PaddedText {
    std::wstring_view sign{};
    wchar_t filler = L' ';
    i32 padding = 0;
    std::wstring_view body{};
};

PaddedText zeroFilled(std::wstring_view number, i32 width) {
    // Blanks go first, so that the sign is found at the front. Cutting to the width keeps the
    // padding from going below 0. With a width of 6, "-42" gives the sign, three zeros and "42",
    // shown as "-00042".
    number = keep(trimmed(number), width, false);
    const std::size_t signLength = number.starts_with(L'-') ? 1 : 0;
    return {.sign = number.substr(0, signLength),
            .filler = L'0',
            .padding = width - static_cast<i32>(number.size()),
            .body = number.substr(signLength)};
}

PaddedText padded(const TextField& field, const TextLimits& limits) {
    const std::wstring_view visible = gfxTextIoVisibleText(field, limits);
    // Padding fills up a character count, so it needs such a limit. It is left out when pixels
    // decide the length or when the text has been scrolled.
    if (limits.maxCharCount <= 0 || limits.maxPixelCount > 0 || field.io.scrollStart > 0) {
        return {.body = visible};
    }
    i32 number = 0;
    // The text must parse as a whole number to be filled with zeros; other text falls through to
    // the default case below and is shown without padding.
    if (limits.justify == Justify::ZeroFill &&
        gfxParseWideIntChecked(field.string.text.c_str(), number)) {
        return zeroFilled(field.text(), limits.maxCharCount);
    }
    // Not negative, since the visible text has already been cut to the character limit.
    const i32 spare = limits.maxCharCount - static_cast<i32>(visible.size());
    switch (limits.justify) {
    case Justify::Right: return {.padding = spare, .body = visible};
    // Just the left side is padded, and an odd spare is rounded up: 5 spare characters give 3
    // blanks before the text.
    case Justify::Centred: return {.padding = (spare + 1) / 2, .body = visible};
    default: return {.body = visible};
    }
}

int formatNumber(std::span<wchar_t> out, i32 value, gfx::BaseMode base, int precision) {
    // With a precision of 0 the C library would print nothing at all for the value 0.
    const int digits = precision == 0 ? 1 : precision;
    // Hexadecimal and octal show the bit pattern without a sign, so -1 appears as ffffffff.
    const auto bits = static_cast<unsigned>(value);
    const auto real = static_cast<double>(value);
    switch (base) {
    case gfx::BaseMode::Hexadecimal: return gfxWidePrintf(out, L"%.*x", digits, bits);
    case gfx::BaseMode::Octal: return gfxWidePrintf(out, L"%.*o", digits, bits);
    case gfx::BaseMode::FixedPoint: return gfxWidePrintf(out, L"%.*f", precision, real);
    case gfx::BaseMode::Exponent: return gfxWidePrintf(out, L"%.*e", precision, real);
    default: return gfxWidePrintf(out, L"%.*d", digits, static_cast<int>(value));
    }
}

} // namespace

std::wstring_view gfxTextIoVisibleText(const TextField& field, const TextLimits& limits) {
    std::wstring_view text = field.scrolledText();
    const bool keepEnd = limits.maxPixelCount > 0 && limits.justify == Justify::KeepEnd;
    if (limits.maxCharCount > 0) {
        text = keep(text, limits.maxCharCount, keepEnd);
    }
    // A pixel limit returns here, so the parent's frame is not consulted as well.
    if (limits.maxPixelCount > 0) {
        return shorten(text, keepEnd, [&](std::wstring_view candidate) {
            return field.measure(candidate).width < limits.maxPixelCount;
        });
    }
    if (limits.clipOn && limits.maxCharCount <= 0 && !text.empty()) {
        return clipToParent(field, text, limits.justify);
    }
    return text;
}

bool gfxTextIoDisplayText(const TextField& field, const TextLimits& limits, gfxTextBuffer& out) {
    const PaddedText shown = padded(field, limits);
    // Reserving the full length first means that the appends below cannot run out of memory and
    // leave half a text. Even an empty text gets a buffer here, so a capacity of 0 tells the
    // editing code that no layout has happened yet.
    if (!out.reserve(shown.sign.size() + shown.padding + shown.body.size())) {
        return false;
    }
    out.assign(shown.sign);
    for (i32 i = 0; i < shown.padding; ++i) {
        out.append(shown.filler);
    }
    return out.append(shown.body);
}

void gfxTextIoFormatNumber(const TextField& field, i32 value) {
    // The literal covers the sign, ten digits, the point and the terminator; the rest is room for
    // the largest precision the field can hold. The other bases need no more than that.
    constexpr std::size_t kLongestNumber =
        std::size(L"-2147483648.") + std::numeric_limits<decltype(field.io.decimalPoints)>::max();
    std::array<wchar_t, kLongestNumber> number{};
    const int length = formatNumber(number, value, static_cast<gfx::BaseMode>(field.io.baseMode),
                                    field.io.decimalPoints);
    if (length > 0) {
        field.write({number.data(), static_cast<std::size_t>(length)});
    }
}

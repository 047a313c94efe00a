#include "display/engine/text_io/text_field.h"

#include "display/engine/custom_values.h"

#include <limits>

namespace gfx {
namespace {

// Positions are kept in 16 bits.
constexpr std::size_t kMaxTextLength = std::numeric_limits<i16>::max();

} // namespace

std::optional<TextField> TextField::of(const gfxDynamicObject& object) {
    const i16 row = gfxFindCustomS(gfxTextIoAttribute::kText, object);
    if (row == kNoIndex) {
        return std::nullopt;
    }
    return TextField{hmi_dobjs[&object - hmi_dobjs.data()], hmi_textios[object.kindIndex],
                     hmi_custS[row]};
}

const tFontEntry& TextField::font() const {
    static constexpr tFontEntry kNoFont{.name = L""};
    return gfxFontByIndex(label().font) != nullptr ? hmi_fonts[label().font] : kNoFont;
}

void TextField::write(std::wstring_view characters) const {
    const i16 position = cursor();
    if (position == 0) {
        rewind();
    }
    if (position + characters.size() <= kMaxTextLength &&
        string.text.replace(position, length() - position, characters)) {
        setCursor(length());
        // The text now ends here, and whatever lay behind it has gone.
        io.scrollStart = clamped(io.scrollStart);
        io.selectionStart = clamped(io.selectionStart);
        io.selectionEnd = clamped(io.selectionEnd);
    }
}

bool TextField::insert(std::wstring_view characters) const {
    return length() + characters.size() <= kMaxTextLength &&
           string.text.replace(cursor(), 0, characters);
}

} // namespace gfx

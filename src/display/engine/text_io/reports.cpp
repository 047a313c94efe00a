#include "display/engine/text_io/reports.h"

#include "display/engine/custom_values.h"
#include "display/engine/routing.h"
#include "display/engine/text_io/display_text.h"
#include "display/engine/utilities.h"

#include <utility>

namespace {

using gfx::TextField;
using Attribute = gfxTextIoAttribute;

enum class LengthMode : i16 {
    VisiblePixels = 1,
    AllPixels = 2,
    VisibleCharacters = 3,
    AllCharacters = 4,
};

// Keeps the object from taking its own output for input.
class Busy {
public:
    explicit Busy(gfxTextIo& io) : mIo(io) { mIo.busy = true; }
    ~Busy() { mIo.busy = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    gfxTextIo& mIo;
};

bool route(gfxAnimationId id, gfxAnimationValue value) {
    return id != kNoIndex && gfxAnimateName(gfxFuncIndexName(id), value);
}

std::wstring_view visibleText(const TextField& field) {
    return gfxTextIoVisibleText(field, gfx::limitsOf(field));
}

i32 rightEdge(const TextField& field, std::wstring_view text) {
    const gfxTextSize size = field.measure(text);
    return size.left + size.width;
}

i32 lengthOf(const TextField& field) {
    switch (static_cast<LengthMode>(field.io.lengthMode)) {
    case LengthMode::VisiblePixels: return rightEdge(field, visibleText(field));
    case LengthMode::AllPixels: return rightEdge(field, field.text());
    case LengthMode::VisibleCharacters: return static_cast<i32>(visibleText(field).size());
    case LengthMode::AllCharacters: return field.length();
    default: return 0;
    }
}

} // namespace

void gfxTextIoReportLength(const TextField& field) {
    const gfxAnimationId output = gfxCustomIAnimation(Attribute::kLength, field.object);
    if (output != kNoIndex) {
        route(output, lengthOf(field));
    }
}

void gfxTextIoReportCursor(const TextField& field) {
    if (gfx::isReported(field.cursorMode())) {
        const i32 before = std::max(field.cursor() - field.io.scrollStart, 0);
        route(gfxCustomIAnimation(Attribute::kOutputCursor, field.object),
              rightEdge(field, visibleText(field).substr(0, before)));
    }
}

namespace gfx {

void reportNumber(const TextField& field) {
    i32 number = 0;
    if (gfxParseWideInt(field.string.text.c_str(), number)) {
        const Busy busy(field.io);
        route(gfxCustomFAnimation(Attribute::kFloat, field.object), number);
        route(gfxCustomIAnimation(Attribute::kInteger, field.object), number);
    }
}

bool echoText(const TextField& field) {
    const i16 scrollStart = std::exchange(field.io.scrollStart, 0);
    TextLimits limits = limitsOf(field);
    limits.maxCharCount = 0;
    const std::wstring_view fitted = gfxTextIoVisibleText(field, limits);
    const std::size_t first = fitted.data() - field.text().data();
    field.io.scrollStart = field.clamped(std::min<i32>(scrollStart, field.length() - 1));

    // Whoever listens may clear the text meanwhile, so it is read afresh for each character.
    const Busy busy(field.io);
    const gfxAnimationId output = gfxCustomSAnimation(Attribute::kText, field.object);
    for (std::size_t i = first; i < std::min(first + fitted.size(), field.text().size()); ++i) {
        route(output, static_cast<u16>(field.text()[i]));
    }
    return route(output, 0);
}

} // namespace gfx

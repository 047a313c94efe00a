// Starting the font engine, and laying out a line whose glyphs are cached.

#include "display/target/egl_frame.h"
#include "display/target/font/font_engine.h"
#include "display/target/font/glyph_cache.h"
#include "tests/support/design_font_tables.h"

#include <benchmark/benchmark.h>

namespace {

// Adds up the advances of the shaped line. The scale and the shaped text are held by the engine
// and read back by index, so the lock is kept from setting the scale to the last glyph. Each glyph
// is fetched too, though only its placement counts towards the width.
int widthOf(const tFontHeader* font, std::wstring_view text) {
    const FontLock lock;
    FontSetScale(font);
    int width = 0;
    for (int index = 0, count = FontShapeText(text); index < count; ++index) {
        benchmark::DoNotOptimize(FontGetGlyph(font, index));
        width += FontGetPlacement(index).advance;
    }
    return width;
}

// The display is opened once and the outcome remembered, but the font is looked up on every call.
const tFontHeader* openFont() {
    static const bool opened = egl_OpenDisplay();
    return opened ? FontCreateCharRecords(hmi_fonts[0].name) : nullptr;
}

void cachedLine(benchmark::State& state, std::wstring_view text) {
    const tFontHeader* font = openFont();
    // The first pass fills the glyph cache, so the loop times only cached glyphs.
    widthOf(font, text);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(widthOf(font, text));
    }
}
BENCHMARK_CAPTURE(cachedLine, latin, L"Low engine oil pressure");
BENCHMARK_CAPTURE(cachedLine, cyrillic, L"Низкое давление масла");
BENCHMARK_CAPTURE(cachedLine, chinese, L"发动机机油压力低");
BENCHMARK_CAPTURE(cachedLine, arabic, L"ضغط زيت المحرك منخفض");

void startAndFirstLine(benchmark::State& state) {
    // Opens the display ahead of the loop, leaving only the engine's start, the font's look-up and
    // the first line to be timed.
    openFont();
    for ([[maybe_unused]] auto iteration : state) {
        startFontEngine();
        benchmark::DoNotOptimize(widthOf(openFont(), L"Low engine oil pressure"));
    }
}
BENCHMARK(startAndFirstLine)->Unit(benchmark::kMillisecond);

} // namespace

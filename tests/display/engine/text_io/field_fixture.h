// Works the test design's field, which has every text-I/O attribute.
#pragma once

#include "display/engine/text_io/text_field.h"
#include "tests/display/engine/support/engine_fixture.h"

// Attributes are named without "field_", which set(), setText() and output() put in front.
// Settings is a list, not a map, because startWith() applies it in order.
class FieldFixture : public EngineFixture {
protected:
    using Settings = std::vector<std::pair<const wchar_t*, i32>>;

    static void set(const std::wstring& attribute, i32 value) {
        send((L"field_" + attribute).c_str(), value);
    }
    static void setText(const std::wstring& text) { sendText(L"field_text", text.c_str()); }
    static i32 output(const std::wstring& attribute) {
        return gfxGetCurValueByName((L"field_" + attribute).c_str());
    }

    // An empty field without limits or modes, and then the settings.
    static void startWith(const Settings& settings) {
        // "clear" comes last, so the text is emptied when the modes are already off.
        for (const wchar_t* attribute :
             {L"justify_mode", L"cursor_mode", L"max_char_count", L"max_pixel_count", L"clip_on",
              L"append_on", L"scroll_on", L"select_on", L"jump_on", L"shortcut_on", L"base_mode",
              L"decimal_pts", L"clear"}) {
            set(attribute, 0);
        }
        // A later setting meets the effect of earlier ones: an integer listed after base_mode is
        // written in that base.
        for (const auto& [attribute, value] : settings) {
            set(attribute, value);
        }
    }

    static gfx::TextField field() { return gfx::TextField::of(objectOf(L"field_text")).value(); }
    // Limits and scrolling may make this shorter than field().text(), and padding may make it
    // longer.
    static std::wstring shown() { return field().label().text; }
};

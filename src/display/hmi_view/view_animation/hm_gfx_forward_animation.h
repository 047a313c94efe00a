// The workhorse of every screen: a forwarder holds one value or text and, when played, sends it to
// a named animation of the design. The logic task sets it; the player's thread sends it.
#pragma once

#include "display/hmi_view/view_animation/hm_gfx_animation.h"
#include "display/hmi_view/view_animation/hm_view_animation.h"
#include "display/hmi_view/wide_text.h"

#include <string>
#include <type_traits>

namespace view {

// A number, a flag or a named deck value.
template <typename T>
concept DesignValue = std::is_integral_v<T> || std::is_enum_v<T>;

} // namespace view

class cHM_GfxForwardAnimation : public cHM_ViewAnimation, private cHM_GfxAnimation {
public:
    static constexpr i32 kNoValue = -1;

    // Not explicit, so that a table of forwarders is a list of names. `delayMs` is added to the
    // delay of every start.
    cHM_GfxForwardAnimation(const wchar_t* name, u64 delayMs = 0);

    void setValue(view::DesignValue auto value) { store(static_cast<i32>(value)); }
    i32 getValue() const;

    // From its first text on, a forwarder sends only texts. An empty one becomes the absent line.
    void setText(TextView text, std::size_t maxChars = kLineLength);

    // Set and start in one call.
    void send(view::DesignValue auto value, u64 delayMs = 0) {
        setValue(value);
        start(view::Direction::Forward, delayMs);
    }
    void send(TextView text, u64 delayMs = 0) {
        setText(text);
        start(view::Direction::Forward, delayMs);
    }

    using cHM_GfxAnimation::resolve;
    void dump(int indent) const override { cHM_ViewAnimation::dump(indent); }

private:
    void assertNoText() const;
    void store(i32 value);
    void apply(u64 localTime) override;

    std::atomic<i32> mValue = kNoValue;
    std::atomic<bool> mText = false;
    std::wstring mCharacters; // under the player's list mutex
};

namespace view {

using Forwarder = cHM_GfxForwardAnimation;

// A forwarder that is asked what it shows. It starts on card 0, as its deck does in the design.
class Deck : public Forwarder {
public:
    Deck(const wchar_t* name) : Forwarder(name) { setValue(0); }

    bool isShown() const { return getValue() != 0; }

    // Leaves a send that is still waiting for its delay alone if the card is the same.
    void change(DesignValue auto card, u64 delayMs = 0) {
        if (getValue() != static_cast<i32>(card)) {
            stop();
            send(card, delayMs);
        }
    }
};

// Sends each text to the forwarder in the same place.
template <std::size_t Count, typename Text>
void sendAll(std::array<Forwarder, Count>& forwarders, const std::array<Text, Count>& texts,
             u64 delayMs = 0) {
    for (std::size_t index = 0; index < Count; ++index) {
        forwarders[index].send(texts[index], delayMs);
    }
}

} // namespace view

/*
 * Keeps the latest value or text until the player's update calls `apply`, which sends it. Setting
 * something new before then replaces the old content, so only the newest is sent.
 */
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_view/view_animation/hm_view_player.h"

cHM_GfxForwardAnimation::cHM_GfxForwardAnimation(const wchar_t* name, u64 delayMs)
    : cHM_ViewAnimation({.timeOffsetMs = delayMs}), cHM_GfxAnimation(name) {}

void cHM_GfxForwardAnimation::assertNoText() const {
    if (mText) {
        cHmTraceLogger::getInstance()->assertFailed("! mText", __FILE__, __LINE__);
    }
}

void cHM_GfxForwardAnimation::store(i32 value) {
    assertNoText();
    mValue = value;
}

i32 cHM_GfxForwardAnimation::getValue() const {
    assertNoText();
    return mValue;
}

void cHM_GfxForwardAnimation::setText(TextView text, std::size_t maxChars) {
    // The engine takes a text without characters for no text at all, and would keep the old one.
    const TextView shown = text.empty() ? TextView(kAbsentLine) : text;

    // `apply` reads the characters under this same mutex, so it cannot meet a half-written string.
    // The flag is set last and is not cleared again, which rules out numbers from here on.
    const cHM_MutexGuard guard(cHM_ViewPlayer::getInstance().listMutex());
    mCharacters.reserve(maxChars);
    mCharacters.assign(shown.substr(0, maxChars));
    mText = true;
}

void cHM_GfxForwardAnimation::apply(u64) {
    if (mText) {
        sendText(mCharacters.c_str());
    } else {
        sendValue(mValue);
    }
}

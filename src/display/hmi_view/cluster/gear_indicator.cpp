/*
 * Animates the gear letters and digits by sweeping each one's frames between its states. Every
 * letter and the digit selection remember their last target, so a repeated state starts nothing
 * and a change plays just the steps it needs. The start-up reset goes through the same paths as a
 * normal update, which keeps that memory in line with what is drawn.
 */
#include "display/hmi_view/cluster/gear_indicator.h"

#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_view.h"

namespace {

using view::Direction;

constexpr u64 kStepMs = 167;
constexpr i32 kDimFrame = kGearFramesPerState;
constexpr i32 kLitFrame = 2 * kGearFramesPerState;

// A letter passes through Dim on its way between Hidden and Lit.
class GearLetter {
public:
    // The two sweeps drive one property over adjoining frame ranges that meet at the dim frame, so
    // they have to run one after the other.
    GearLetter(const wchar_t* name)
        : mAppear(name, 0, kDimFrame, kStepMs), mLight(name, kDimFrame, kLitFrame, kStepMs) {}

    void moveTo(GearLetterState state) {
        using enum GearLetterState;
        const GearLetterState target = state > Lit ? Dim : state;
        if (target == mState) {
            return;
        }
        // A step still waiting from the last move would otherwise have the last word.
        mAppear.stop();
        mLight.stop();
        // From Dim one step is enough and starts at once. Hidden to Lit takes two: mAppear runs
        // first and mLight waits 167 ms for it, about 334 ms in all.
        const u64 secondStepMs = mState == Dim ? 0 : kStepMs;
        if (mState == Hidden) {
            mAppear.start();
        } else if (mState == Lit) {
            mLight.start(Direction::Reverse);
        }
        if (target == Lit) {
            mLight.start(Direction::Forward, secondStepMs);
        } else if (target == Hidden) {
            mAppear.start(Direction::Reverse, secondStepMs);
        }
        mState = target;
    }

private:
    view::Sweep mAppear;
    view::Sweep mLight;
    // Starts as Dim so that the start-up reset to Hidden is a real move and not an early return.
    GearLetterState mState = GearLetterState::Dim;
};

struct GearDigit : view::Sweep {
    GearDigit(const wchar_t* name) : view::Sweep(name, 0, kLitFrame, kStepMs) {}
};

class cHm_PrndsView {
public:
    void set(const tPrndsState& gear) {
        for (std::size_t index = 0; index < mLetters.size(); ++index) {
            mLetters[index].moveTo(gear.letters[index]);
        }
        // Digits count from 1 and the array from 0, so 7 picks the dash at index 6; 0 or anything
        // above 7 selects no digit.
        selectDigit(gear.digit >= 1 && gear.digit <= mDigits.size() ? &mDigits[gear.digit - 1]
                                                                    : nullptr);
        mOpacity.send(gear.shown ? view::kFullPercent : 0);
    }

    void reset() {
        for (GearLetter& letter : mLetters) {
            letter.moveTo(GearLetterState::Hidden);
        }
        selectDigit(nullptr);
    }

private:
    void selectDigit(GearDigit* digit) {
        if (digit == mDigit) {
            return;
        }
        if (mDigit != nullptr) {
            mDigit->start(Direction::Reverse);
        }
        if (digit != nullptr) {
            // The new digit waits until the old one has gone; with no old digit it starts at once.
            digit->start(Direction::Forward, mDigit != nullptr ? kStepMs : 0);
        }
        mDigit = digit;
    }

    std::array<GearLetter, 5> mLetters{L"PRNDS_P", L"PRNDS_R", L"PRNDS_N", L"PRNDS_D", L"PRNDS_S"};
    std::array<GearDigit, 7> mDigits{L"PRNDS_1", L"PRNDS_2", L"PRNDS_3",   L"PRNDS_4",
                                     L"PRNDS_5", L"PRNDS_6", L"PRNDS_DASH"};
    GearDigit* mDigit = nullptr;
    view::Forwarder mOpacity{L"PRNDS_opacity"};
};

cHm_PrndsView PRNDS_RV2;

} // namespace

void HmiViewGearSet(const tPrndsState& gear) { PRNDS_RV2.set(gear); }

void view::resetGearIndicator() { PRNDS_RV2.reset(); }

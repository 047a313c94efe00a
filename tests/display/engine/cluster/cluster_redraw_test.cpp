// Drives the cluster's own design with values drawn from its tables, so that every screen that is
// added to it is covered.
#include "tests/display/engine/support/engine_fixture.h"

#include <random>

namespace {

// The texts mix scripts, writing directions and lengths; the empty one covers a field whose text
// is taken away again.
constexpr const wchar_t* kTexts[] = {L"",
                                     L"7",
                                     L"jÅ 12.5",
                                     L"Давление",
                                     L"机油",
                                     L"الزيت",
                                     L"A line that is too long for any field that shows it"};

// The parameter is the seed of the random numbers, so each instance replays the same sequence of
// values and a failure can be repeated by running that instance alone.
class ClusterRedraw : public EngineFixture, public testing::WithParamInterface<unsigned> {
protected:
    // Both ends are included: between(0, 2) gives 0, 1 or 2. The highest must not lie below the
    // lowest, or the modulus could become zero.
    i32 between(i32 lowest, i32 highest) {
        return lowest + static_cast<i32>(mRandom() % (highest - lowest + 1));
    }

    template <typename Rows>
    const auto& anyOf(const Rows& rows) {
        // The rows must not be empty, since the modulus would then be zero.
        return rows[mRandom() % std::size(rows)];
    }

    // Mostly the last state, since that of a fade lets the objects inside it be seen.
    gfxAnimationValue stateValue(const gfxFunction& function) {
        // One time in three the value is anywhere from the first row's to the last row's, so
        // values that have no row of their own are sent too.
        const auto states = gfxRowsOf(hmi_states, function.first, function.count);
        return between(0, 2) == 0 ? between(states.front().value, states.back().value)
                                  : states.back().value;
    }

    void drive(gfxAnimationId id) {
        const auto links = gfxLinksOf(hmi_funcIndex[id]);
        // Only the first link decides what is sent; an animation that starts with another kind of
        // link is left alone.
        if (links.empty() || links.front().kind != gfxLinkKind::Function) {
            return;
        }
        const gfxFunction& function = hmi_funcs[links.front().target];
        const gfxObjectKind kind = hmi_dobjs[function.object].kind;
        if (function.type == gfxFunctionType::State) {
            clientSendIndexEvent(kConnection, id, stateValue(function));
        } else if (function.type == gfxFunctionType::Deck && function.count > 0) {
            clientSendIndexEvent(kConnection, id, anyOf(gfxCardsOf(function)).value);
        } else if (function.type == gfxFunctionType::CustomString) {
            if (kind == gfxObjectKind::TextIo) {
                clientSendIndexText(kConnection, id, anyOf(kTexts));
            }
        } else if (kind == gfxObjectKind::Clip) {
            clientSendIndexEvent(kConnection, id, between(0, 200));
        } else if (kind == gfxObjectKind::TextIo) {
            // Small enough to be a justify or cursor mode too.
            clientSendIndexEvent(kConnection, id, between(0, 8));
        }
    }

    std::mt19937 mRandom{GetParam()};
};

TEST_P(ClusterRedraw, DamageAloneGivesThePictureOfAFullRedraw) {
    const auto animations = static_cast<i32>(hmi_funcIndex.size());
    // Each animation is driven once before the random rounds, so those start from a filled screen.
    for (gfxAnimationId id = 0; id < animations; ++id) {
        drive(id);
    }
    for (int round = 0; round < 30; ++round) {
        for (int frame = 0; frame < 8; ++frame) {
            // One change more than a hundredth of the animations: 250 of them give three changes
            // in a frame.
            for (i32 change = 0; change <= animations / 100; ++change) {
                drive(static_cast<gfxAnimationId>(between(0, animations - 1)));
            }
            clientFlush(kConnection);
        }
        ASSERT_TRUE(damageCoversChanges()) << "round " << round;
    }
}

// The end of the range is not included, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Engine, ClusterRedraw, testing::Range(1U, 4U));

} // namespace

/*
 * Drives the showcase design and checks that redrawing only the damaged areas leaves the same
 * panel as drawing everything. Fixed states are compared with reference pictures; random ones,
 * made by changeAtRandom and flushed frame by frame, are judged by damageCoversChanges(). Further
 * tests add damage directly, count allocations and break picture files before the display opens.
 */
#include "display/engine/damage.h"
#include "sim/board/file_root.h"
#include "tests/display/engine/support/engine_fixture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temporary_folder.h"

#include <random>

namespace {

// Both ends are included. Some ranges go past what the design covers, as the pointer's -100 to
// 2500 around its states at 0 and 2400, or card 3 of a deck with cards 0 to 2.
struct Range {
    const wchar_t* name;
    int lowest;
    int highest;
};

constexpr Range kValues[] = {
    {L"pointer", -100, 2500}, {L"speed", 0, 999},  {L"cards", 0, 3},       {L"inner_cards", 0, 2},
    {L"slide", -100, 100},    {L"status", 10, 12}, {L"bar_width", 0, 200}, {L"scroll_x", 0, 30},
    {L"scroll_y", 0, 12},     {L"runner", 0, 100}, {L"shift", 0, 10},      {L"grow", 0, 100},
    {L"veil", 0, 100},        {L"popup", 0, 1},
};
constexpr const wchar_t* kTextFields[] = {L"left_text", L"centred_text"};
constexpr const wchar_t* kTexts[] = {L"",
                                     L"j",
                                     L"42",
                                     L"fjord, Åland/",
                                     L"Давление масла",
                                     L"机油压力",
                                     L"ضغط الزيت",
                                     L"A line that is far too long for the field that shows it"};

class Redraw : public EngineFixture {
protected:
    static void fillEverything() {
        send(L"pointer", 1650);
        send(L"speed", 165);
        // In the showcase, card 2 also opens the popup, so that is not sent separately.
        send(L"cards", 2);
        send(L"inner_cards", 1);
        send(L"slide", 100);
        send(L"status", 12);
        sendText(L"left_text", L"At the left");
        sendText(L"centred_text", L"In the middle");
        send(L"bar_width", 130);
        send(L"runner", 95);
    }

    // A few changes, as between two frames.
    static void changeAtRandom(std::mt19937& random) {
        const auto any = [&random](const auto& choices) -> const auto& {
            return choices[random() % std::size(choices)];
        };
        for (auto left = 1 + random() % 4; left > 0; --left) {
            // About one change in six is a text, the others numbers.
            if (random() % 6 == 0) {
                const wchar_t* field = any(kTextFields);
                sendText(field, any(kTexts));
            } else {
                const Range& range = any(kValues);
                const auto step = static_cast<int>(random() % (range.highest - range.lowest + 1));
                send(range.name, range.lowest + step);
            }
        }
    }
};

TEST_F(Redraw, ShowsAPointerDecksClipsTranslucencyTextsAndPictures) {
    EXPECT_TRUE(matchesReference(flushed(), "engine/showcase_at_start"));
    fillEverything();
    EXPECT_TRUE(matchesReference(flushed(), "engine/showcase_filled"));
}

class SeededRedraw : public Redraw, public testing::WithParamInterface<unsigned> {};

TEST_P(SeededRedraw, DamageAloneGivesThePictureOfAFullRedraw) {
    std::mt19937 random(GetParam());
    for (int round = 0; round < 60; ++round) {
        // Checks after one to five frames, so that leftovers from an earlier frame also show.
        for (auto frames = 1 + random() % 5; frames > 0; --frames) {
            changeAtRandom(random);
            clientFlush(kConnection);
        }
        ASSERT_TRUE(damageCoversChanges()) << "round " << round;
    }
}

// The end is excluded: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Engine, SeededRedraw, testing::Range(1U, 5U));

TEST_F(Redraw, DamageOnEveryLayerOrBeyondALayersEdgeDisturbsNothing) {
    fillEverything();
    const sim::Picture before = flushed();
    gfxExtentLayer = kEveryLayer;
    gfxAddExtent({100, 50, 300, 400});
    // Reaches past the edge of the panel and must be cut without leaving anything in the list.
    gfxAddExtent({600, 0, 2000, 421});
    EXPECT_EQ(gfxFlushOutput(), 0);
    EXPECT_EQ(hmi_extents_count, 0);
    waitForPanel();
    EXPECT_TRUE(samePicture(panelPicture(), before));
}

TEST_F(Redraw, RoutingAndFlushingAllocateNothingOnceAllIsLoaded) {
    const auto play = [] {
        // Seeded anew on each call, so the second run repeats the first exactly and meets nothing
        // that is not loaded yet.
        std::mt19937 random(1);
        for (int frame = 0; frame < 300; ++frame) {
            changeAtRandom(random);
            clientFlush(kConnection);
        }
    };
    // Shows that the counter does register allocations, without which the zero below would prove
    // nothing.
    ASSERT_GT(allocationsDuring(play), 0U);
    EXPECT_EQ(allocationsDuring(play), 0U);
}

// Runs on a copy of the showcase's pictures, which it may spoil.
class SpoiltPictures : public Redraw {
protected:
    // Does not open the display, since the test has to spoil the files first. Fonts are only
    // linked, but the pictures are copied, because resizing a linked file would change the
    // original.
    void SetUp() override {
        const std::filesystem::path built = sim::boardRoot();
        std::filesystem::create_directory_symlink(built / "fonts", mRoot.path() + "/fonts");
        std::filesystem::create_directories(mPictures);
        std::filesystem::copy(built / "images/showcase_design", mPictures);
        sim::setBoardRoot(mRoot.path());
    }

    // Finds a file by the start of its name and takes the first match, so the prefix must fit one
    // drawing only.
    std::filesystem::path fileOf(const std::string& drawing) const {
        for (const auto& entry : std::filesystem::directory_iterator(mPictures)) {
            if (entry.path().filename().string().starts_with(drawing)) {
                return entry;
            }
        }
        throw std::runtime_error("no picture of " + drawing);
    }

    // Has to be declared before mPictures, whose initialiser uses it.
    TemporaryFolder mRoot;
    std::filesystem::path mPictures = mRoot.path() + "/images/showcase_design";
};

TEST_F(SpoiltPictures, LeaveTheirObjectsUndrawnAndAllElseIntact) {
    // The deck has no card 9, so the panel shows everything but a card. The popup opened by card 2
    // stays open and is part of the comparison.
    constexpr gfxAnimationValue kNoCard = 9;
    std::filesystem::resize_file(fileOf("oil"), 40);
    std::filesystem::resize_file(fileOf("disc"), 200);
    open();
    fillEverything();
    send(L"cards", kNoCard);
    const sim::Picture withoutCard = flushed();
    const auto expectBlank = [&](gfxAnimationValue card) {
        // Draws the card once through its damage and once in full, since both ways have to cope
        // with the broken file.
        send(L"cards", card);
        EXPECT_TRUE(samePicture(flushed(), withoutCard)) << card;
        EXPECT_TRUE(samePicture(redrawn(), withoutCard)) << card;
    };
    expectBlank(0);
    expectBlank(1);
    // The file that was too short is now missing altogether, and the card must still come out
    // blank.
    std::filesystem::remove(fileOf("oil"));
    expectBlank(0);
}

} // namespace

// Every language of the text table, switched by the vehicle while a menu and a popup are up.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/text_lookup.h"
#include "display/target/font/font_engine.h"
#include "tests/system/infotainment_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Languages : public InfotainmentTest {
protected:
    // The language setting's values, one for each language of the text table, in its order.
    static constexpr u32 kVehicleLanguages[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                11, 12, 13, 14, 15, 16, 22, 23, 17, 18};

    static std::wstring textOf(Text id) { return std::wstring(TextView(HmiTextGet(id))); }
};

TEST_F(Languages, EachRedrawsTheMenuAndThePopupWithoutRunningOutOfGlyphs) {
    startOn(InfotainmentScreen::Phone);
    pressLeftPad(Button::Left);
    vehicle.store(Signal::strCallerIDNameText, "Alex");
    set({{Signal::u8CallerIDValidity, 1}, {Signal::u8PhoneStatus, 2}});
    const sim::Picture english = panelPicture();

    for (std::size_t table = 0; table < std::size(kVehicleLanguages); ++table) {
        SCOPED_TRACE(table);
        // The font layer says on standard output when its texture or its records run out.
        testing::internal::CaptureStdout();
        set(Signal::u8StgLanguageStatus, kVehicleLanguages[table]);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_THAT(printed, Not(HasSubstr("Out of room")));
        EXPECT_THAT(printed, Not(HasSubstr("not wide enough")));
        EXPECT_THAT(printed, Not(HasSubstr("not blit")));

        const auto language = static_cast<Language>(table);
        EXPECT_EQ(shownText("lhs_lne1_text"), textOf(Text::MenuTripComputer));
        EXPECT_EQ(shownText("lhs_lne4_text"), textOf(Text::MenuSettings));
        EXPECT_EQ(shownText("inf_pop_hdl_text"), textOf(Text::PhoneIncomingCall));
        EXPECT_EQ(shownText("inf_pop_bottom_line_1_text"), textOf(Text::PhoneAccept));
        EXPECT_EQ(shownCard<TextLayout>("ui_justify_mode"),
                  language == Language::Arabic ? TextLayout::RightToLeft : TextLayout::LeftToRight);
        EXPECT_EQ(GetFontEngine(), language == Language::ChineseTraditional ? kTaiwaneseLinkedFont
                                                                            : kDefaultLinkedFont);
        if (language == Language::German) {
            EXPECT_EQ(shownText("inf_pop_hdl_text"), L"Eingehender Anruf");
        }
        // The mark of the way in stands at the end where the row's text ends.
        if (language == Language::Arabic) {
            EXPECT_TRUE(matchesReference(panelPicture({80, 128, 350, 288}), "lhs/right_to_left"));
        }
    }
    set(Signal::u8StgLanguageStatus, 0);

    // Nothing is left of the other scripts once English is back.
    EXPECT_TRUE(samePicture(panelPicture(), english));
}

// Each page is drawn again in the new words, and nothing is left of them once the old language is
// back.
TEST_F(Languages, EveryPageThatIsUpFollowsTheLanguage) {
    set({{Signal::u8AudioStatus, 0},
         {Signal::u8DA_ActiveDisplayItem, 1},
         {Signal::u8DA_RTTStatus, 0},
         {Signal::u8DA_SpeedSetValueStatus, 1},
         {Signal::u8DA_TextStatus, 1},
         {Signal::u8InfotainLastActiveScreenStatus,
          static_cast<u32>(InfotainmentScreen::Entertainment)}});
    start();
    constexpr sim::Box kLeft{80, 62, 350, 330};
    constexpr sim::Box kTray{440, 76, 840, 310};
    constexpr sim::Box kDriverAssist{930, 62, 1200, 332};
    const auto expectEachFollows = [&](std::initializer_list<sim::Box> areas) {
        const sim::Picture english = panelPicture();
        std::vector<sim::Picture> before;
        for (const sim::Box& area : areas) {
            before.push_back(panelPicture(area));
        }
        set(Signal::u8StgLanguageStatus, 6);
        for (std::size_t index = 0; index < areas.size(); ++index) {
            EXPECT_NE(panelPicture(areas.begin()[index]), before[index]) << index;
        }
        set(Signal::u8StgLanguageStatus, 0);
        EXPECT_TRUE(samePicture(panelPicture(), english));
    };
    expectEachFollows({kLeft, kTray, kDriverAssist});

    set(Signal::u8LowOilPressureRTT, 1);
    pressRightPad(sim::Button::Right);
    expectEachFollows({kLeft, kTray});
}

} // namespace

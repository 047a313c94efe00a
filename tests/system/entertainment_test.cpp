/*
 * Drives the entertainment page with signals and right-pad presses, then checks the texts in the
 * tray, the commands sent back and a few reference pictures. The fixture loads data for the radio,
 * disc and media sources before the process starts, so a test can pick a page by changing the base
 * and band signals. The simulated vehicle leaves commands unanswered until a test calls
 * respond(true); without that, the test plays the vehicle's part by setting the signals itself.
 * Sent values accumulate, so forgetSent() has to come before the presses whose commands are
 * compared as a whole.
 */
#include "display/hmi_view/screens/info_decks.h"
#include "tests/system/infotainment_test.h"

namespace {

using enum sim::Button;

// Values of u8EntertainmentBase, which are also row numbers in the table of the first test: row 5
// is FM with HD texts, row 16 a CD shown by file and row 17 a CD shown by track.
constexpr u32 kHdFm = 5;
constexpr u32 kFm = 6;
constexpr u32 kSatellite = 10;
constexpr u32 kCdFile = 16;
constexpr u32 kCdTrack = 17;

class EntertainmentTest : public InfotainmentTest {
protected:
    // The expected texts in the tests rest on these numbers. The FM frequency counts tenths of a
    // megahertz from 76.0, so 115 is shown as 87.5.
    EntertainmentTest() {
        set({{Signal::u8AudioStatus, 1},
             {Signal::u8EntertainmentBase, kFm},
             {Signal::u8RadioBand, 0},
             {Signal::u8FMFrequencyStatus, 1},
             {Signal::u16FMFrequency, 115},
             {Signal::u8AMFrequencyStatus, 1},
             {Signal::u16AMFrequency, 657},
             {Signal::u8SDARSChannelNumberStatus, 1},
             {Signal::u8SDARSChannelNumber, 7},
             {Signal::u16CDTrackNumber, 3},
             {Signal::u16CDTrackTotal, 12},
             {Signal::u16LumoTrackNumber, 40},
             {Signal::u16LumoTrackTotal, 200}});
        for (const auto& [signal, text] : kTexts) {
            set(signal, text);
        }
    }

    void start() { startOn(InfotainmentScreen::Entertainment); }

private:
    // The texts of the other sources stay set while one source is shown. They differ from source
    // to source, so a page that picks up a neighbour's text fails the comparison.
    static constexpr std::pair<Signal, std::string_view> kTexts[] = {
        {Signal::strRadioProgramStationNameText, "COAST"},
        {Signal::strHDRadioShortStationNameString, "CSTR"},
        {Signal::strHDRadioSongTitleString, "HD song"},
        {Signal::strHDRadioArtistNameString, "HD artist"},
        {Signal::strSDARSChannelNameString, "Orbit"},
        {Signal::strSDARSSongTitleString, "Sky song"},
        {Signal::strSDARSArtistNameString, "Sky artist"},
        {Signal::strDABLongRadioStationNameString, "Digital Coast"},
        {Signal::strCDTrackNameString, "Track"},
        {Signal::strCDArtistNameString, "Artist"},
        {Signal::strCDFileNameString, "a.b.mp3"},
        {Signal::strCDFolderNameString, "Folder"},
        {Signal::strLumoSourceNameString, "USB"},
        {Signal::strLumoMetaData1String, "Title"},
        {Signal::strLumoMetaData2String, "Band"},
    };
};

// The row number is the value written to u8EntertainmentBase, so rows must keep their order and
// none may be left out. The 24 rows cover the values 0 to 23, which makes 24 the first unknown one
// further down.
TEST_F(EntertainmentTest, ShowsEachSourceAndTunesOnlyTheRadios) {
    const struct {
        u32 band;
        bool tunes;
        Texts expected;
    } sources[] = {
        {2, true, {L"FM Auto", L"Storing stations"}},
        {5, true, {L"AM Auto", L"No stations found"}},
        {4, true, {L"AM 1", L"810", L"kHz", L"Seeking…"}},
        {4, true, {L"AM 1", L"810", L"kHz  CSTR", L"HD song", L"HD artist"}},
        {4, true, {L"AM 1", L"810", L"kHz"}},
        {1, true, {L"FM 2", L"87.5", L"MHz  CSTR", L"HD song", L"HD artist"}},
        {0, true, {L"FM 1", L"87.5", L"MHz", L"COAST"}},
        {9, true, {L"SAT 1", L"Seeking…"}},
        {10, true, {L"SAT 2", L"007", L"Orbit", L"Acquiring signal…"}},
        {11, true, {L"SAT 3", L"007", L"Orbit", L"No signal"}},
        {0, true, {L"007", L"Orbit", L"Sky song", L"Sky artist"}},
        {6, false, {L"DAB 1", L"No reception"}},
        {7, true, {L"DAB 2", L"Digital Coast", L"Seeking…"}},
        {8, true, {L"DAB 3", L"Digital Coast"}},
        {0, false, {L"CD", L"Loading disc"}},
        {0, false, {L"CD", L"No disc"}},
        {0, false, {L"CD", L"Track", L"Artist", L"3 / 12"}},
        {0, false, {L"CD", L"Track", L"Artist", L"3 / 12"}},
        {0, false, {L"Source not available"}},
        {0, false, {L"Line in"}},
        {0, false, {L"Phone audio"}},
        {0, false, {L"Voice control"}},
        {0, false, {L"USB"}},
        {0, false, {L"USB", L"Title", L"Band", L"40 / 200"}},
    };
    start();
    for (u32 base = 0; base < std::size(sources); ++base) {
        SCOPED_TRACE(base);
        set({{Signal::u8EntertainmentBase, base}, {Signal::u8RadioBand, sources[base].band}});
        EXPECT_EQ(texts(), sources[base].expected);
        // Drops whatever the change of source has sent, so that the two presses stand alone. On a
        // tunable source Up sends 14 and Down sends 13; row 11 sends nothing although it is a
        // radio, because DAB has no reception there.
        forgetSent();
        pressRightPad({Up, Down});
        EXPECT_EQ(sent(Signal::EntertainCmd), (sources[base].tunes ? Values{14, 13} : Values{}));
    }

    set(Signal::u8AudioStatus, 0);
    pressRightPad(Right);
    // Right opens the source menu, where a single message takes the place of the sources while the
    // audio is off.
    EXPECT_EQ(texts(), (Texts{L"Entertainment", L"Audio off"}));
    set(Signal::u8InfotainCommLost, 1);
    // The audio status is still 0 here, so this also shows that a lost connection takes precedence
    // over the audio being off.
    EXPECT_THAT(texts(), testing::Contains(L"responding"));

    set({{Signal::u8EntertainmentBase, 24},
         {Signal::u8AudioStatus, 1},
         {Signal::u8InfotainCommLost, 0}});
    EXPECT_TRUE(isMenuShown()) << "an unknown source has no page";
}

TEST_F(EntertainmentTest, LeavesOutWhatTheSourceDoesNotKnow) {
    set(Signal::u8RegionConfig, 1);
    start();
    EXPECT_EQ(shownCard<SourceIcon>("entertainment_icon_deck"), SourceIcon::Rds);
    set({{Signal::u8FMFrequencyStatus, 0}, {Signal::u8AnnouncementType, 1}});
    // Without a valid frequency the number, the unit and the station name all go, and the
    // announcement is shown in their place.
    EXPECT_EQ(texts(), (Texts{L"FM 1", L"Traffic report"}));
    EXPECT_EQ(shownCard<SourceIcon>("entertainment_icon_deck"), SourceIcon::None);

    set({{Signal::u8FMFrequencyStatus, 1}, {Signal::u8EntertainmentBase, kHdFm}});
    EXPECT_TRUE(matchesReference(tray(), "infotainment/radio"));
    set(Signal::u8HDRadioTextInhibit, 1);
    // The inhibit takes away the short station name and the song lines. The blanks after the unit
    // remain, because texts() drops a text only when it is nothing but blanks.
    EXPECT_EQ(texts(), (Texts{L"FM 1", L"87.5", L"MHz   "}));

    set({{Signal::u8EntertainmentBase, kSatellite}, {Signal::u8SDARSChannelNumber, 255}});
    // Channel 255 stands for no channel number: the name and the song move up without a "007" or
    // "255" before them.
    EXPECT_EQ(texts(), (Texts{L"Orbit", L"Sky song", L"Sky artist"}));

    set(Signal::strCDTrackNameString, "");
    set(Signal::strCDArtistNameString, "");
    set(Signal::u8EntertainmentBase, kCdTrack);
    // Empty track and artist names leave no gap, and the track count is still shown.
    EXPECT_EQ(texts(), (Texts{L"CD", L"3 / 12"}));
    set(Signal::u8EntertainmentBase, kCdFile);
    set(Signal::u8RadioHDStatus, 0); // a redraw must not take off a second extension
    EXPECT_EQ(texts(), (Texts{L"CD", L"a.b", L"Folder", L"3 / 12"}));
    set(Signal::strCDFileNameString, ".hidden");
    // The dot comes first here, so taking off the extension would leave no name at all; the text
    // is shown whole.
    EXPECT_EQ(shownText("entertainment_source_part1_text"), L".hidden");
}

// Texts from the vehicle are data, not formats: the percent sequences must come out as they went
// in, while the backspace becomes a blank. Both values of the string type signal have to give the
// same result.
TEST_F(EntertainmentTest, ShowsOrCutsAnyTextOfTheVehicle) {
    set(Signal::u8EntertainmentBase, kHdFm);
    start();
    for (const u32 coding : {0, 1}) {
        set(Signal::u8HDRadioSongTitleStringType, coding);
        set(Signal::strHDRadioSongTitleString, "%n%ls\b€ é");
        EXPECT_EQ(shownText("entertainment_line_1_text"), L"%n%ls € é");
        set(Signal::strHDRadioSongTitleString, std::string(64, 'i'));
        // The cut depends on the width of the letters and not just on their number: of 64 letters,
        // 29 narrow ones remain but only 9 to 13 wide ones.
        EXPECT_EQ(shownText("entertainment_line_1_text"), std::wstring(29, L'i'));
        set(Signal::strHDRadioSongTitleString, std::string(64, 'W'));
        EXPECT_THAT(shownText("entertainment_line_1_text").size(),
                    testing::AllOf(testing::Gt(8), testing::Lt(14)));
    }

    // Full frames of control codes, marks, lone surrogates and non-characters stay inside the tray.
    set(Signal::u8EntertainmentBase, kCdFile);
    // This area ends at x = 440, where the tray begins, so a glyph that spills over the tray's
    // left edge changes the picture.
    const sim::Picture leftDial = panelPicture({0, 0, 440, 422});
    for (const u32 first :
         {0x0001, 0x0300, 0x0640, 0x2000, 0x2020, 0x4E00, 0xD7F0, 0xDBF0, 0xFE00, 0xFFB0}) {
        // The frame is built by hand because these characters cannot come from an ordinary string.
        // Bytes before the last 160 stay zero.
        std::vector<u8> bytes(nw_sil_frame_length(SBUS_ENTERTAIN_CD_DATA));
        u32 character = first;
        // The last 160 bytes hold 80 two-byte characters, high byte first. A start of 0xD7F0 runs
        // to 0xD83F and so crosses into the surrogates; 0xFFB0 ends exactly at 0xFFFF.
        for (std::size_t at = bytes.size() - 160; at < bytes.size(); at += 2, ++character) {
            bytes[at] = static_cast<u8>(character >> 8);
            bytes[at + 1] = static_cast<u8>(character);
        }
        // Overwrites the last two characters with 0xFFFF, so the text has no terminator and runs
        // to the very end of the frame.
        std::fill(bytes.end() - 4, bytes.end(), 0xFF);
        ASSERT_TRUE(vehicle.frame(SBUS_ENTERTAIN_CD_DATA, bytes));
        wait(kSettlingTime);
        // The zero bytes ahead of the text give track 0 of 0, which proves that the frame has been
        // taken in before the pictures are compared.
        EXPECT_EQ(shownText("entertainment_line_2_text"), L"0 / 0");
        EXPECT_TRUE(samePicture(panelPicture({0, 0, 440, 422}), leftDial)) << first;
    }
}

TEST_F(EntertainmentTest, SelectsABankFromTheMenu) {
    start();
    forgetSent();
    pressRightPad(Right);
    EXPECT_EQ(sent(Signal::ListRequestType), Values{2});
    EXPECT_EQ(texts(), (Texts{L"Entertainment", L"AM", L"FM", L"SAT", L"DAB"}));
    EXPECT_TRUE(matchesReference(tray(), "infotainment/source_menu"));

    // Right and Left choose a bank within the highlighted row. On AM the first Right and Ok send
    // 1, the next Right wraps round and Ok sends 0. Down moves to FM, whose first bank sends 2;
    // two Rights and a Left then leave its second bank, which sends 3.
    pressRightPad({Right, Ok, Right, Ok, Right, Down, Ok, Right, Right, Left, Ok});
    EXPECT_EQ(sent(Signal::EntertainCmd), (Values{1, 0, 2, 3}));
    EXPECT_EQ(selected(), L"FM") << "the menu stays until the vehicle has obeyed";
    set(Signal::u8EntCmdComplete, 1);
    // The completion signal closes the menu. The page still says FM 1 because nobody has changed
    // the base or band signals.
    EXPECT_EQ(texts().front(), L"FM 1");

    // Left closes a menu that has just been opened and returns to the page; one more Left leaves
    // the page for the top menu.
    pressRightPad({Right, Left});
    EXPECT_EQ(texts().front(), L"FM 1");
    pressRightPad(Left);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(EntertainmentTest, PagesThroughAListThatGoesOn) {
    start();
    pressRightPad(Right);
    sendList(sim::ListType::Entertainment, 12);
    forgetSent();
    // Up from the first row wraps to the end. Of the 12 entries sent, the menu offers 8, and a
    // note on two rows stands for the rest; Ok on it must send nothing.
    pressRightPad({Up, Ok});
    EXPECT_EQ(texts(),
              (Texts{L"Entertainment", L"7", L"8", L"More entries on the", L"centre display"}));
    EXPECT_EQ(sent(Signal::EntertainCmd), Values{});

    pressRightPad({Up, Up, Up, Ok});
    EXPECT_EQ(texts(), (Texts{L"Entertainment", L"4", L"5", L"6", L"7"}));
    // An entry of the vehicle's list is chosen with the one command 12 and its position in a
    // second signal, whereas a bank has a command of its own.
    EXPECT_EQ(sent(Signal::EntertainCmd), Values{12});
    EXPECT_EQ(sent(Signal::EntertainCmdArgument), Values{6});

    pressRightPad({Down, Down, Down, Down});
    EXPECT_EQ(selected(), L"AM");
}

TEST_F(EntertainmentTest, KeepsTheHighlightInViewWhenTheMenuChanges) {
    start();
    // Three Ups wrap from AM to CD and then pass DAB to reach SAT. Five sources do not fit the
    // four rows, so AM has scrolled out.
    pressRightPad({Right, Up, Up, Up});
    ASSERT_EQ(texts(), (Texts{L"Entertainment", L"FM", L"SAT", L"DAB", L"CD"}));
    sendList(sim::ListType::Entertainment, 3);
    EXPECT_EQ(selected(), L"SAT");
    forgetSent();
    pressRightPad(Ok);
    // The new list is added below the sources, so SAT keeps its place and Ok sends the command of
    // its first bank, 5.
    EXPECT_EQ(sent(Signal::EntertainCmd), Values{5});

    // From SAT the four steps are DAB, CD, 1 and 2, the second entry of the list just sent.
    pressRightPad({Down, Down, Down, Down});
    ASSERT_EQ(selected(), L"2");
    sendList(sim::ListType::Entertainment, 1);
    EXPECT_EQ(selected(), L"AM") << "the highlighted entry has gone";

    pressRightPad(Down);
    set(Signal::u8CDNoDiscStatus, 1);
    EXPECT_EQ(selected(), L"AM") << "the number of sources has changed";

    // The missing disc has already taken CD out of the menu. With the list empty and the three
    // radios gone too, no row is left, and the buttons must cope with that.
    sendList(sim::ListType::Entertainment, 0);
    set({{Signal::u8VOPSConfigAMFM, 0},
         {Signal::u8VOPSConfigSdars, 0},
         {Signal::u8VOPSConfigDAB, 0}});
    forgetSent();
    pressRightPad({Up, Down, Right, Ok});
    EXPECT_EQ(texts(), Texts{L"Entertainment"});
    EXPECT_EQ(sent(Signal::EntertainCmd), Values{});
}

TEST_F(EntertainmentTest, TheVehicleSwitchesSourcesAndStations) {
    // From here the simulated vehicle carries out the commands, so the texts come from its own
    // stations and media and not from the fixture.
    vehicle.respond(true);
    start();
    pressRightPad({Right, Down, Down, Ok, Up});
    EXPECT_EQ(texts(),
              (Texts{L"SAT 1", L"047", L"Upland Classic", L"Nocturne in E flat", L"Ilse Marrow"}));

    pressRightPad({Right, Up, Up, Ok});
    EXPECT_EQ(texts(), (Texts{L"Memory card", L"Source not available"}));
    EXPECT_EQ(sent(Signal::ListClearLumoUnavailCmd), Values{});
    pressRightPad(Right);
    // The notice about the missing source is not cleared by being shown; the command goes out when
    // Right leaves it for the menu.
    EXPECT_EQ(sent(Signal::ListClearLumoUnavailCmd), Values{0});

    pressRightPad({Up, Up, Up, Ok});
    EXPECT_EQ(texts(), Texts{L"Please wait"});
    wait(2s);
    EXPECT_EQ(texts(),
              (Texts{L"Wireless audio", L"Lanterns at Dusk", L"Fennel & Rye", L"27 / 214"}));
}

TEST_F(EntertainmentTest, WaitsForTheMediaSystem) {
    start();
    set(Signal::u8AwaitLumo, 1);
    set(Signal::u16FMFrequency, 257);
    // The wait message swallows this press: once the wait is over the entertainment page is still
    // there, already with the frequency that arrived meanwhile (25.7 above 76.0 gives 101.7).
    pressRightPad(Left);
    EXPECT_EQ(texts(), Texts{L"Please wait"});
    set(Signal::u8AwaitLumo, 0);
    EXPECT_EQ(texts(), (Texts{L"FM 1", L"101.7", L"MHz", L"COAST"}));

    pressRightPad(Right);
    set(Signal::u8AwaitLumo, 1);
    // The second Ok must not repeat the cancel command, so exactly one value is expected.
    pressRightPad({Ok, Ok});
    EXPECT_EQ(sent(Signal::EntertainPleaseWaitCancelCmd), Values{0});
    set(Signal::u8AwaitLumo, 2);
    EXPECT_EQ(texts().front(), L"FM 1") << "cancelling closes the menu";

    set(Signal::u8AwaitLumo, 1);
    set(Signal::u8AwaitLumo, 2);
    EXPECT_TRUE(isMenuShown()) << "the media system has given up";
}

TEST_F(EntertainmentTest, ReportsAnUnreadableDiscOnceAndAfterACall) {
    start();
    set(Signal::u8CDUnableToReadStatus, 1);
    wait(2s);
    // After two seconds the popup is still up, so the call that follows interrupts it before its
    // time has run out.
    EXPECT_EQ(texts(), (Texts{L"CD", L"Disc unreadable"}));
    setPhone(2, 0);
    wait(5s);
    EXPECT_EQ(texts().front(), L"Incoming call");
    setPhone(0, 0);
    wait(2s);
    // The popup starts its time afresh after the call: it has now been up for two seconds before
    // it and two after, and it goes within the third.
    EXPECT_EQ(texts(), (Texts{L"CD", L"Disc unreadable"}));
    wait(1s);
    set(Signal::u8CDUnableToReadStatus, 1);
    // Sending the value 1 again is no new report, since the status never went back to 0.
    EXPECT_FALSE(isPopupShown());

    // One that came while another page was shown is due on entry, and goes as any other.
    pressRightPad(Left);
    set(Signal::u8CDUnableToReadStatus, 0);
    set(Signal::u8CDUnableToReadStatus, 1);
    // Enters the page again from the top menu, where Left had gone.
    pressRightPad(Ok);
    EXPECT_TRUE(isPopupShown());
    wait(3s);
    EXPECT_FALSE(isPopupShown());
}

} // namespace

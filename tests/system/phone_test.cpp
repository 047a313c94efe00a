/*
 * Plays the phone side of the vehicle against the infotainment display: lists of entries, call
 * states and caller names go in as signals, and right-pad presses answer them. A test normally
 * sets the caller first and the call state after it, then checks the page's rows, the popups above
 * it and the commands sent. Where vehicle.respond(true) is set, the simulated vehicle reacts to
 * commands by itself; elsewhere the test supplies each state change. Much of the checking concerns
 * time, since a call-ended popup holds back the buttons for about three seconds.
 */
#include "display/hmi_view/screens/info_decks.h"
#include "tests/system/infotainment_test.h"

namespace {

using enum sim::Button;
using sim::ListType;

// Counting from Idle = 0 makes InCall 5. The values 6 and 8 are skipped, so the last two need
// their numbers written out.
enum Status : u32 {
    Idle,
    NoPhone,
    Ringing,
    SecondRinging,
    Dialling,
    InCall,
    TwoCalls = 7,
    Conference = 9
};
// Nobody marks the caller as not valid: the page then shows Unknown even if a name is still being
// sent.
enum Slot : u32 { Nobody, Primary, Secondary };

class PhoneTest : public InfotainmentTest {
protected:
    void start() { startOn(InfotainmentScreen::Phone); }

    // Both slots share one name signal and one number signal. The texts are stored before the slot
    // is set, so they are in place when the display learns whose they are.
    void setCaller(Slot slot, std::string_view name, std::string_view number = "555 0142") {
        vehicle.store(Signal::strCallerIDNameText, name);
        vehicle.store(Signal::strCallerIDNumberText, number);
        set({{Signal::u8CallerIDValidity, slot}, {Signal::u8CallerIDIcon, 1}});
    }

    void startInCall() {
        setCaller(Primary, "Alex");
        setPhone(InCall, 1);
        start();
    }
};

TEST_F(PhoneTest, PagesThroughItsLists) {
    start();
    sendList(ListType::Phone, 5);
    // A page has four rows. Four times Down from the first entry reaches the fifth and moves the
    // page by one, to 2 to 5.
    pressRightPad({Down, Down, Down, Down});
    EXPECT_EQ(texts(), (Texts{L"Phone", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(selected(), L"5");
    // The first Down wraps from entry 5 to entry 1 and the second goes to entry 2, which is why
    // the request below carries the argument 2.
    pressRightPad({Down, Down});
    EXPECT_EQ(texts(), (Texts{L"Phone", L"1", L"2", L"3", L"4"}));

    forgetSent();
    pressRightPad(Right);
    EXPECT_EQ(sent(Signal::ListRequestType), Values{1});
    EXPECT_EQ(sent(Signal::ListRequestArgument), Values{2});
    sendList(ListType::PhoneNumbers, 12);
    // Of twelve numbers eight are offered, followed by a notice of two lines. Up wraps onto that
    // notice, and the Ok there dials nothing.
    pressRightPad({Up, Ok});
    EXPECT_EQ(texts(), (Texts{L"7", L"8", L"More entries on the", L"centre display"}));
    // Up three times from the notice passes 8 and 7 and stops at 6, the one number that is
    // dialled.
    pressRightPad({Up, Up, Up, Ok});
    EXPECT_EQ(texts(), (Texts{L"5", L"6", L"7", L"8"}));
    EXPECT_EQ(sent(Signal::DialPhoneSpecificListCmd), Values{6});

    pressRightPad(Left);
    EXPECT_EQ(sent(Signal::ListRequestType), (Values{1, 0}));
    sendList(ListType::Phone, 3);
    EXPECT_FALSE(shownValue("infotainment_down_arrow_deck"));
    pressRightPad(Ok);
    sendList(ListType::PhoneNumbers, 1);
    // A held Left leaves for the menu straight from the numbers, without stopping at the list of
    // entries.
    pressRightPad(Left, 2200ms);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(PhoneTest, GivesUpOnAListAlthoughAnotherHasCome) {
    start();
    // This list is of another type, so it must neither fill the page nor keep it waiting for its
    // own.
    sendList(ListType::Entertainment, 3);
    wait(1500ms);
    EXPECT_EQ(texts(), Texts{L"Phone"});
    forgetSent();
    pressRightPad({Down, Ok});
    // With no rows on the page, Ok has no entry to ask about and sends no request.
    EXPECT_EQ(sent(Signal::ListRequestType), Values{});

    sendList(ListType::Phone, 2);
    EXPECT_EQ(texts(), (Texts{L"Phone", L"1", L"2"})) << "a late list fills the empty page";
    wait(3s);
    pressRightPad(Left);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(PhoneTest, LetsTheWaitForAListBeCancelled) {
    start();
    sendList(ListType::Phone, 2);
    vehicle.press(sim::Pad::Rh, Ok);
    set(Signal::u8AwaitLumo, 1);
    EXPECT_EQ(texts(), Texts{L"Please wait"});
    forgetSent();
    pressRightPad(Ok);
    set(Signal::u8AwaitLumo, 0);
    // Cancelling sends the cancel command and also asks for list 0 again, so that the page has
    // rows to return to.
    EXPECT_EQ(sent(Signal::PhonePleaseWaitCancelCmd), Values{0});
    EXPECT_EQ(sent(Signal::ListRequestType), Values{0});
    EXPECT_FALSE(isPopupShown());

    set(Signal::u8AwaitLumo, 1);
    set(Signal::u8AwaitLumo, 2);
    // When the wait turns from 1 to 2 instead of 0, the page is left for the menu.
    EXPECT_TRUE(isMenuShown());
}

TEST_F(PhoneTest, FollowsTheConnectionToThePhone) {
    setPhone(NoPhone, 0);
    start();
    EXPECT_EQ(texts(), (Texts{L"Phone", L"No phone connected"}));
    setPhone(InCall, 1);
    EXPECT_EQ(texts(), (Texts{L"Unknown", L"End call", L"Hold call", L"Mute"}));
    set(Signal::u8InfotainCommLost, 1);
    EXPECT_THAT(texts(), testing::Contains(L"responding"));
    pressRightPad(Left);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(PhoneTest, DialsANumber) {
    vehicle.respond(true);
    start();
    pressRightPad(Ok);
    EXPECT_TRUE(matchesReference(tray(), "infotainment/dial_list"));
    pressRightPad({Down, Ok, Down});
    EXPECT_EQ(texts(), (Texts{L"Calling", L"Workshop", L"End call"}));
    pressRightPad(Ok);
    EXPECT_EQ(sent(Signal::PhoneActiveCallCmd), Values{0});
    wait(3s);
    // The wait outlasts the call-ended popup. The cursor is still on the entry that was dialled,
    // so Ok can call it again.
    EXPECT_EQ(selected(), L"Workshop");

    pressRightPad(Ok);
    wait(2s);
    // The log still holds the first attempt, hence the same entry twice.
    EXPECT_EQ(sent(Signal::DialPhoneSpecificListCmd), (Values{2, 2}));
    EXPECT_EQ(texts(), (Texts{L"Workshop", L"End call", L"Hold call", L"Mute"}));
}

TEST_F(PhoneTest, TakesACallFromRingingToItsEnd) {
    vehicle.respond(true);
    start();
    setCaller(Primary, "");
    setPhone(Ringing, 0);
    EXPECT_TRUE(matchesReference(tray(), "infotainment/incoming_call"));
    setCaller(Primary, "Alex");
    EXPECT_EQ(texts(), (Texts{L"Incoming call", L"Alex", L"Accept", L"Reject"}));
    pressRightPad(Ok);
    EXPECT_EQ(sent(Signal::PhoneIncomingCallCmd), Values{0});
    wait(2s);
    EXPECT_EQ(shownText("phone_duration_text"), L"0:02");

    // Up wraps from End call to Mute, the last row.
    pressRightPad({Up, Ok});
    EXPECT_EQ(texts(), (Texts{L"Alex", L"Unmute", L"End call"}));
    pressRightPad({Ok, Down, Ok});
    EXPECT_EQ(texts(), (Texts{L"Alex", L"Resume call", L"End call"}));
    pressRightPad({Ok, Ok});
    // Mute 3, unmute 4, hold 1, resume 2 and end 0, in the order pressed. Unmute and Resume call
    // each stand first in their menu, and the cursor is back on End call after each of them.
    EXPECT_EQ(sent(Signal::PhoneActiveCallCmd), (Values{3, 4, 1, 2, 0}));

    // Had these presses got through, Down would have moved the cursor and Left would have left the
    // page.
    pressRightPad({Down, Left});
    EXPECT_EQ(texts(), Texts{L"Call ended"});
    wait(2s);
    EXPECT_EQ(selected(), L"Recent calls") << "the popup has swallowed the buttons";
}

TEST_F(PhoneTest, MakesRoomForTheCallsDuration) {
    startInCall();
    const struct {
        u32 seconds;
        std::wstring text;
        i32 callerWidth;
    } cases[] = {{59, L"0:59", 186},
                 {3599, L"59:59", 175},
                 {3600, L"1:00:00", 158},
                 {65535, L"--:--:--", 147}};
    for (const auto& [seconds, text, callerWidth] : cases) {
        set(Signal::u16CallDuration, seconds);
        EXPECT_EQ(shownText("phone_duration_text"), text);
        EXPECT_EQ(shownValue("phone_headline_max_pixel_count"), callerWidth);
    }
}

TEST_F(PhoneTest, SwapsTwoCalls) {
    vehicle.respond(true);
    startInCall();
    setCaller(Secondary, "Priya");
    setPhone(SecondRinging, 1);
    EXPECT_EQ(texts(), (Texts{L"Call waiting", L"Priya", L"Accept", L"Reject"}));
    pressRightPad(Ok);
    EXPECT_EQ(texts().front(), L"Priya");
    set(Signal::u8PhoneCallSwitchStatus, 1);
    EXPECT_EQ(texts().front(), L"Alex");
    pressRightPad(Ok);
    wait(3s);
    EXPECT_EQ(texts().front(), L"Priya");
    // The name is still sent, but without a valid slot it is not used.
    setCaller(Nobody, "Priya");
    EXPECT_EQ(texts().front(), L"Unknown");
}

TEST_F(PhoneTest, EndsAConferenceOnceWithItsLastCall) {
    startInCall();
    setPhone(Conference, 3);
    // Going from three calls to two ends neither the conference nor opens a popup.
    setPhone(Conference, 2);
    EXPECT_EQ(texts().front(), L"Conference");
    setPhone(Idle, 0);
    EXPECT_EQ(texts(), (Texts{L"Call ended", L"Conference"}));
    wait(3s);
    setPhone(NoPhone, 0);
    // The end was already announced at Idle, so the later change to NoPhone must not announce it
    // again.
    EXPECT_FALSE(isPopupShown());
}

TEST_F(PhoneTest, KeepsARingingCallInViewWhenAnotherEnds) {
    startInCall();
    setPhone(Idle, 0);
    setPhone(Ringing, 0);
    // Longer than the call-ended popup lasts, so a leftover timer would have closed the ringing
    // call by now.
    wait(4s);
    EXPECT_EQ(selected(), L"Accept");

    setPhone(SecondRinging, 2);
    // The running call ends while the other still rings. The popup with Accept and Reject must
    // stay, and its Down and Ok then send 1 to reject.
    setPhone(Ringing, 1);
    EXPECT_EQ(selected(), L"Accept");
    wait(4s);
    pressRightPad({Down, Ok});
    EXPECT_EQ(sent(Signal::PhoneIncomingCallCmd), Values{1});
    EXPECT_FALSE(isPopupShown());
}

TEST_F(PhoneTest, BlocksTheButtonsOnlyWhileACallEndedPopupSaysSo) {
    vehicle.respond(true);
    startInCall();
    setCaller(Secondary, "Priya");
    setPhone(SecondRinging, 2);
    setPhone(Ringing, 1);
    EXPECT_EQ(texts().front(), L"Incoming call") << "no call-ended popup over the ringing call";
    pressRightPad(Ok);
    EXPECT_EQ(sent(Signal::PhoneIncomingCallCmd), Values{0});
    pressRightPad(Down);
    EXPECT_EQ(selected(), L"Hold call") << "well inside 3 s of the end of the first call";

    setPhone(Idle, 0);
    pressRightPad(Left);
    // Left is held back while the popup is up. The same press after 3 s reaches the page and leads
    // to the menu.
    EXPECT_EQ(texts(), Texts{L"Call ended"});
    wait(3s);
    pressRightPad(Left);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(PhoneTest, FreesTheButtonsWhenARingingCallCoversTheCallEndedPopup) {
    vehicle.respond(true);
    startInCall();
    setPhone(Idle, 0);
    EXPECT_EQ(texts(), Texts{L"Call ended"});

    setCaller(Primary, "Priya");
    // The new call covers the popup before its 3 s are over. The block on the buttons must go with
    // it, or the Ok below would be lost.
    setPhone(Ringing, 1);
    pressRightPad(Ok);
    EXPECT_EQ(sent(Signal::PhoneIncomingCallCmd), Values{0});
    setPhone(InCall, 1);
    pressRightPad(Down);
    EXPECT_EQ(selected(), L"Hold call") << "well inside 3 s of the end of the first call";
}

TEST_F(PhoneTest, NamesACallerFromTheStartAndLeavesTheAnswerToTheDriver) {
    setCaller(Primary, "Alex");
    setPhone(Ringing, 0);
    // The call was ringing before the display started, and on a page other than the phone's; the
    // popup has to appear all the same.
    startOn(InfotainmentScreen::Summary);
    EXPECT_EQ(texts(), (Texts{L"Incoming call", L"Alex", L"Accept", L"Reject"}));

    set(Signal::u8AbnormalVoltage, 1);
    set(Signal::u8AbnormalVoltage, 0);
    EXPECT_EQ(selected(), L"Accept");
    // Voltage trouble takes the popup away and brings it back, and neither step may accept or
    // reject the call on the driver's behalf.
    EXPECT_EQ(sent(Signal::PhoneIncomingCallCmd), Values{});
}

} // namespace

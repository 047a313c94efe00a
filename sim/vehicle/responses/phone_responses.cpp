// The phone's answers: lists of invented people, and calls that are placed, taken, held and ended.
#include "sim/vehicle/infotainment_list.h"
#include "sim/vehicle/responses/responses.h"

#include <memory>

namespace sim {
namespace {

enum class Request { Phone = 0, Numbers = 1 };
enum class Action { End = 0, Hold = 1, Resume = 2, Mute = 3, Unmute = 4 };

// The two ringing states are only read here. Nothing in Phone sets them, so a call has to be made
// to ring from elsewhere.
enum class Status {
    Idle = 0,
    Ringing = 2,
    SecondCallRinging = 3,
    Dialling = 4,
    InCall = 5,
    OnHold = 6,
    TwoCalls = 7,
};

constexpr u32 kAccept = 0;
constexpr u32 kPrimaryCaller = 1;
constexpr Duration kRingingTime = 2s;

using enum NumberKind;
using enum LastCall;

constexpr ListEntry kRecent[] = {{"Alex Morgan", Mobile, Received},
                                 {"Workshop", Work, Dialled},
                                 {"555 0142", Other, Missed},
                                 {"Home", Home, Dialled},
                                 {"Priya Nair", Mobile, Received}};
constexpr ListEntry kMissed[] = {{"555 0142", Other, Missed}, {"", Other, Missed}};
constexpr ListEntry kFavourites[] = {{"Home", Home}, {"Alex Morgan", Mobile}, {"Office", Work}};
constexpr ListEntry kPhoneBook[] = {
    {"Alex Morgan", Mobile}, {"Björn Ek", Mobile}, {"Chloé Garnier", Work}, {"Dentist", Work},
    {"Home", Home},          {"Jo Okafor", Home},  {"Office", Work},        {"Priya Nair", Mobile},
    {"Sam Lindley", Mobile}, {"Workshop", Work}};
constexpr ListEntry kVoicemail[] = {{"555 0100"}};

constexpr ListEntry kRoot[] = {
    {"Recent calls"}, {"Missed calls"}, {"Favourites"}, {"Phone book"}, {"Voicemail"}};
// In the order of kRoot, as one index picks both the heading and the list. The arrays are static,
// so mOpenList never dangles.
constexpr std::span<const ListEntry> kNumbers[] = {kRecent, kMissed, kFavourites, kPhoneBook,
                                                   kVoicemail};

// The call's status and count live in the vehicle's signals, so changes made elsewhere are seen
// too. Kept here are just the list opened last and the call number that tells old timers to stop.
class Phone {
public:
    explicit Phone(Vehicle& vehicle) : mVehicle(vehicle) {}

    void sendList(Request request, std::size_t entry) {
        if (request == Request::Phone) {
            postList(mVehicle, ListType::Phone, "", kRoot);
        } else if (request == Request::Numbers && entry < std::size(kRoot)) {
            // Remembered whole, though the frame carries eight entries, so that dial can reach the
            // ninth and tenth of the phone book.
            mOpenList = kNumbers[entry];
            postList(mVehicle, ListType::PhoneNumbers, kRoot[entry].text, mOpenList);
        }
    }

    void dial(std::size_t entry) {
        // Holds for every entry until a list has been opened, and for an argument of 0, which
        // wraps to a huge index.
        if (entry >= mOpenList.size()) {
            return;
        }
        mVehicle.store(Signal::strCallerIDNameText, mOpenList[entry].text);
        mVehicle.store(Signal::strCallerIDNumberText, "");
        mVehicle.post({{Signal::u8CallerIDIcon, static_cast<u32>(mOpenList[entry].kind)},
                       {Signal::u8CallerIDValidity, kPrimaryCaller}});
        report(Status::Dialling, 1);
        mVehicle.after(kRingingTime, [this, call = ++mCall] {
            // Both tests are needed. After a hang-up the number still matches but the status does
            // not. After a hang-up and a second dial within two seconds the status is Dialling
            // again, but the number has moved on, say from 1 to 2.
            if (call == mCall && status() == Status::Dialling) {
                connect();
            }
        });
    }

    void answer(bool accept) {
        if (status() == Status::SecondCallRinging) {
            // Turning the second caller down goes back to the first call.
            report(accept ? Status::TwoCalls : Status::InCall, accept ? 2 : 1);
        } else if (status() == Status::Ringing && accept) {
            connect();
        } else if (status() == Status::Ringing) {
            report(Status::Idle, 0);
        }
    }

    void act(Action action) {
        // Holding and resuming change the status but pass the number of calls on as it was.
        const u32 calls = mVehicle.value(Signal::u8PhoneCallCount);
        switch (action) {
        case Action::End: hangUp(); break;
        case Action::Hold: report(Status::OnHold, calls); break;
        case Action::Resume: report(Status::InCall, calls); break;
        case Action::Mute: mVehicle.post(Signal::u8PhoneMuteStatus, 1); break;
        case Action::Unmute: mVehicle.post(Signal::u8PhoneMuteStatus, 0); break;
        }
    }

private:
    Status status() const { return static_cast<Status>(mVehicle.value(Signal::u8PhoneStatus)); }

    void report(Status next, u32 calls) {
        mVehicle.post(
            {{Signal::u8PhoneStatus, static_cast<u32>(next)}, {Signal::u8PhoneCallCount, calls}});
    }

    void connect() {
        mVehicle.store(Signal::u16CallDuration, 0);
        report(Status::InCall, 1);
        // The new number also stops a counter left from an earlier call.
        countSeconds(++mCall);
    }

    void countSeconds(u32 call) {
        mVehicle.after(1s, [this, call] {
            // Ends the chain when the number is out of date or no call is left. A call on hold
            // keeps its count, so its seconds go on.
            if (call == mCall && mVehicle.value(Signal::u8PhoneCallCount) != 0) {
                mVehicle.post(Signal::u16CallDuration, mVehicle.value(Signal::u16CallDuration) + 1);
                countSeconds(call);
            }
        });
    }

    void hangUp() {
        if (status() == Status::TwoCalls) {
            // One of the two calls goes on, and so does the seconds counter.
            report(Status::InCall, 1);
        } else {
            // Muting ends with the last call, not when one of two ends.
            mVehicle.store(Signal::u8PhoneMuteStatus, 0);
            report(Status::Idle, 0);
        }
    }

    Vehicle& mVehicle;
    std::span<const ListEntry> mOpenList;
    u32 mCall = 0; // what is still due from an earlier call must not touch this one
};

} // namespace

void addPhoneResponses(Vehicle& vehicle) {
    const auto phone = std::make_shared<Phone>(vehicle);
    vehicle.answer(SBUS_LIST_REQUEST_CMD, [phone](const Frame& command) {
        phone->sendList(static_cast<Request>(command.value(Signal::ListRequestType)),
                        command.value(Signal::ListRequestArgument) - 1);
    });
    vehicle.answer(SBUS_DIAL_PHONE_SPECIFIC_LIST_CMD, [phone](const Frame& command) {
        // Entries count from 1 in the command.
        phone->dial(command.value(Signal::DialPhoneSpecificListCmd) - 1);
    });
    vehicle.answer(SBUS_PHONE_INCOMING_CALL_CMD, [phone](const Frame& command) {
        // Any value but 0 turns the call down.
        phone->answer(command.value(Signal::PhoneIncomingCallCmd) == kAccept);
    });
    vehicle.answer(SBUS_PHONE_ACTIVE_CALL_CMD, [phone](const Frame& command) {
        phone->act(static_cast<Action>(command.value(Signal::PhoneActiveCallCmd)));
    });
    vehicle.answer(SBUS_PHONE_PLEASE_WAIT_CANCEL_CMD,
                   [&vehicle](const Frame& /*command*/) { vehicle.post(Signal::u8AwaitLumo, 0); });
}

} // namespace sim

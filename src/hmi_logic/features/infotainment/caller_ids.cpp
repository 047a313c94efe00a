/*
 * Keeps a caller id for each of two calls. A received id is copied from the signal globals into
 * the slot that its validity names, a switch of calls swaps the slots, and callerIn turns a slot
 * into text and icon for a page.
 */
#include "hmi_logic/features/infotainment/caller_ids.h"

#include <utility>

#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/page_parts.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

namespace {

enum class Validity : u8 { Primary = 1, Secondary = 2, PrimaryOutgoing = 3 };

struct CallerId {
    decltype(strCallerIDNameText) name{};
    decltype(strCallerIDNumberText) number{};
    PhoneIcon icon = PhoneIcon::None;
};

CallerId primary;
CallerId secondary;

} // namespace

void PhnUpdateCallerId() {
    const CallerId received{strCallerIDNameText, strCallerIDNumberText, PhoneIcon{u8CallerIDIcon}};
    switch (Validity{u8CallerIDValidity}) {
    case Validity::Primary:
    case Validity::PrimaryOutgoing: primary = received; break;
    case Validity::Secondary: secondary = received; break;
    // Any other validity empties both slots.
    default: primary = secondary = {}; break;
    }
    // The charts are told after the slots have changed, so that what they draw in response uses
    // the new ids.
    hmi_system_model_event(SystemEvent::CallerIdChanged);
    hmi_phone_model_event(PhoneEvent::CallerIdsChanged);
}

void PhnSwapCallerIds(u8 switchStatus) {
    if (switchStatus == kCallsSwitched) {
        std::swap(primary, secondary);
        hmi_phone_model_event(PhoneEvent::CallerIdsChanged);
    }
}

infotainment::Caller infotainment::callerIn(CallerSlot slot) {
    const CallerId& id = slot == CallerSlot::Primary ? primary : secondary;
    const TextView text = TextView(id.name).empty() ? TextView(id.number) : TextView(id.name);
    // With neither name nor number the stored icon is left out too.
    return {.text = vehicleText(text, Text::PhoneUnknown),
            .icon = text.empty() ? PhoneIcon::None : id.icon};
}

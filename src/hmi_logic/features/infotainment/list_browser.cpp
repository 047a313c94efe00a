/*
 * Sends list requests to the infotainment unit; for the phone lists it also notes which list is
 * awaited and starts the timeout, while for the entertainment list it first empties the browser.
 */
#include "hmi_logic/features/infotainment/list_browser.h"

#include "hmi_logic/core/timers.h"
#include "infrastructure/sbus/send.h"

namespace {

constexpr u32 kListTimeoutMs = 2000;

} // namespace

bool InfotainListRequest(ListRequest request, u8 entry) {
    if (request == ListRequest::Entertainment) {
        // Otherwise the entries of the previous list could pass for the new one until that
        // arrives.
        InfotainListBrowserClear();
    } else {
        awaitedInfotainList = request == ListRequest::Phone ? InfotainListType::Phone
                                                            : InfotainListType::PhoneNumbers;
        HmiTimeoutStart(HmiTimeoutId::ListRequest, kListTimeoutMs);
    }
    return sbus::send({{Signal::ListRequestType, static_cast<u32>(request)},
                       {Signal::ListRequestArgument, entry}});
}

void InfotainListBrowserClear() {
    strInfotainListBrowserHeadingString = {};
    u8InfotainListBrowserStrings = {};
    u8InfotainListBrowserListType = 0;
    u8InfotainListBrowserListStringType = 0;
    u8InfotainListBrowserListEntries = 0;
}

bool InfotainSendListClear() { return sbus::send(Signal::ListClearLumoUnavailCmd, 0); }

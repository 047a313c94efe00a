/*
 * Remembers in the page memory signals what the two menu areas showed last, and packs those
 * signals into sbus frames. The setters change memory alone: nothing goes out until one of the
 * send functions is called, so set first and send afterwards. The getters of the infotainment
 * screen and menu item can write as well, since they replace an entry whose function is
 * unavailable, and a later frame then carries the replacement.
 */
#include "hmi_logic/core/page_memory.h"

#include "hmi_logic/core/menus.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "infrastructure/sbus/send.h"

void SetLastActiveScreen(LeftPage page) { u8LastActiveScreenStatus = static_cast<u8>(page); }

LeftPage GetLastActiveScreen() { return LeftPage{u8LastActiveScreenStatus}; }

// Depends on the numbering of LeftPage: Trip, 2, comes back as 2, while DriverAssist, 4, gives 0,
// the same result as for MainMenu.
u8 GetLastActiveScreenKind() {
    return GetLastActiveScreen() <= LeftPage::FuelEconomy ? u8LastActiveScreenStatus : 0;
}

void SetLastMainMenuPage(MainMenuItem item) {
    // A value above 3 is dropped and the previous item stays remembered.
    if (item <= MainMenuItem::Settings) {
        u8LastMainMenuPageStatus = static_cast<u8>(item);
    }
}

void SendLastScreenFrame() {
    sbus::send({
        {Signal::LastActiveScreenCmd, u8LastActiveScreenStatus},
        {Signal::LastTripPageCmd, u8LastTripPageStatus},
        {Signal::LastFuelPageCmd, u8LastFuelPageStatus},
        {Signal::LastDriverPageCmd, u8LastDriverPageStatus},
        {Signal::LastSettingsPageCmd, u8LastSettingsPageStatus},
        {Signal::LastMainMenuPageCmd, u8LastMainMenuPageStatus},
    });
}

void SetInfotainLastActiveScreen(InfotainmentScreen screen) {
    u8InfotainLastActiveScreenStatus = static_cast<u8>(screen);
}

// The correction is made on reading and written back: a stored 3, Phone, in a vehicle without a
// phone becomes 0, Menu, in the signal itself and not just in the result.
InfotainmentScreen GetInfotainLastActiveScreen() {
    const InfotainmentScreen stored{u8InfotainLastActiveScreenStatus};
    if ((stored == InfotainmentScreen::Entertainment &&
         !isAvailable(InfotainmentItem::Entertainment)) ||
        (stored == InfotainmentScreen::Phone && !isAvailable(InfotainmentItem::Phone))) {
        SetInfotainLastActiveScreen(InfotainmentScreen::Menu);
    }
    return InfotainmentScreen{u8InfotainLastActiveScreenStatus};
}

void SetInfotainLastMainMenuPage(InfotainmentItem item) {
    u8InfotainLastMainMenuPageStatus = static_cast<u8>(item);
}

InfotainmentItem GetInfotainLastMainMenuPage() {
    // Checked on each read, because the byte may hold an item that this vehicle lacks; 0,
    // Entertainment, then turns into 1, Navigation.
    if (!isAvailable(InfotainmentItem{u8InfotainLastMainMenuPageStatus})) {
        SetInfotainLastMainMenuPage(InfotainmentItem::Navigation);
    }
    return InfotainmentItem{u8InfotainLastMainMenuPageStatus};
}

void SetInfotainLastEntertainmentPage(u8 page) { u8InfotainLastEntertainmentPageStatus = page; }

u8 GetInfotainLastEntertainmentPage() { return u8InfotainLastEntertainmentPageStatus; }

u8 GetInfotainLastNavPage() { return u8InfotainLastNavPageStatus; }

void SendInfotainLastScreenFrame() {
    sbus::send({
        {Signal::InfotainLastActiveScreenCmd, u8InfotainLastActiveScreenStatus},
        {Signal::InfotainLastMainMenuPageCmd, u8InfotainLastMainMenuPageStatus},
        {Signal::InfotainLastEntertainmentPageCmd, u8InfotainLastEntertainmentPageStatus},
        {Signal::InfotainLastNavPageCmd, u8InfotainLastNavPageStatus},
        {Signal::InfotainLastPhonePageCmd, u8InfotainLastPhonePageStatus},
    });
}

void SendInfotainLastScreenFrame(u8 navigationPage) {
    // Must come before the call, which reads the page from this signal.
    u8InfotainLastNavPageStatus = navigationPage;
    SendInfotainLastScreenFrame();
}

// Makes room on the cluster's face for the pages that are up. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"

enum class InfotainmentMode : u8 { None = 0, Entertainment = 1, Phone = 2, Navigation = 3 };

struct InfotainmentSummary {
    InfotainmentMode mode = InfotainmentMode::None;
    bool entertainment = false; // which sources the vehicle has
    bool navigation = false;
    bool phone = false;
};

// Opens or closes the dials and fades the backdrop; every page change ends with it. Returns the
// milliseconds until that fade is over.
u64 HmiViewClusterLayoutUpdate(u64 delayMs = 0, bool animated = true);

// Shows the infotainment tab with the sources that exist and the one that is active.
void HmiViewInfotainmentConfigSet(const InfotainmentSummary& summary);

// These bring up the tab or the tray, and do nothing until the cluster has been revealed.
void HmiViewInfoModeSet(InfotainmentMode mode, InfotainmentDeck deck);

inline void HmiViewInfoModeNone(InfotainmentDeck deck) {
    HmiViewInfoModeSet(InfotainmentMode::None, deck);
}
inline void HmiViewInfoModeEntertainment(InfotainmentDeck deck) {
    HmiViewInfoModeSet(InfotainmentMode::Entertainment, deck);
}
inline void HmiViewInfoModePhone(InfotainmentDeck deck) {
    HmiViewInfoModeSet(InfotainmentMode::Phone, deck);
}
inline void HmiViewInfoModeNavigation(InfotainmentDeck deck) {
    HmiViewInfoModeSet(InfotainmentMode::Navigation, deck);
}

bool HmiViewInfoTrayShown();

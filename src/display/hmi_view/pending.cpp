// Entry points of the screens that are not built yet: nothing is shown, and none of them is ever
// up.
#include "display/hmi_view/screens/das_view.h"
#include "display/hmi_view/screens/etm_view.h"
#include "display/hmi_view/screens/info_menu_view.h"

bool HmiViewDasVisible() { return false; }

bool HmiViewEtmVisible() { return false; }

void HmiViewInfoMenuShow(const tInfoMenuPage&) {}

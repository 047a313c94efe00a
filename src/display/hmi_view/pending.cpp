// Entry points of the screens that are not built yet: nothing is shown, and none of them is ever
// up.
#include "display/hmi_view/screens/info_menu_view.h"

void HmiViewInfoMenuShow(const tInfoMenuPage&) {}

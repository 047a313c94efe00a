// The infotainment tray's frame and its pages.
#include "design/screens/screens.h"

namespace design {

void infotainmentTray(Group /*area*/) {}

} // namespace design

// The infotainment popup.
#include "design/screens/screens.h"

namespace design {

void infotainmentPopup(Group /*area*/) {}

} // namespace design

// The driver-assist page.
#include "design/screens/screens.h"

namespace design {

void driverAssist(Group /*area*/) {}

} // namespace design

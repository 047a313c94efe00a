// The pages of the engineering test mode.
#include "design/screens/screens.h"

namespace design {

void engineeringTest(Group /*area*/) {}

} // namespace design

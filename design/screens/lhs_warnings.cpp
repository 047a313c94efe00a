// The warning popups.
#include "design/screens/screens.h"

namespace design {

void lhsWarnings(Group /*area*/) {}

} // namespace design

// The popup of the left-hand area.
#include "design/screens/screens.h"

namespace design {

void lhsPopup(Group /*area*/) {}

} // namespace design

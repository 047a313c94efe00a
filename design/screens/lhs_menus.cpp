// The left-hand menu frame and its pages.
#include "design/screens/screens.h"

namespace design {

void lhsMenus(Group /*area*/) {}

} // namespace design

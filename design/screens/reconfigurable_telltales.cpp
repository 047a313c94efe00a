// The cycling and the dedicated reconfigurable telltales.
#include "design/screens/screens.h"

namespace design {

void reconfigurableTelltales(Group /*area*/) {}

} // namespace design

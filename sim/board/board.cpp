#include "sim/board/board.h"

#include "sim/board/port_block.h"

namespace sim {

void powerOnBoard() { attachDevice(PortBlock::kAddress, PortBlock::kSize, portBlock()); }

} // namespace sim

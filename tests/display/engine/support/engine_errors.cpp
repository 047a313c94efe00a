// Linked in place of the real reporter, whose trace module is never switched on.
#include "display/hmi_rt/gfx_error.h"
#include "tests/display/engine/support/engine_fixture.h"

std::vector<std::wstring> gEngineErrors;

void HmiGfxReportError(const wchar_t* message) { gEngineErrors.emplace_back(message); }

/*
 * Collects what the engine reports, in order, for the tests.
 */
#include "tests/display/engine/support/engine_errors.h"

#include "display/hmi_rt/gfx_error.h"

void HmiGfxReportError(const wchar_t* message) { gEngineErrors.emplace_back(message); }

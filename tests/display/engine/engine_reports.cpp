/*
 * Keeps reported errors in gEngineReports, in the order they arrive.
 */
#include "tests/display/engine/engine_reports.h"

#include "display/hmi_rt/gfx_error.h"

void HmiGfxReportError(const wchar_t* message) { gEngineReports.emplace_back(message); }

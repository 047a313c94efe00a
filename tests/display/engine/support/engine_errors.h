// What the engine has reported. The tests' own HmiGfxReportError takes the trace log's place.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::wstring> gEngineErrors;

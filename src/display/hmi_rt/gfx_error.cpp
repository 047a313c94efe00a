#include "display/hmi_rt/gfx_error.h"

#include "display/hmi_rt/hm_trace_logger.h"

namespace {

constexpr std::size_t kMessageCapacity = 512;

} // namespace

void HmiGfxReportError(const wchar_t* message) {
    std::array<char, kMessageCapacity> narrow{};
    for (std::size_t i = 0; i + 1 < narrow.size() && message[i] != L'\0'; ++i) {
        narrow[i] = static_cast<char>(message[i]);
    }
    HM_TRACE_ERROR(TraceModule::EngineMessage, "Graphics engine message: %s", narrow.data());
}

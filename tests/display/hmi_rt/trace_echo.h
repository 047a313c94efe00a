// Collects the trace lines that are written while it lives.
#pragma once

#include "display/hmi_rt/hm_trace_logger.h"

#include <gmock/gmock.h>

class TraceEcho {
public:
    TraceEcho() {
        cHmTraceLogger::getInstance()->setEcho(true);
        testing::internal::CaptureStderr();
    }
    ~TraceEcho() {
        testing::internal::GetCapturedStderr();
        cHmTraceLogger::getInstance()->setEcho(false);
    }

    // The lines since the last call, each behind a slash.
    std::string take() {
        std::string lines = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        return lines;
    }
};

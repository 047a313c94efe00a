// Where the graphics engine, the render target and the font integration report their failures.
// Any thread may call it; interrupt handlers may not.
#pragma once

// Writes the message, narrowed to bytes, to the trace log when TraceModule::EngineMessage is on.
void HmiGfxReportError(const wchar_t* message);

// The name under which the engine's error-output builtin gets it.
inline constexpr auto& HmiGfxReportErrorOutput = HmiGfxReportError;

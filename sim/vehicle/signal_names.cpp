/*
 * Expands the signal catalogue into a table of names and signals, then searches it from the front.
 * A name must match exactly, including case; otherwise the result is empty.
 */
#include "sim/vehicle/signal_names.h"

namespace sim {
namespace {

struct NamedSignal {
    std::string_view name;
    Signal signal;
};

constexpr NamedSignal kNamedSignals[] = {
#define FRAME(...)
#define SIGNAL(name, ...) {#name, Signal::name},
#include "infrastructure/sbus/catalogue/catalogue.def"
};

} // namespace

std::optional<Signal> signalNamed(std::string_view name) {
    for (const NamedSignal& entry : kNamedSignals) {
        if (entry.name == name) {
            return entry.signal;
        }
    }
    return std::nullopt;
}

} // namespace sim

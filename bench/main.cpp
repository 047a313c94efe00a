/*
 * Runs all registered benchmarks in one process, on a simulated board powered on before them and
 * halted afterwards.
 */
#include "sim/board/board.h"
#include "sim/kernel/kernel.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    sim::keepToOneCore();
    sim::powerOnBoard();
    benchmark::RunSpecifiedBenchmarks();
    sim::halt();
    return 0;
}

/*
 * Powers the simulated board on once for all tests of the run and halts it afterwards.
 */
#include "sim/board/board.h"
#include "sim/kernel/kernel.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    sim::keepToOneCore();
    sim::powerOnBoard();
    const int result = RUN_ALL_TESTS();
    sim::halt();
    return result;
}

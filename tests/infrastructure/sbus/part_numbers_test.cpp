/*
 * Reads part numbers from small text files in a temporary folder that stands in for the board's
 * root, and checks the values as well as the complaints on stderr. The reader is tried first on
 * single files, then through preparePartNumberReply(), which goes through three files and names
 * each one that is of no use. The board's root has to be set before a path is read, because the
 * paths are looked up below it.
 */
#include "infrastructure/sbus/part_number_reply.h"
#include "infrastructure/sbus/part_numbers.h"
#include "sim/board/file_root.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using sbus::PartNumberResult;

TEST(PartNumbers, AreTheLastNonEmptyValuesOfTheTwoKeys) {
    const TemporaryFolder root;
    sim::setBoardRoot(root.path());
    // Values that the file does not give stay "old". Only the first = splits an entry, so B=C is a
    // value, and it replaces the earlier A. An empty value or a key without = changes nothing, a
    // line break stays part of the value, and 200 digits are cut to 126.
    const struct {
        std::string content;
        sbus::PartNumbers expected;
    } cases[] = {
        {"sw_part_number=AB12,rom_part_number=CD34", {"AB12", "CD34"}},
        {"rom_part_number=CD34\n", {"old", "CD34\n"}},
        {"sw_part_number=A,colour=red,,sw_part_number=B=C", {"B=C", "old"}},
        {"sw_part_number=,rom_part_number", {"old", "old"}},
        {"sw_part_number=" + std::string(200, '9'), {std::string(126, '9'), "old"}},
        {"", {"old", "old"}},
    };
    for (const auto& [content, expected] : cases) {
        root.write("numbers.txt", content);
        sbus::PartNumbers numbers{"old", "old"};
        // A file that could be opened counts as read, even when it is empty.
        EXPECT_EQ(get_part_numbers_from_file("/numbers.txt", numbers), PartNumberResult::Read);
        EXPECT_EQ(numbers.software, expected.software) << content;
        EXPECT_EQ(numbers.rom, expected.rom) << content;
    }

    sbus::PartNumbers numbers;
    EXPECT_EQ(get_part_numbers_from_file("/missing.txt", numbers), PartNumberResult::CannotOpen);
    EXPECT_EQ(get_part_numbers_from_file(nullptr, numbers), PartNumberResult::NoPath);
}

TEST(PartNumbers, AFileThatIsOfNoUseIsNamedWithWhatIsWrong) {
    const TemporaryFolder root;
    sim::setBoardRoot(root.path());
    // The empty rom_part_number counts as missing. The second file is not written at all, and the
    // third has neither key, so each of the three gives a different complaint.
    root.write("part_number/ifs1_part_number.txt", "sw_part_number=AB12,rom_part_number=");
    root.write("part_number/ifs3_part_number.txt", "junk");
    testing::internal::CaptureStderr();
    sbus::preparePartNumberReply();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "hmi: part numbers /part_number/ifs1_part_number.txt has no rom_part_number\n"
              "hmi: part numbers /part_number/ifs2_part_number.txt cannot be opened\n"
              "hmi: part numbers /part_number/ifs3_part_number.txt has neither sw_part_number "
              "nor rom_part_number\n");

    // With both keys present in all three files, the same call must write nothing.
    for (const char* file : {"ifs1", "ifs2", "ifs3"}) {
        root.write("part_number/" + std::string(file) + "_part_number.txt",
                   "sw_part_number=A,rom_part_number=B");
    }
    testing::internal::CaptureStderr();
    sbus::preparePartNumberReply();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace

// Runs the built program as a user would.

#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class Program : public testing::Test {
protected:
    // Returns the exit code.
    [[nodiscard]] int run(const std::string& arguments) const {
        const std::string command = "cd '" + folder.path() + "' && '" HMI_PROGRAM "' --headless " +
                                    arguments + " >out 2>errors";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream file(folder.path() + "/" + name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder folder;
};

TEST_F(Program, LogsTheAnswerToTheDrivesLastFrame) {
    folder.write("a.drive", "frame 0x0001 03\n");
    EXPECT_EQ(run("--drive a.drive --link-log link.log"), 0);
    EXPECT_THAT(read("link.log"), ContainsRegex("(^|\n)[0-9]+ vehicle 0x0001 03\n"));
    EXPECT_THAT(read("link.log"), ContainsRegex("\n[0-9]+ hmi 0xC001 01\n"));
}

TEST_F(Program, RunsNothingOfABadDrive) {
    folder.write("a.drive", "frame 0x0001 03\nwait\n");
    EXPECT_EQ(run("--drive a.drive --link-log link.log"), 2);
    EXPECT_EQ(read("errors"), "a.drive:2: the time in milliseconds is missing\n");
    EXPECT_EQ(read("out") + read("link.log"), "");

    EXPECT_EQ(run("--drive missing.drive"), 2);
    EXPECT_THAT(read("errors"), HasSubstr("missing.drive: cannot read"));
    EXPECT_EQ(run("--drive ."), 2);
    EXPECT_EQ(run("--link-log no/such/folder"), 2);
}

} // namespace

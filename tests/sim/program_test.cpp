// Runs the built program as a user would.

#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>
#include <set>
#include <sys/wait.h>

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Runs the program in a temporary folder that lives as long as the fixture. Relative paths in
// arguments and drives therefore resolve there, and read() finds the results in the same place.
// Each run replaces the files output and errors, so a test must read them before it runs the
// program again.
class Program : public testing::Test {
protected:
    // Returns the exit code.
    [[nodiscard]] int run(const std::string& arguments) const {
        // The arguments reach the shell unquoted, so one string can hold several options; a path
        // that may contain spaces needs its own quotes, as the drives below have.
        const std::string command = "cd '" + folder.path() +
                                    "' && HMI_TRACE_FILE=trace.log '" HMI_PROGRAM "' --headless " +
                                    arguments + " >output 2>errors";
        const int status = std::system(command.c_str());
        // An abnormal end of the shell gives -1, which no test expects as an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] std::string read(const std::string& name) const {
        // A file that cannot be opened reads as empty, so comparing with "" does not tell a
        // missing file from an empty one.
        std::ifstream file(folder.path() + "/" + name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder folder;
};

TEST_F(Program, ExplainsItsOptionsAndRefusesOthers) {
    EXPECT_EQ(run("--help"), 0);
    for (const char* option : {"--drive FILE", "--headless", "--link-log FILE", "--root DIR"}) {
        EXPECT_THAT(read("output"), ContainsRegex(std::string(option) + " +[A-Z][a-z]+ "));
    }
    for (const char* mistake : {"--fast", "stray", "--drive", "--root no/such/folder"}) {
        EXPECT_EQ(run(mistake), 2) << mistake;
        // The leading newline demands that a line with the reason comes before the usage text.
        EXPECT_THAT(read("errors"), HasSubstr("\nUsage: hmi [--drive FILE]")) << mistake;
        EXPECT_EQ(read("output"), "") << mistake;
    }
}

TEST_F(Program, AppendsToItsTraceFileAndExitsCleanly) {
    // The earlier line must still open the log afterwards, which shows that the program appends
    // rather than truncates.
    folder.write("trace.log", "an earlier run\n");
    folder.write("a.drive", "set u8IgnPosition 2\nboot\nwait 100\n");
    EXPECT_EQ(run("--drive a.drive"), 0);
    EXPECT_EQ(read("errors"), "");
    EXPECT_THAT(read("output"), Not(HasSubstr("FAILED")));

    const std::string trace = read("trace.log");
    EXPECT_THAT(trace, ContainsRegex("^an earlier run\n"
                                     "[0-9hm.]{12}: 0001 000000 INFO  0000: Log started\n"
                                     ".*Watchdog: monitoring thread"));
    EXPECT_THAT(trace, Not(ContainsRegex("ASSERT|ERROR")));
}

TEST_F(Program, LogsTheAnswerToTheDrivesLastFrame) {
    folder.write("a.drive", "frame 0x0001 03\n");
    // The drive ends with this frame, so the program has to stay long enough for the cluster's
    // answer to reach the log.
    EXPECT_EQ(run("--drive a.drive --link-log link.log"), 0);
    EXPECT_THAT(read("link.log"), ContainsRegex("(^|\n)[0-9]+ vehicle 0x0001 03\n"));
    EXPECT_THAT(read("link.log"), ContainsRegex("\n[0-9]+ hmi 0xC001 01\n"));

    // Linux fails each write to /dev/full for lack of space. The log opens but cannot be written,
    // hence exit code 1 rather than the 2 for wrong usage.
    EXPECT_EQ(run("--drive a.drive --link-log /dev/full"), 1);
    EXPECT_EQ(read("errors"), "/dev/full: cannot write the file\n");
}

TEST_F(Program, RunsNothingOfABadDrive) {
    // The first line is valid and the second is not. An empty log shows that the whole drive is
    // parsed before any of it is played.
    folder.write("a.drive", "frame 0x0001 03\nwait\n");
    EXPECT_EQ(run("--drive a.drive --link-log link.log"), 2);
    EXPECT_EQ(read("errors"), "a.drive:2: the time in milliseconds is missing\n");
    EXPECT_EQ(read("output") + read("link.log"), "");

    EXPECT_EQ(run("--drive missing.drive"), 2);
    EXPECT_THAT(read("errors"), HasSubstr("missing.drive: cannot read"));
    EXPECT_EQ(run("--drive ."), 2);
    EXPECT_EQ(run("--link-log no/such/folder"), 2);
}

TEST_F(Program, ABareRootSaysWhatIsMissingAndTheLinkStillAnswers) {
    // The placeholder makes the root folder exist while everything the program looks for in it is
    // absent.
    folder.write("root/.keep", "");
    folder.write("a.drive", "set u8IgnPosition 2\nboot\nframe 0x0000 00 01\nframe 0x4011 85\n"
                            "wait 1000\nframe 0x4011 00\n");
    EXPECT_EQ(run("--root root --drive a.drive --link-log link.log"), 0);
    for (const char* line : {
             "hmi: /fonts/LinkedFont.ltt cannot be opened, so nothing will be shown\n",
             "hmi: part numbers /part_number/ifs1_part_number.txt cannot be opened\n",
             "hmi: part numbers /part_number/ifs3_part_number.txt cannot be opened\n",
             "hmi: flash /dev/fs0 cannot be opened, so every image fails the ROM test\n",
         }) {
        EXPECT_THAT(read("errors"), HasSubstr(line));
    }
    EXPECT_THAT(read("link.log"), ContainsRegex(" hmi 0xC000 00 00 00 "));
    // The answer must be the very next line after the vehicle's frame.
    EXPECT_THAT(read("link.log"), ContainsRegex("vehicle 0x4011 00\n[0-9]+ hmi 0x8007 "));
}

TEST_F(Program, PlaysTheDemoTheSameEveryTime) {
    const std::filesystem::path here = folder.path();
    ASSERT_EQ(run("--drive '" HMI_DRIVES "/demo.drive' --link-log first.log"), 0) << read("errors");
    // Moves the first run's captures aside, so that the second run fills a new folder and the two
    // can be compared.
    std::filesystem::rename(here / "out", here / "first");
    ASSERT_EQ(run("--drive '" HMI_DRIVES "/demo.drive' --link-log second.log"), 0);
    EXPECT_EQ(read("errors"), "");

    // Compared without EXPECT_EQ, which would print them whole.
    EXPECT_THAT(read("first.log"), HasSubstr(" hmi 0x8001 ")) << "no trip was reset";
    EXPECT_TRUE(read("first.log") == read("second.log"));
    std::set<std::string> pictures;
    for (const auto& capture : std::filesystem::directory_iterator(here / "first")) {
        const std::string name = capture.path().filename();
        EXPECT_TRUE(read("first/" + name) == read("out/" + name)) << name;
        // The set holds whole file contents, so insertion fails when two captures of the drive are
        // byte for byte the same.
        EXPECT_TRUE(pictures.insert(read("first/" + name)).second) << name << " shows nothing new";
    }
    // Without any captures the loop above would pass without checking anything.
    EXPECT_FALSE(pictures.empty());
}

TEST_F(Program, TheServiceDrivesGetWhereTheySay) {
    ASSERT_EQ(run("--drive '" HMI_DRIVES "/engineering_test.drive' --link-log link.log"), 0);
    // The pattern fixes the order of these four frames and allows others in between.
    EXPECT_THAT(read("link.log"),
                ContainsRegex("hmi 0x8088 01\n.* hmi 0x803F .* hmi 0x803C .* hmi 0x8088 00\n"));

    ASSERT_EQ(run("--drive '" HMI_DRIVES "/end_of_line.drive' --link-log link.log"), 0);
    EXPECT_THAT(read("link.log"), HasSubstr("hmi 0x8002 01"));
    EXPECT_THAT(read("link.log"), Not(HasSubstr("hmi 0x8002 03")));
}

} // namespace

/*
 * Puts a shell script named lp into a temporary folder that is the whole PATH, then checks what
 * the printing functions pass to it and how they report its end. The scripts leave their arguments
 * and input in files there, which the tests read back.
 */
#include "platform/printer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

struct PrinterTest : testing::Test {
    // The script sets a PATH of its own, as the test's PATH holds nothing but the folder and cat
    // would not be found.
    void install_lp(const std::string& commands) const {
        folder.write("lp", "#!/bin/sh\nPATH=/usr/bin:/bin\ncd '" + folder.path() + "'\n" + commands + "\n");
        chmod(folder.path("lp").c_str(), S_IRWXU);
    }

    TempFolder folder;
    ScopedVariable path{"PATH", folder.path()};
    // The length 5 keeps the zero byte, where a C string would end. The 300,000 bytes are more
    // than a pipe usually buffers, so the job needs a reader.
    std::string long_job = std::string("\x1B\0\x1A\r\n", 5) + std::string(300'000, '\xFF');
};

TEST_F(PrinterTest, AJobIsTheStandardInputOfLp) {
    install_lp("echo \"$@\" >arguments; cat >job");
    EXPECT_EQ(send_to_printer(long_job), PrintResult::PRINTED);
    EXPECT_EQ(folder.read("arguments"), "-o raw\n");
    EXPECT_TRUE(folder.read("job") == long_job);
}

TEST_F(PrinterTest, AFileNameIsOneArgumentAndNeverAnOption) {
    install_lp("printf '[%s]' \"$@\" >arguments");
    EXPECT_EQ(send_to_spooler("a b;$(id).PRN"), PrintResult::PRINTED);
    EXPECT_EQ(folder.read("arguments"), "[-o][raw][a b;$(id).PRN]");
    // Without the "./" lp would take the name for its option -d.
    EXPECT_EQ(send_to_spooler("-d.PRN"), PrintResult::PRINTED);
    EXPECT_EQ(folder.read("arguments"), "[-o][raw][./-d.PRN]");
}

TEST_F(PrinterTest, AMissingOrFailingLpIsReported) {
    EXPECT_EQ(send_to_printer("job"), PrintResult::NO_PRINTER);
    EXPECT_EQ(send_to_spooler("A.PRN"), PrintResult::NO_PRINTER);
    for (const char* commands : {"cat >/dev/null; exit 1", "kill -9 $$"}) {
        install_lp(commands);
        EXPECT_EQ(send_to_printer("job"), PrintResult::FAILED) << commands;
        EXPECT_EQ(send_to_spooler("A.PRN"), PrintResult::FAILED) << commands;
    }
}

TEST_F(PrinterTest, AnLpThatStopsReadingHasFailedEvenWhenItSaysOtherwise) {
    install_lp("exit 0");
    EXPECT_EQ(send_to_printer(long_job), PrintResult::FAILED);
    // So short a job can be written with nobody reading it, and the script exits with 0, so
    // neither sign gives the failure away.
    EXPECT_EQ(send_to_printer("fits into the pipe"), PrintResult::FAILED);
}

}  // namespace
}  // namespace moxten

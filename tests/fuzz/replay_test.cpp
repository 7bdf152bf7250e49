// The fuzzers' targets on their seeds, and on every input that once showed a fault.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

TEST(Replay, EverySeedIsSound) {
    for (const FuzzTarget& target : fuzz_targets) {
        for (const std::string& seed : target.seeds())
            EXPECT_NO_THROW(target.run(seed)) << target.name << ":\n" << seed;
    }
}

// Each is named after its target and its fault: drawing-huge-arc.
TEST(Replay, NoFindingComesBack) {
    for (const auto& entry : std::filesystem::directory_iterator(MOXTEN_SOURCE_DIR "/fuzz/findings")) {
        const std::string name = entry.path().filename();
        const auto* target =
            std::ranges::find(fuzz_targets, name.substr(0, name.find('-')), &FuzzTarget::name);
        ASSERT_NE(target, fuzz_targets.end()) << name;
        EXPECT_NO_THROW(target->run(read_file(entry.path()))) << name;
    }
}

}  // namespace
}  // namespace moxten

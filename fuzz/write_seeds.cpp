// write_seeds FOLDER: writes the seeds of each target into FOLDER/TARGET.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "fuzz/targets.h"

// Gives each target a folder of its own and numbers its seeds from 1, so a rerun overwrites
// seed-1, seed-2 and so on.
int main(int count, char** words) {
    if (count != 2) {
        std::cerr << "usage: write_seeds FOLDER\n";
        return 2;
    }
    for (const moxten::FuzzTarget& target : moxten::fuzz_targets) {
        const auto folder = std::filesystem::path(words[1]) / target.name;
        std::filesystem::create_directories(folder);
        int number = 0;
        for (const std::string& seed : target.seeds()) {
            // Binary mode keeps the bytes of a seed as they are.
            std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
        }
    }
}

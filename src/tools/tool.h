// What the command-line tools have in common: how one is called, how it fails, and how it names and writes
// its output. A tool is a function from an invocation to an exit code, so it also runs inside a test.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace moxten {

inline constexpr int failure_exit_code = 2;

struct Invocation {
    std::vector<std::string> arguments;  // without the name of the program
    const Files& files;
    std::ostream& console;

    // One absurd width or repeat count in a drawing would otherwise fill the memory.
    std::size_t longest_output = std::size_t{256} << 20;
};

using Tool = int (*)(const Invocation&);

// Runs a tool as the program, in the current directory and on the standard output.
int tool_main(Tool tool, int count, char** words);

// Ends the work of a tool. The message comes without its last line end.
class ToolFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int report_failure(std::ostream& console, const ToolFailure& failure);

// Gives the exit code of the work: 0, or after its message and the bell that of a failure.
template <typename Work>
int reporting_failure(std::ostream& console, Work work) {
    try {
        work();
        return 0;
    } catch (const ToolFailure& failure) {
        return report_failure(console, failure);
    }
}

// The number that an argument starts with, or 0.
int whole_argument(const std::string& argument);
double real_argument(const std::string& argument);

// Nothing unless the whole argument is a number above 0.
std::optional<double> positive_argument(const std::string& argument);

// Only a '.' in the last component of a path starts an extension.
std::string with_extension_if_none(std::string_view path, std::string_view extension);

// The path up to the first, or up to the last, '.' of its own name.
std::string without_extensions(std::string_view path);
std::string without_last_extension(std::string_view path);

struct InputFile {
    std::string name;
    std::string content;
};

// The drawing that an argument names. Fails when there is none.
InputFile open_drawing(const Files& files, const std::string& argument);

// The output of a tool. It is written beside the file of its name, which it replaces only once all of it is
// written.
class OutputFile {
public:
    // Fails with `refusal` when the file cannot be made, and also when it is one of the inputs.
    OutputFile(const Invocation& call, std::string name, const std::vector<std::string>& inputs,
               const std::string& refusal);

    void append(std::string_view bytes) {
        if (bytes.size() > room_) refuse_length();
        file_.append(bytes);
        room_ -= bytes.size();
    }

    void append(char byte) { append({&byte, 1}); }
    std::size_t size() const { return call_.longest_output - room_; }
    std::size_t room() const { return room_; }  // before an append is refused

    void commit(Durability durability = Durability::FLUSHED);

private:
    [[noreturn]] void refuse_length() const;

    const Invocation& call_;
    std::string name_;
    ReplacingFile file_;
    std::size_t room_;  // left under the longest output
};

}  // namespace moxten

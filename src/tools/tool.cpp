/*
 * Runs a tool as a program, turns its arguments into numbers and file names, and guards its
 * output. Failures travel as ToolFailure; tool_main itself catches only std::bad_alloc, so a tool
 * turns its own ToolFailure into an exit code, for which reporting_failure and report_failure
 * exist. An OutputFile gets its file from start_output, counts down room_ with each append, and
 * must be committed at the end.
 */
#include "tools/tool.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>

#include "common/file_names.h"
#include "common/text.h"

namespace moxten {
namespace {

// A product of two such numbers is still finite.
bool is_moderate(double value) {
    // A NaN fails this comparison, so it is refused together with the infinities.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

// A length of npos, from a search that found no '.', keeps the whole name. For "a.b.c" behind four
// other characters, length 1 keeps 4 + 1 = 5 characters and length 3 keeps 7.
std::string cut_own_name(std::string_view path, std::size_t length) {
    const std::string_view name = own_name(path);
    return copy_bounded(path, path.size() - name.size() + std::min(length, name.size()));
}

// An input with the same name in another case is left as it is, beside the output.
ReplacingFile start_output(const Files& files, const std::string& name,
                           const std::vector<std::string>& inputs, const std::string& refusal) {
    const auto is_output = [&](const std::string& input) { return files.same_file(name, input); };
    const bool beside_input = std::ranges::any_of(inputs, is_output);
    if (beside_input && own_name(files.host_path(name)) == own_name(name)) {
        throw ToolFailure(refusal + "\n" + name + " would replace an input file");
    }
    // Past the check above, beside_input means that the two names differ in spelling, so the file
    // must be made under the exact spelling given.
    auto file = beside_input ? files.start_writing_as_spelled(name) : files.start_writing(name);
    if (!file) throw ToolFailure(refusal);
    return std::move(*file);
}

}  // namespace

int tool_main(Tool tool, int count, char** words) {
    // A limit on the size of files is then a write error like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    const Files files;
    try {
        // Skips the name of the program; with a count of 0 the range is empty instead of starting
        // past its end.
        return tool({{words + std::min(count, 1), words + count}, files, std::cout});
    } catch (const std::bad_alloc&) {
        return report_failure(std::cout, ToolFailure("Insufficient Memory"));
    }
}

int report_failure(std::ostream& console, const ToolFailure& failure) {
    console << failure.what() << "\n\a";
    return failure_exit_code;
}

int whole_argument(const std::string& argument) {
    // strtol stops at the limits of long, and the clamp then at those of int, so where long has 64
    // bits 4294967299 gives 2147483647 and does not wrap to 3.
    const long value = std::strtol(argument.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

double real_argument(const std::string& argument) {
    const double value = std::strtod(argument.c_str(), nullptr);
    return is_moderate(value) ? value : 0.0;
}

std::optional<double> positive_argument(const std::string& argument) {
    char* end = nullptr;
    const double value = std::strtod(argument.c_str(), &end);
    // "12mm" fails because end stops at the 'm'. An empty argument passes that first check but
    // reads as 0, which the last one refuses.
    if (*end != '\0' || !is_moderate(value) || value <= 0.0) return std::nullopt;
    return value;
}

std::string with_extension_if_none(std::string_view path, std::string_view extension) {
    const bool has_extension = own_name(path).find('.') != std::string_view::npos;
    return std::string(path).append(has_extension ? "" : extension);
}

std::string without_extensions(std::string_view path) {
    return cut_own_name(path, own_name(path).find('.'));
}

std::string without_last_extension(std::string_view path) {
    return cut_own_name(path, own_name(path).rfind('.'));
}

InputFile open_drawing(const Files& files, const std::string& argument) {
    std::string name = with_extension_if_none(argument, ".DRA");
    auto text = files.read_text(name);
    // Names the argument as it was typed, without the added extension.
    if (!text) throw ToolFailure("file " + argument + " not found");
    return {std::move(name), std::move(*text)};
}

// file_ is made from name_, so name_ must stay declared before it. The call is kept by reference
// and must outlive this object.
OutputFile::OutputFile(const Invocation& call, std::string name, const std::vector<std::string>& inputs,
                       const std::string& refusal)
    : call_(call),
      name_(std::move(name)),
      file_(start_output(call.files, name_, inputs, refusal)),
      room_(call.longest_output) {}

void OutputFile::refuse_length() const {
    throw ToolFailure(formatted("%s would be longer than %zu bytes", name_.c_str(), call_.longest_output));
}

void OutputFile::commit(Durability durability) {
    if (file_.commit(durability) != WriteResult::WRITTEN) throw ToolFailure("Could not write " + name_);
}

}  // namespace moxten

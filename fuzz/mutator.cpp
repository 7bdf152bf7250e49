// Every input is lines of words and numbers. Changing a whole number or a whole line gets further into the
// programs than changing a byte, which mostly gives a line that is refused.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// libFuzzer's own change to the bytes, for the cases that Mutator leaves to it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

constexpr auto awkward_numbers = std::to_array<std::string_view>(
    {"0",     "1",      "-1",  "2",          "3",           "4",     "7",      "9",      "16",    "21",
     "90",    "254",    "255", "360",        "-360",        "0.001", "0.3",    "1e-6",   "1e-40", "9999",
     "32767", "-32768", "1e6", "2147483647", "-2147483648", "1e12",  "3.4e38", "-3.4e38"});

struct Stretch {
    std::size_t start = 0;
    std::size_t length = 0;
};

class Mutator {
public:
    Mutator(std::string text, unsigned seed) : text_(std::move(text)), random_(seed) {}

    // False when the bytes are to be left to libFuzzer.
    bool mutate() {
        // Of ten equal chances, two put in an awkward number, one a number from 0 to 23, one a
        // copy of another number, one doubles a line elsewhere, one removes a line, and four leave
        // the input to libFuzzer.
        switch (below(10)) {
            case 0:
            case 1: replace(any_number(), awkward_numbers[below(awkward_numbers.size())]); return true;
            case 2: replace(any_number(), std::to_string(below(24))); return true;
            case 3: replace(any_number(), copy_of(any_number())); return true;
            case 4: replace({any_line().start, 0}, copy_of(any_line())); return true;
            case 5: replace(any_line(), ""); return true;
            default: return false;
        }
    }

    const std::string& text() const { return text_; }

private:
    // The limit must be above 0. Callers pass the size plus 1, so an empty text gives 0.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    std::size_t or_end(std::size_t position) const { return std::min(position, text_.size()); }
    std::string copy_of(Stretch stretch) const { return text_.substr(stretch.start, stretch.length); }
    void replace(Stretch stretch, std::string_view with) {
        text_.replace(stretch.start, stretch.length, with);
    }

    Stretch any_number() {
        constexpr std::string_view numeral = "0123456789.-e";
        // From a random place on to the next digit, then back to where its number starts: in "PO
        // 12.5 3" place 4 gives "12.5". With no digit ahead the stretch can be empty at the end of
        // the text, and a replacement is then added there.
        const std::size_t digit = or_end(text_.find_first_of("0123456789", below(text_.size() + 1)));
        const std::size_t start = text_.find_last_not_of(numeral, digit) + 1;
        return {start, or_end(text_.find_first_not_of(numeral, start)) - start};
    }

    // In a macro a command counts as a line.
    Stretch any_line() {
        const std::size_t start = text_.find_last_of("\n]", below(text_.size() + 1)) + 1;
        // The stretch takes in its closing character: in "AB\nCD\n" place 4 gives "CD\n". The
        // inner or_end is needed for a last line without one, as adding 1 to npos would wrap to 0.
        return {start, or_end(or_end(text_.find_first_of("\n]", start)) + 1) - start};
    }

    std::string text_;
    std::mt19937 random_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    Mutator mutator(std::string(data, data + size), seed);
    // The mutator works on a copy, so data still holds the input when the result is too long for
    // the room and libFuzzer takes over.
    if (!mutator.mutate() || mutator.text().size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(mutator.text(), data);
    return mutator.text().size();
}

/*
 * Plays a printer stream back as a list of dots on a fine grid. Reader hands out the bytes and
 * throws, with the position, as soon as one does not fit; the two printer classes keep the cursor,
 * the spacing and the sheet, and turn graphics bytes into dots. print_out picks the printer and
 * sorts the dots, and picture_of depends on that order.
 */
#include "support/printout.h"

#include <stdexcept>

#include "common/text.h"

namespace moxten {
namespace {

// The fixed densities below divide an inch without a remainder, so positions stay exact: 10,800 /
// 216 = 50, / 240 = 45 and / 360 = 30.
constexpr int inch = paper_units_per_inch;
constexpr int escape = 0x1B;
constexpr int file_separator = 0x1C;

class Reader {
public:
    explicit Reader(std::string_view stream) : stream_(stream) {}

    bool at_end() const { return at_ == stream_.size(); }

    int byte() {
        require(!at_end(), "the stream ends inside a command");
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and the
        // tests of the top bit would fail.
        return static_cast<unsigned char>(stream_[at_++]);
    }

    int word() {
        // Read in a statement of its own, because the operands of + have no fixed order of
        // evaluation. The bytes 0x2C 0x01 give 44 + 256 = 300.
        const int low = byte();
        return low + 256 * byte();
    }

    void require(bool condition, const char* complaint) const {
        if (!condition) throw std::runtime_error(formatted("%s, at byte %zu", complaint, at_));
    }

private:
    std::string_view stream_;
    std::size_t at_ = 0;
};

class DotMatrixPrinter {
public:
    DotMatrixPrinter(PrinterKind kind, std::string_view stream) : kind_(kind), in_(stream) {}

    Sheet print() {
        while (!in_.at_end()) {
            switch (in_.byte()) {
                case ' ': across_ += inch / 10; break;
                case '\r': across_ = 0; break;
                // A line feed leaves the column alone; a carriage return is what sets it back to
                // the margin.
                case '\n': sheet_.length += line_spacing_; break;
                case escape: kind_ == PrinterKind::IBM ? ibm_command() : common_command(); break;
                case file_separator: nec_command(); break;
                default: in_.require(false, "a character would be printed");
            }
        }
        return sheet_;
    }

private:
    bool nine_pins() const { return kind_ == PrinterKind::NINE_PIN; }

    void common_command() {
        switch (in_.byte()) {
            case '@': line_spacing_ = inch / 6; break;
            case 'P': break;  // ten characters to the inch, as after a reset
            // Multiplied before dividing, so nothing is rounded away: 8 gives 8 * 10,800 / 72 =
            // 1,200 units with nine pins and 1,440 with the others.
            case 'A': line_spacing_ = in_.byte() * inch / (nine_pins() ? 72 : 60); break;
            case '3': line_spacing_ = in_.byte() * inch / (nine_pins() ? 216 : 180); break;
            case 'Y': bit_image(2); break;
            case 'Z': bit_image(3); break;
            case '*': bit_image(in_.byte()); break;
            default: in_.require(false, "unknown command");
        }
    }

    void bit_image(int mode) {
        // Taken before the table, which has no entry for this mode. Its columns are three bytes
        // high.
        if (mode == 39 && !nine_pins()) {
            print_columns(in_.word(), 24, 180, 180);
            return;
        }
        // Indexed by the mode, in columns to the inch. Mode 5 is refused unless the printer has
        // nine pins.
        constexpr std::array densities = {60, 120, 120, 240, 80, 72, 90};
        in_.require(mode < std::ssize(densities) && (mode != 5 || nine_pins()), "unknown graphics mode");
        print_columns(in_.word(), 8, densities.at(mode), nine_pins() ? 72 : 60);
    }

    void nec_command() {
        const int command = in_.byte();
        in_.require(kind_ == PrinterKind::NEC && (command == '3' || command == 'Z'), "unknown command");
        if (command == '3') line_spacing_ = in_.byte() * inch / 360;
        if (command == 'Z') print_columns(in_.word(), 24, 360, 180);
    }

    void ibm_command() {
        switch (in_.byte()) {
            case 'I': in_.require(in_.byte() == 0, "a font that is not the draft one"); break;
            // Stored in paper units, so a later change of the vertical unit does not alter a
            // spacing already set.
            case '3': line_spacing_ = in_.byte() * vertical_unit_; break;
            // Moves the paper at once and leaves the line spacing as it was.
            case 'J': sheet_.length += in_.byte() * vertical_unit_; break;
            case 'K': print_columns(in_.word(), 8, 60, 72); break;
            case '[': ibm_counted_command(); break;
            default: in_.require(false, "unknown command");
        }
    }

    void ibm_counted_command() {
        const int command = in_.byte();
        const int count = in_.word();
        if (command == '\\') {
            // && reads from left to right and so takes the four counted bytes in order: a zero
            // word, a zero byte, and then the divisor below. A divisor of 180 makes the unit 60.
            in_.require(count == 4 && in_.word() == 0 && in_.byte() == 0, "bad vertical unit");
            vertical_unit_ = inch / in_.byte();
        } else {
            // The count covers the mode byte and three bytes for each column, hence the remainder
            // of 1: a count of 31 means 10 columns.
            in_.require(command == 'g' && in_.byte() == 11 && count % 3 == 1, "bad graphics command");
            print_columns(count / 3, 24, 180, 180);
        }
    }

    void print_columns(int columns, int needles, int columns_per_inch, int needles_per_inch) {
        // A blank column advances the cursor too. The paper does not move here, so a second pass
        // can print over the same line.
        for (int column = 0; column < columns; ++column, across_ += inch / columns_per_inch) {
            for (int first = 0; first < needles; first += 8) {
                // The top bit is the uppermost needle of its byte, and the walk stops once no bits
                // are left: 0xA0 marks needles `first` and `first` + 2.
                for (int needle = first, bits = in_.byte(); bits != 0; ++needle, bits = bits << 1 & 0xFF) {
                    if (bits < 0x80) continue;
                    sheet_.dots.push_back({across_, sheet_.length + needle * inch / needles_per_inch});
                }
            }
        }
    }

    PrinterKind kind_;
    Reader in_;
    Sheet sheet_;
    int across_ = 0;
    int line_spacing_ = inch / 6;
    int vertical_unit_ = inch / 216;
};

class LaserPrinter {
public:
    explicit LaserPrinter(std::string_view stream) : in_(stream) {}

    std::vector<Sheet> print() {
        while (!in_.at_end()) {
            const int byte = in_.byte();
            in_.require(byte == escape || byte == '\f', "a character would be printed");
            byte == escape ? command() : eject();
        }
        // Sheets are collected on ejection, so a stream that ends with dots still on the page is
        // refused.
        in_.require(sheet_.dots.empty(), "a page stays in the printer");
        return sheets_;
    }

private:
    void eject() {
        sheets_.push_back(sheet_);
        // The next page starts at the top with the same paper; the resolution and the raster mode
        // carry over as well.
        sheet_ = {.dots = {}, .paper_code = sheet_.paper_code};
    }

    // A parameter in lower case is followed by another of the same group.
    void command() {
        const auto family = static_cast<char>(in_.byte());
        if (family == 'E') reset();
        if (family == 'E' || family == '9') return;

        const auto group = static_cast<char>(in_.byte());
        char letter = 0;
        do {
            // Starts again for each parameter, and stays 0 when no digits come. "*p0x600Y" is
            // obeyed as *pX with 0 and then *pY with 600.
            int value = 0;
            while (is_digit(letter = static_cast<char>(in_.byte()))) value = 10 * value + letter - '0';
            obey({family, group, upper_case(letter)}, value);
        } while (letter != upper_case(letter));
    }

    void reset() {
        // A page without dots is dropped, so a reset at the start or straight after a form feed
        // adds no empty sheet.
        if (!sheet_.dots.empty()) eject();
        sheet_ = {};
        dot_ = inch / 75;
    }

    void obey(const std::string& command, int value) {
        if (command == "&lA") {
            sheet_.paper_code = value;
        } else if (command == "*tR") {
            dot_ = inch / value;
        } else if (command == "*pY") {
            // An absolute place in 300ths of an inch, whatever the raster resolution: 600 gives
            // 21,600 units.
            sheet_.length = value * inch / 300;
        } else if (command == "*rA" || command == "*rB") {
            in_raster_ = command == "*rA";
        } else if (command == "*bW") {
            print_row(value);
        } else {
            in_.require((command == "&lE" || command == "*pX") && value == 0, "unknown command");
        }
    }

    void print_row(int bytes) {
        in_.require(in_raster_, "a row outside raster graphics");
        for (int first = 0; first < 8 * bytes; first += 8) {
            for (int dot = first, bits = in_.byte(); bits != 0; ++dot, bits = bits << 1 & 0xFF) {
                if (bits >= 0x80) sheet_.dots.push_back({dot * dot_, sheet_.length});
            }
        }
        // A row of no bytes moves down as well, which is how blank rows take up their space.
        sheet_.length += dot_;
    }

    Reader in_;
    std::vector<Sheet> sheets_;
    Sheet sheet_;
    int dot_ = inch / 75;
    bool in_raster_ = false;
};

}  // namespace

std::vector<Sheet> print_out(PrinterKind printer, std::string_view stream) {
    std::vector<Sheet> sheets = printer == PrinterKind::LASER
                                    ? LaserPrinter(stream).print()
                                    : std::vector{DotMatrixPrinter(printer, stream).print()};
    // Sorted by `across` and then by `down`, the order of the members. Dots struck twice stay in
    // the list twice.
    for (Sheet& sheet : sheets) std::ranges::sort(sheet.dots);
    return sheets;
}

Screen picture_of(const Sheet& sheet, int dots_per_inch) {
    const int pixel = inch / dots_per_inch;
    // The last dot is the rightmost one, thanks to the sorting. A sheet without dots still gets a
    // picture one pixel wide.
    const int width = sheet.dots.empty() ? 1 : sheet.dots.back().across / pixel + 1;
    Screen picture({width, sheet.length / pixel + 1});
    picture.set_palette_entry(0, 0xFFFFFF);
    picture.set_palette_entry(1, 0x000000);
    for (const PrintedDot& dot : sheet.dots) {
        // The sheet counts downwards and the picture upwards, so a dot at the top of the sheet
        // goes to row height - 1.
        picture.dot({dot.across / pixel, picture.height() - 1 - dot.down / pixel}, {1});
    }
    return picture;
}

}  // namespace moxten

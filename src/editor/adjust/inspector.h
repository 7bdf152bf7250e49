// The attributes of one picked piece as command words, each of them beside the way in which it is changed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/quantities.h"
#include "editor/adjust/adjust_title.h"
#include "model/picking.h"
#include "render/renderer.h"

namespace moxten {

class Shell;

// "Radius(2.5)", "Point(10.0,20.0)", "Color(F)".
std::string number_word(const char* name, double value, int decimals);
std::string point_word(const char* name, Point point);
std::string letter_word(const char* name, int value);

// What the prompts about a colour or a layer speak of.
enum class Subject { LINE, TEXT };

class Inspector {
public:
    using Edit = std::function<void()>;
    using Setter = std::function<void(int)>;

    Inspector(Shell& shell, AdjustMode mode, const Pick& pick) : shell_(shell), mode_(mode), pick_(pick) {}

    // In the order of the command bar.
    void add(char key, std::string word, Edit edit);
    void add_action(char key, std::string word, Edit edit);  // shows no value, so "What" leaves it out
    void add_number(char key, std::string word, const Quantity& quantity, float& value);
    void add_style(int& style);
    void add_colour(const char* name, Subject subject, int shown, const Setter& set);
    void add_layer(const char* name, Subject subject, int shown, const Setter& set);
    void add_newest(const Edit& take_settings);

    // Shows the words under the title of this kind of piece and blinks the piece. Then "Adjust" carries out
    // the word that the user picks, which may delete the item.
    void offer(std::string_view kind);

    double ask(const Quantity& quantity, double current) const;

    // The piece is off the screen while it changes.
    void change(const Edit& edit) const;

    // For a text all the texts of its item, otherwise the element.
    void draw(Paint paint) const;

private:
    struct Entry {
        char key = 0;
        std::string word;
        Edit edit;
    };

    void blink() const;
    void echo(const std::string& text) const;

    Shell& shell_;
    AdjustMode mode_;
    Pick pick_;
    std::vector<Entry> entries_;
};

}  // namespace moxten

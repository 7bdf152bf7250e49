// A user who does whatever comes to mind, but mostly what the screen invites: a word of the command bar, a
// line of the popup, a number at a prompt, a click near an element. The same seed gives the same actions.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_editor.h"

namespace moxten {

class RandomUser {
public:
    // In the command loop the user favours the commands with these letters.
    RandomUser(TestEditor& editor, unsigned seed, std::string_view favourites, bool aloud);

    void act();

    // One step towards the command loop.
    void back_out();

    bool in_command_loop();

    // The last actions, each with what the screen said before it.
    std::string recent_actions() const;

private:
    std::size_t below(std::size_t count) { return random_() % count; }
    bool percent(std::size_t chance) { return below(100) < chance; }
    template <typename Range>
    auto one_of(const Range& range) {
        return range[below(std::size(range))];
    }

    bool at_prompt();
    void note(const std::string& action);

    void start_command();
    void go_on_with_command();
    void use_popup(const Menu& menu);
    void answer_prompt();
    void pick_word();
    void drag();
    void stray_input();

    void type(std::string_view keys);
    void click(Button button);
    void aim();
    std::vector<Segment> targets();

    TestEditor& editor_;
    std::mt19937 random_;
    std::string favourites_;
    bool aloud_;
    std::vector<std::string> actions_;
};

}  // namespace moxten

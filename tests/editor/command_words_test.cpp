#include "support/test_editor.h"

namespace moxten {
namespace {

// What a click on each word gives, from left to right.
std::string keys_of_the_bar(TestEditor& editor) {
    std::string keys;
    for (int x = 0; x < editor.screen().width(); ++x) {
        const char key = editor.shell().bar.key_at(x);
        if (!keys.ends_with(key)) keys += key;
    }
    return keys;
}

// The other tests reach most of these words by one of the two ways only.
TEST(CommandWords, AClickOnAWordIsItsLetter) {
    struct Bar {
        std::string_view way;  // from the bar before it
        std::string_view keys;
    };
    const Bar tour[] = {
        {"S", "QLATCDNGU"},  {"L", "QSCLTRM"},       {"S", "QABCDEFGH"},
        {"QSA", "QLA"},      {"QST", "QACLHWSTR"},   {"C", "QABCDEFGHIJKLMNO"},
        {"QSTT", "QNFRMKV"}, {"QSC", "QSP"},         {"S", "QPFHR"},
        {"QSD", "QVIADCU"},  {"I", "QLVADCUN"},      {"NV", "QLIADCUN"},
        {"NA", "QLVIDCU"},   {"D", "QLVIACU"},       {"C", "QLVIADU"},
        {"U", "QLVIADC"},    {"QP", "QS"},           {"S", "QLATCDG"},
        {"QQT", "QVZF"},     {"S\r", "QVZS"},        {"QD", "QWVZ"},
        {"S", "QP"},         {"NSNS", "QLATCDPG"},   {"QT", "QVZT"},
        {"QC", "QSAL"},      {"SCP9\r9\rA", "QSRL"}, {"A", "QSL"},
    };
    TestEditor editor("PA start of X\nL 100 100 200 100 1 6 1 0.1 3 101 102\nPA   end of X\n");
    editor.file("MOXTEN.INI", "LINE_MENU steam 1 2 3 0.5 3\n");
    for (const Bar& bar : tour) {
        ASSERT_EQ(keys_of_the_bar(editor.type(bar.way)), bar.keys) << editor.bar();
    }
}

}  // namespace
}  // namespace moxten

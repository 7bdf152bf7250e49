/*
 * Runs the design converter under tool_main, whose result becomes the exit code.
 */
#include "tools/dgnmaker/design_converter.h"

int main(int count, char** words) {
    return moxten::tool_main(moxten::design_converter_main, count, words);
}

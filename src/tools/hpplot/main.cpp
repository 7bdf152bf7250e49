/*
 * Runs hpplot_main under tool_main, whose result becomes the exit code.
 */
#include "tools/hpgl/hpgl_converter.h"

int main(int count, char** words) {
    return moxten::tool_main(moxten::hpplot_main, count, words);
}

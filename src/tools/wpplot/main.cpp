/*
 * Hands the program's arguments to the wpplot tool through tool_main.
 */
#include "tools/hpgl/hpgl_converter.h"

int main(int count, char** words) {
    return moxten::tool_main(moxten::wpplot_main, count, words);
}

/*
 * Runs script_converter_main through tool_main and exits with its result.
 */
#include "tools/scrmaker/script_converter.h"

int main(int count, char** words) {
    return moxten::tool_main(moxten::script_converter_main, count, words);
}

/*
 * Runs convert_text_to_part through tool_main and exits with its result.
 */
#include "tools/prtbuild/part_builder.h"

int main(int count, char** words) {
    return moxten::tool_main(moxten::convert_text_to_part, count, words);
}

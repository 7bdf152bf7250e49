/*
 * Passes the equipment word and standard output to the probe, whose answer becomes the exit code.
 */
#include <iostream>

#include "platform/equipment.h"
#include "tools/fpucheck/probe.h"

int main() {
    return moxten::probe_coprocessor(moxten::equipment_word(), std::cout);
}

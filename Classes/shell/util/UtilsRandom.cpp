/*
 * Builds each generator from the next seed of sys::Chance.
 */
#include "shell/util/Utils.h"
#include "system/Chance.h"

std::mt19937 Utils::randomEngine() {
    return std::mt19937(sys::Chance::nextSeed());
}

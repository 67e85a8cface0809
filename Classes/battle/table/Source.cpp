/*
 * Writes a Source to a stream as its qualified name, or as question marks with its number when it
 * matches no enumerator.
 */
#include "battle/table/Source.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, Source source) {
    switch (source) {
    case Source::None:
        return out << "Source::None";
    case Source::Player1:
        return out << "Source::Player1";
    case Source::Player2:
        return out << "Source::Player2";
    case Source::Board:
        return out << "Source::Board";
    }
    return out << "?? (" << static_cast<int>(source) << ")";
}

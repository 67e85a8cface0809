/*
 * Turns the rest of a command's line into a text or a list of numbers. The number methods share
 * one parser, which reports whether it got through the line; numbers() throws where areNumbers()
 * only answers no.
 */
#include "drive/Command.h"

#include "drive/Failure.h"

#include <sstream>

namespace drive {

std::string Arguments::text() const {
    if (m_line.empty())
        throw Failure("this command needs a text");
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = m_line.size() >= 2 && m_line.front() == '"' && m_line.back() == '"';
    return quoted ? m_line.substr(1, m_line.size() - 2) : m_line;
}

std::vector<double> Arguments::leadingNumbers(bool& complete) const {
    std::istringstream stream(m_line);
    std::vector<double> values;
    double value = 0;
    // Asking for the end first avoids a read past the last number, which would set the fail bit on
    // a good line. "3 4" is complete, while "3 x" yields 3 and is not.
    while (!stream.eof() && stream >> value)
        values.push_back(value);
    complete = !stream.fail();
    return values;
}

bool Arguments::areNumbers(std::size_t count) const {
    bool complete = false;
    return leadingNumbers(complete).size() == count && complete;
}

std::vector<double> Arguments::numbers(std::size_t count) const {
    bool complete = false;
    auto values = leadingNumbers(complete);
    if (!complete || values.size() != count)
        throw Failure(count == 1 ? "this command needs a number"
                                 : "this command needs " + std::to_string(count) + " numbers");
    return values;
}

} // namespace drive

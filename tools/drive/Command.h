#pragma once

#include "drive/Registry.h"

#include <functional>
#include <string>
#include <vector>

namespace drive {

class Session;

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(std::string line) : m_line(std::move(line)) {}

    bool empty() const { return m_line.empty(); }
    /// The rest of the line, without the double quotes that may surround it. Throws Failure when there is none.
    std::string text() const;
    bool areNumbers(std::size_t count) const;
    /// Throws Failure unless the line is exactly that many numbers.
    std::vector<double> numbers(std::size_t count) const;
    double number() const { return numbers(1).front(); }

private:
    std::vector<double> leadingNumbers(bool& complete) const;

    std::string m_line;
};

/// One word of the script language. It fails by throwing Failure.
struct Command {
    std::string name;
    /// For the help, such as "X Y".
    std::string usage;
    std::function<void(Session&, const Arguments&)> run;
};

} // namespace drive

#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Carries out one command a line and answers each at once with a line of JSON. Empty lines and lines that
/// begin with # get no answer. Gives whether every command succeeded.
bool runScript(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drive

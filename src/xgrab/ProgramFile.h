#pragma once
// Where the running program's executable is.

#include <string>

// The executable's full path, links resolved; empty when the system does not say.
std::string ExecutablePath();
// The folder that holds it, without a trailing slash.
std::string ExecutableDir();

#pragma once
// The command line: options of the interface, of the screenshot mode and of
// the data commands.
#include <QStringList>

namespace kelvara {

// Runs the program with its arguments; returns the exit code.
int runProgram(int argc, char **argv);

} // namespace kelvara

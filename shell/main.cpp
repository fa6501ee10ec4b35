/*
 * Links in the QML plugin and hands the arguments to runProgram(), whose result is the exit code.
 */
#include "apphost.h"
#include "cli.h"
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvaraPlugin)

int main(int argc, char **argv)
{
    kelvara::startupMilliseconds();
    return kelvara::runProgram(argc, argv);
}

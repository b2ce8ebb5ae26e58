#pragma once

#include <QString>
#include <QStringList>

namespace kestrova {

// What the command line asks for.
struct CommandLine
{
    enum class Action
    {
        Run,         // start the program
        ShowVersion, // print versionText() and end
        ShowHelp,    // print helpText() and end
        Fail,        // print message and helpHint() to the error output and end with 2
    };
    Action action = Action::Run;
    bool splash = true; // false with --no-splash: the main window straight after its load
    QString reportFile; // --report-window FILE: what the window shows, once it shows
    QString language;   // --lang CODE: the window's language instead of the locale's
    QString message;
};

// Reads the program's own options from the arguments, the program's name first. Qt's own
// options (-platform and the like) are taken out by the application object beforehand,
// so read its arguments; on the raw arguments only help and version are to be trusted.
// Help wins over version, and both over a mistake elsewhere on the line.
CommandLine parseCommandLine(const QStringList& arguments);

// "Kestrova 1.1.0".
QString versionText();
QString helpText();
QString helpHint();

} // namespace kestrova

/*
 * Turns the program's arguments into a CommandLine and supplies the texts printed for the version,
 * the help and a mistake. Arguments are scanned once from the first after the program's name;
 * flags are recorded, and only the first unrecognised argument is kept as the mistake, which takes
 * effect only when neither help nor version was asked for.
 */
#include "app/shell/CommandLine.h"

#include "app/Version.h"

namespace kestrova {

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    bool help = false;
    bool version = false;
    QString mistake;
    // An option that takes a value consumes the next argument through ++i. When it is the last
    // argument it falls through to the mistake branch, so a lone "--lang" gives "Unknown option
    // '--lang'.".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == u"-h" || arg == u"--help" || arg == u"-?")
            help = true;
        else if (arg == u"-v" || arg == u"--version")
            version = true;
        else if (arg == u"--no-splash")
            result.splash = false;
        else if (arg == u"--report-window" && i + 1 < arguments.size())
            result.reportFile = arguments[++i];
        else if (arg == u"--lang" && i + 1 < arguments.size())
            result.language = arguments[++i];
        else if (arg.startsWith(u"--lang=") && arg.size() > 7)
            result.language = arg.mid(7);
        else if (mistake.isEmpty())
            mistake = arg.startsWith(u'-') ? QStringLiteral("Unknown option '%1'.").arg(arg)
                                           : QStringLiteral("Unexpected argument '%1'.").arg(arg);
    }
    // With no help, version or mistake, action keeps its default, Run. So "-v stray" still shows
    // the version.
    if (help)
        result.action = CommandLine::Action::ShowHelp;
    else if (version)
        result.action = CommandLine::Action::ShowVersion;
    else if (!mistake.isEmpty()) {
        result.action = CommandLine::Action::Fail;
        result.message = mistake;
    }
    return result;
}

QString versionText()
{
    return QStringLiteral("Kestrova %1.%2.%3")
        .arg(KESTROVA_VERSION_MAJOR)
        .arg(KESTROVA_VERSION_MINOR)
        .arg(KESTROVA_VERSION_PATCH);
}

QString helpText()
{
    return QStringLiteral("Usage: kestrova [options]\n"
                          "Keeps the record of the Xbox, Xbox 360 and Xbox One games you own.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and end.\n"
                          "  -v, --version  Show the version and end.\n"
                          "  --no-splash    Show the main window at once, without the splash "
                          "screen.\n"
                          "  --lang CODE    Speak the language CODE (de, es, en) instead of the "
                          "system's.\n"
                          "  --report-window FILE\n"
                          "                 Once the main window shows, write to FILE what it "
                          "shows:\n"
                          "                 its title, the totals and where its controls "
                          "are drawn.\n");
}

QString helpHint()
{
    return QStringLiteral("Try 'kestrova --help' for more information.");
}

} // namespace kestrova

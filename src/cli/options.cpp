/*
 * Spells option names with their dashes and lays out the --help text, one line per option in the
 * order Options::all() gives them, so an option added there shows up without a change here.
 */
#include "options.h"

namespace mirtal::cli {

QString dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }
QString dashed(const QCommandLineOption& option) { return dashed(option.names().constLast()); }

std::string helpText(const Options& options)
{
    std::string text = toUtf8(TR("Cli", "Использование: mirtal-calc [параметры]\n"
                                        "Расчёт кинематики коробки скоростей (подач).\n\nПараметры:\n"));
    for (const QCommandLineOption& option : options.all()) {
        QString names;
        for (const QString& name : option.names())
            names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName().isEmpty())
            names += " " + option.valueName();
        // leftJustified pads but does not cut, so a name column longer than 28 characters just
        // pushes its description right.
        text += "  " + names.leftJustified(28).toStdString() + " " + option.description().toStdString() + "\n";
    }
    return text;
}

}  // namespace mirtal::cli

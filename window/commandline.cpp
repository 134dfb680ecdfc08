/*
 * Rewrites help text with two patterns, one for the program's path in the first line and one for
 * option lines; a line that matches neither passes unchanged.
 */
#include "commandline.h"

#include <QRegularExpression>
#include <QStringList>

QString HelpForMessageBox(const QString& qtHelp)
{
    QStringList lines = qtHelp.split(u'\n');
    if (!lines.isEmpty()) {
        // "Sposób użycia: C:\Program Files\Rolvant\rolvant.exe [opcje]"
        static const QRegularExpression program(
            QStringLiteral("^(.*?: )(.*[\\\\/])?([^\\\\/ ]+)( .*)?$"));
        // Group 2, the folder, is left out: "Sposób użycia: rolvant.exe [opcje]".
        lines[0].replace(program, QStringLiteral("\\1\\3\\4"));
    }
    // Two spaces or more end the names, so a single space within them does not split them.
    static const QRegularExpression option(QStringLiteral("^ +(-\\S.*?)  +(\\S.*)$"));
    for (QString& line : lines) {
        const QRegularExpressionMatch m = option.match(line);
        if (!m.hasMatch())
            continue;
        QString names = m.captured(1);
        if (names.split(QStringLiteral(", ")).contains(QStringLiteral("--help")))
            names.prepend(QStringLiteral("/?, "));
        line = names + u'\t' + m.captured(2);
    }
    return lines.join(u'\n');
}

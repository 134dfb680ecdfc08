#include "accessible.h"
#include "commandline.h"
#include "form1.h"
#include "png.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The program's own options, --help and --version, described in Polish.
// Qt's own options (-platform, -style, -name and the rest) are left to Qt.
struct Options
{
    QCommandLineParser parser;
    // Qt's own help option describes itself in English only.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Wyświetla tę pomoc i kończy.")};
    QCommandLineOption version = parser.addVersionOption();

    Options()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Porównuje dwa rozmiary opon: średnice kół, ich różnicę i różnicę "
                           "wskazań prędkości."));
        parser.addOption(help);
    }
};

// Answers --help and --version, either of which ends the program, before any
// display is looked for. Everything else is left for Qt to take.
void AnswerHelpOrVersion(const QCoreApplication& app)
{
    Options options;
    options.parser.parse(app.arguments());
#ifdef Q_OS_WIN
    // Windows programs answer /? with their help, in a box titled with the
    // program's name, its options aligned by tabs as the box's font allows.
    if (options.parser.isSet(options.help) || app.arguments().contains(QStringLiteral("/?"))) {
        const QString help = HelpForMessageBox(options.parser.helpText());
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(help.utf16()), L"Rolvant",
                    MB_OK | MB_ICONINFORMATION);
        std::exit(EXIT_SUCCESS);
    }
#endif
    if (options.parser.isSet(options.help))
        options.parser.showHelp();
    if (options.parser.isSet(options.version))
        options.parser.showVersion();
}

// Refuses, in one line with status 1, an option that neither Qt nor the
// platform took from the command line as QApplication started.
void RefuseUnknownOptions(const QCoreApplication& app)
{
    Options options;
    options.parser.process(app);
}

// What Qt said while it looked for the display, held back until it is known
// whether the window can be shown at all.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

// No window can be opened: says why in one line and ends with status 1,
// instead of aborting as if the program had crashed. Where there is no
// display to reach, it names the variables that say where it is; otherwise it
// gives Qt's own reason, the first thing Qt said (a platform plugin not
// found, a framebuffer that cannot be opened).
[[noreturn]] void CannotOpenWindow()
{
    const auto noDisplay = [](const HeldMessage& m) {
        return m.text.contains(QLatin1String("connect to display"))
               || m.text.contains(QLatin1String("wl_display"));
    };
    if (heldMessages.isEmpty()
        || std::any_of(heldMessages.cbegin(), heldMessages.cend(), noDisplay))
        std::fputs("rolvant: nie można otworzyć okna: brak sesji graficznej (zmienna DISPLAY "
                   "albo WAYLAND_DISPLAY nie wskazuje działającego serwera)\n",
                   stderr);
    else
        std::fprintf(stderr, "rolvant: nie można otworzyć okna: %s\n",
                     qUtf8Printable(heldMessages.first().text.simplified()));
    std::_Exit(EXIT_FAILURE);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        CannotOpenWindow();
    heldMessages.append({type, QByteArray(context.category ? context.category : "default"), text});
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The name that titles the help and version boxes, as Windows programs are named.
    QCoreApplication::setApplicationName(QStringLiteral("Rolvant"));
#else
    QCoreApplication::setApplicationName(QStringLiteral("rolvant"));
#endif
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLVANT_VERSION));
    // The design is laid out on whole pixels with one-pixel outlines; at a
    // fractional desktop scale (1.25, 1.5) they would smear or leave seams
    // round the picture, so the window is drawn at the nearest whole scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);

    // Qt's own texts (a box's context menu, the command line's help and the
    // like) in Polish, as the rest is.
    QTranslator qtTexts;
    const bool polish = qtTexts.load(QStringLiteral(":/i18n/qtbase_pl.qm"));

    // --help and --version are looked at before the display is, so that
    // they answer anywhere.
    if (argc > 1) {
        QCoreApplication commandLine(argc, argv);
        if (polish)
            QCoreApplication::installTranslator(&qtTexts);
        AnswerHelpOrVersion(commandLine);
    }

    // A variable that is set but empty names no display: without it, Qt
    // looks for the display, and fails, as it does where neither is set.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (qEnvironmentVariableIsSet(variable) && qEnvironmentVariableIsEmpty(variable))
            qunsetenv(variable);

    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    // A platform can start with no screen at all (linuxfb without its
    // framebuffer, say), and no window can be shown there either.
    if (!QGuiApplication::primaryScreen())
        CannotOpenWindow();
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::as_const(heldMessages))
        previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    heldMessages.clear();
    if (polish)
        QCoreApplication::installTranslator(&qtTexts);
    if (argc > 1) // what QApplication left of the command line
        RefuseUnknownOptions(app);

    QAccessible::installFactory(RolvantAccessibleFactory);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rolvant.rolvant"));

    // Every size compiled in, so that dense screens get a sharp one.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext())
        icon.addPixmap(ReadPng(sizes.next()));
    QApplication::setWindowIcon(icon);

#ifdef Q_OS_WIN
    // Held while the program runs, so that its installer and uninstaller can
    // tell, and change nothing until it is closed; Windows releases it at exit.
    CreateMutexW(nullptr, FALSE, L"Rolvant.Running");
#endif

    Form1 form;
    form.show();
    return app.exec();
}

#include "accessible.h"
#include "form1.h"
#include "png.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Answers --help and --version, and refuses an option it does not know, with
// one line and status 1; each of these ends the program. Qt's own options
// (-platform, -style, -display and the rest) pass, for QApplication to take.
void CheckCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Porównuje dwa rozmiary opon: średnice kół, ich różnicę i różnicę "
                       "wskazań prędkości."));
    // Qt's own help option describes itself in English only.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Wyświetla tę pomoc i kończy."));
    parser.addOption(help);
    parser.addVersionOption();
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "style",
                             "stylesheet", "session", "display", "geometry", "title",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.process(app);
    if (parser.isSet(help))
        parser.showHelp();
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

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no display, or no way to reach the one named: say so
        // plainly instead of aborting as if the program had crashed.
        std::fputs("rolvant: nie można otworzyć okna: brak sesji graficznej (zmienna DISPLAY "
                   "albo WAYLAND_DISPLAY nie wskazuje działającego serwera)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, QByteArray(context.category ? context.category : "default"), text});
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("rolvant"));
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

    // Options are looked at before the display is, so that --help and
    // --version answer anywhere.
    if (argc > 1) {
        QCoreApplication commandLine(argc, argv);
        if (polish)
            QCoreApplication::installTranslator(&qtTexts);
        CheckCommandLine(commandLine);
    }

    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::as_const(heldMessages))
        previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    heldMessages.clear();

    QAccessible::installFactory(RolvantAccessibleFactory);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rolvant.rolvant"));
    if (polish)
        QCoreApplication::installTranslator(&qtTexts);

    // Every size shipped, so that dense screens get a sharp one.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(ReadPng(QStringLiteral(":/icons/rolvant-%1.png").arg(size)));
    QApplication::setWindowIcon(icon);

    Form1 form;
    form.show();
    return app.exec();
}

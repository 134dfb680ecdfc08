#include "form1.h"
#include "png.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // The design is laid out on whole pixels with one-pixel outlines; at a
    // fractional desktop scale (1.25, 1.5) they would smear or leave seams
    // round the picture, so the window is drawn at the nearest whole scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rolvant.rolvant"));

    // Qt's own texts (a box's context menu and the like) in Polish, as the rest is.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral(":/i18n/qtbase_pl.qm")))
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

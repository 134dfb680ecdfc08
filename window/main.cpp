#include "form1.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Qt's own texts (a box's context menu and the like) in Polish, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral(":/i18n/qtbase_pl.qm")))
        QApplication::installTranslator(&qtTexts);

    Form1 form;
    form.show();
    return app.exec();
}

// The start-up baseline: Rolvant's own form, every box, caption, outline and
// button exactly as designed, shown with none of Rolvant's code: no picture,
// icon, translation, font fit or recalculation.
#include "ui_form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Ui::Form1 form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}

#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    Form1 form;
    form.show();
    return app.exec();
}

// The start-up baseline: a bare Qt window with as many text boxes, labels and
// buttons as Rolvant's, and no logic, picture or translation.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setWindowTitle(QStringLiteral("Rolvant v1.0"));
    window.setFixedSize(522, 344);
    for (int i = 0; i < 18; ++i)
        (new QLabel(QStringLiteral("Label%1").arg(i + 1), &window))
            ->setGeometry(8, 8 + 18 * i, 100, 17);
    for (int i = 0; i < 13; ++i)
        (new QLineEdit(QStringLiteral("Text%1").arg(i + 1), &window))
            ->setGeometry(136, 8 + 24 * i, 49, 19);
    (new QPushButton(QStringLiteral("Zamknij"), &window))->setGeometry(385, 293, 89, 25);
    window.show();
    return app.exec();
}

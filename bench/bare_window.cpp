// The start-up baseline: a bare Qt window with as many text boxes, labels,
// outlines, picture boxes and buttons as Rolvant's, and no logic, picture,
// icon or translation.
#include <QApplication>
#include <QFrame>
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
    for (int i = 0; i < 4; ++i) {
        auto* outline = new QFrame(&window);
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        outline->setGeometry(200, 8 + 70 * i, 100, 60);
    }
    (new QLabel(&window))->setGeometry(345, 9, 169, 257);
    (new QPushButton(QStringLiteral("Zamknij"), &window))->setGeometry(385, 293, 89, 25);
    window.show();
    return app.exec();
}

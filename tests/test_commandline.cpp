/*
 * Feeds whole help texts, shaped as Qt writes them, through HelpForMessageBox and compares the
 * results character by character. The table shows the rewriting expected: the program's folder
 * goes from the usage line, option lines lose their indent, and a tab replaces the padding before
 * each explanation.
 */
#include "commandline.h"

#include <QtTest>

// The help as the Windows program's message box shows it.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void helpForMessageBox_data();
    void helpForMessageBox();
};

void TestCommandLine::helpForMessageBox_data()
{
    QTest::addColumn<QString>("qtHelp");
    QTest::addColumn<QString>("shown");
    // As Qt writes it, in Polish, for a program started by its full path.
    const QString description =
        "Porównuje dwa rozmiary opon: średnice kół, ich różnicę i różnicę wskazań prędkości.\n";
    // The folder name holds a space, so the path can't simply be cut at the first blank. Only the
    // help option gains "/?, " in front, and the description passes unchanged, Polish letters
    // included.
    QTest::newRow("installed, started by its full path")
        << "Sposób użycia: C:\\Program Files\\Rolvant\\rolvant.exe [opcje]\n" + description
               + "\nOpcje:\n  -v, --version  Wyświetla numer wersji.\n"
                 "  -h, --help     Wyświetla tę pomoc i kończy.\n"
        << "Sposób użycia: rolvant.exe [opcje]\n" + description
               + "\nOpcje:\n-v, --version\tWyświetla numer wersji.\n"
                 "/?, -h, --help\tWyświetla tę pomoc i kończy.\n";
    QTest::newRow("started from its own folder")
        << "Sposób użycia: rolvant.exe [opcje]\n\nOpcje:\n  -h, --help  Pomoc.\n"
        << "Sposób użycia: rolvant.exe [opcje]\n\nOpcje:\n/?, -h, --help\tPomoc.\n";
    QTest::newRow("a path with forward slashes") << "Usage: Z:/build/rolvant.exe [options]\n"
                                                 << "Usage: rolvant.exe [options]\n";
}

void TestCommandLine::helpForMessageBox()
{
    QFETCH(QString, qtHelp);
    QFETCH(QString, shown);
    QCOMPARE(HelpForMessageBox(qtHelp), shown);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"

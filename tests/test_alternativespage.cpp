#include "companionwindow.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

// The window of the sizes that may replace the reference, opened from the
// real main window and driven as a user drives it.
class TestAlternativesPage : public WindowTest
{
    Q_OBJECT

private slots:
    void listsTheReferencesSizes();
    void ruleOfThumbAddsItsSizes();
    void followsTheReference();
    void takingARow_data();
    void takingARow();
    void copiesTheSelectedRows();
    void headingSorts();
    void closing();
    void keyboard_data();
    void keyboard();
    void takenFromASortedTable();
    void focusAfterClosing_data();
    void focusAfterClosing();
    void isANonModalDialog();
    void emptyAndCutLists_data();
    void emptyAndCutLists();
    void whatAReplacementMustHave();
    void columnsInView_data();
    void columnsInView();
    void besideOnTheScreen();
    void copiesTheRowsAsSorted();
    void sizesSortAsAShopListsThem();
    void unusableReference_data();
    void unusableReference();
    void greyedCheckBoxTipReadable();
    void commercialReference();
    void currentRowKeptWhileSorted();
    void rimsSortNarrowestThenWidest();

private:
    // The alternatives window once it shows, opened with Ctrl+R in the main window, its table
    // focused.
    CompanionWindow* Open() const
    {
        CompanionWindow* shown = OpenBy<CompanionWindow>(Qt::Key_R);
        if (shown)
            shown->findChild<QTableView*>()->setFocus();
        return shown;
    }
    static CompanionWindow* Shown() { return WindowTest::Shown<CompanionWindow>(); }
    // The table's rows as shown, each cell parted by a space.
    static QStringList Rows(const CompanionWindow* window)
    {
        const QAbstractItemModel* model = window->findChild<QTableView*>()->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join(u' ');
        }
        return rows;
    }
    // The candidate's three boxes, as a size: "195/50 R14".
    QString Candidate() const
    {
        return QStringLiteral("%1/%2 R%3").arg(box(4)->text(), box(6)->text(), box(2)->text());
    }
    static QLabel* Line(const CompanionWindow* window, const char* name)
    {
        return window->findChild<QLabel*>(QLatin1String(name));
    }
};

// The start-up reference, 165/70 R13: the nearest size first, its figures as
// the main window would show them, and the line that counts them.
void TestAlternativesPage::listsTheReferencesSizes()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    const QStringList rows = Rows(window);
    QCOMPARE(rows.size(), 27);
    QCOMPARE(rows.first(), local("145/80 R13 562,2 +0,18 +0,50 99,82 3,5–5J Pasuje"));
    QCOMPARE(rows.last(), local("195/50 R14 550,6 -1,89 -5,30 101,93 5,5–7J Pasuje"));
    const auto* line = window->findChild<QLabel*>(QStringLiteral("countLine"));
    QCOMPARE(line->text(), QStringLiteral("27 rozmiarów o średnicy zbliżonej do 165/70 R13. "
                                          "Dostępność sprawdź w sklepie, a dopuszczenie w "
                                          "dokumentach samochodu."));
    // A screen reader hears the line as the table's description, and follows a new list.
    const auto description = [window] {
        return QAccessible::queryAccessibleInterface(window->findChild<QTableView*>())
            ->text(QAccessible::Description);
    };
    QCOMPARE(description(), line->text());
    Type({"3=175"}, sep_);
    QVERIFY2(description().contains(QStringLiteral("175/70 R13")), qPrintable(description()));
}

void TestAlternativesPage::ruleOfThumbAddsItsSizes()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    window->findChild<QCheckBox*>(QStringLiteral("ruleOfThumb"))->setChecked(true);
    const QStringList rows = Rows(window);
    QCOMPARE(rows.size(), 51);
    QVERIFY(rows.contains(local("155/70 R14 572,6 +2,03 +5,70 98,01 4–5J Na granicy")));
}

// Each keystroke in a reference box lists afresh; while the reference is not
// usable, the table is empty and the line says which figure.
void TestAlternativesPage::followsTheReference()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type({"1=16", "3=205", "5=55"}, sep_);
    QCOMPARE(Rows(window).first(), local("225/50 R16 631,4 -0,08 -0,25 100,08 6–8J Pasuje"));
    Type({"3=2"}, sep_);
    QCOMPARE(Rows(window).size(), 0);
    Type({"1=11"}, sep_);
    QCOMPARE(Rows(window).size(), 0);
    const QString line = window->findChild<QLabel*>(QStringLiteral("countLine"))->text();
    QVERIFY2(line.contains(QStringLiteral("rozmiar felgi"))
                 && !line.contains(QStringLiteral("profil")),
             qPrintable(line));
}

void TestAlternativesPage::takingARow_data()
{
    QTest::addColumn<QString>("how"); // double click or Enter
    QTest::newRow("a double click") << "double click";
    QTest::newRow("Enter") << "Enter";
}

// A row goes into the candidate's boxes as if typed, in one step that one
// Ctrl+Z takes back, and the main window recalculates at once.
void TestAlternativesPage::takingARow()
{
    QFETCH(QString, how);
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    const QModelIndex second = table->model()->index(1, 0);
    table->setCurrentIndex(second);
    if (how == u"Enter") {
        QTest::keyClick(table, Qt::Key_Return);
    } else {
        const QPoint at = table->visualRect(second).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(box(2)->text(), QStringLiteral("15"));
    QCOMPARE(box(4)->text(), QStringLiteral("165"));
    QCOMPARE(box(6)->text(), QStringLiteral("55"));
    QCOMPARE(box(8)->text(), local("562,5"));
    QTest::keySequence(box(4), QKeySequence(QKeySequence::Undo));
    QCOMPARE(box(2)->text(), QStringLiteral("13"));
    QCOMPARE(box(4)->text(), QStringLiteral("185"));
    QCOMPARE(box(6)->text(), QStringLiteral("60"));
}

// Ctrl+C copies the selected rows under the headings, as a spreadsheet pastes them.
void TestAlternativesPage::copiesTheSelectedRows()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::ClearAndSelect
                                                                     | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QGuiApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             local("Zamienniki dla 165/70 R13\n"
                   "Rozmiar\tŚrednica [mm]\tZmiana [%]\tPrześwit [mm]\tWskazanie [km/h] przy "
                   "100 km/h\tFelga\tOcena\n"
                   "145/80 R13\t562,2\t+0,18\t+0,50\t99,82\t3,5–5J\tPasuje\n"
                   "155/75 R13\t562,7\t+0,27\t+0,75\t99,73\t4–5J\tPasuje\n"));
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 29);
}

// A click on a heading sorts by that column, as in any table.
void TestAlternativesPage::headingSorts()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    const QStringList rows = Rows(window);
    QVERIFY2(rows.first().startsWith(QStringLiteral("195/50 R14 ")), qPrintable(rows.first()));
    QVERIFY2(rows.last().startsWith(QStringLiteral("145/65 R15 ")), qPrintable(rows.last()));
}

// Escape closes it, and it goes with the main window.
void TestAlternativesPage::closing()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    QTest::keyClick(window->findChild<QTableView*>(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    window = Open();
    QVERIFY(window);
    form_->close();
    QTRY_VERIFY(!window->isVisible());
}

void TestAlternativesPage::keyboard_data()
{
    QTest::addColumn<int>("enter"); // the key that takes a row
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter);
}

// The first row is current as the list opens; Enter takes the current row and
// leaves it current, so that Down moves on to the next; Ctrl+Z in the list
// takes back the last row taken, and Ctrl+Shift+Z puts it again.
void TestAlternativesPage::keyboard()
{
    QFETCH(int, enter);
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    QCOMPARE(table->currentIndex().row(), 0);
    QVERIFY(table->selectionModel()->isRowSelected(0, {}));
    const Qt::KeyboardModifiers keypad =
        enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key(enter), keypad);
    QCOMPARE(Candidate(), QStringLiteral("165/55 R15"));
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key(enter), keypad);
    QCOMPARE(Candidate(), QStringLiteral("155/75 R13"));
    QTest::keySequence(table, QKeySequence(QKeySequence::Undo));
    QCOMPARE(Candidate(), QStringLiteral("165/55 R15"));
    // Each take undone in turn, back to the candidate typed before them; then redone in turn.
    QTest::keySequence(table, QKeySequence(QKeySequence::Undo));
    QCOMPARE(Candidate(), QStringLiteral("185/60 R13"));
    QTest::keySequence(table, QKeySequence(QKeySequence::Redo));
    QCOMPARE(Candidate(), QStringLiteral("165/55 R15"));
    QTest::keySequence(table, QKeySequence(QKeySequence::Redo));
    QCOMPARE(Candidate(), QStringLiteral("155/75 R13"));
}

// A row taken from a table sorted by a heading is the row shown, not the one
// at its place in the list as made.
void TestAlternativesPage::takenFromASortedTable()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    table->sortByColumn(AlternativesModel::Diameter, Qt::AscendingOrder);
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Candidate(), QStringLiteral("195/50 R14"));
}

void TestAlternativesPage::focusAfterClosing_data()
{
    QTest::addColumn<int>("from");  // the box focused as it opens
    QTest::addColumn<int>("again"); // the box Ctrl+R is pressed in again while it shows; 0: none
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("focused"); // the box focused once it closes
    QTest::newRow("the candidate's width, closed by Escape") << 4 << 0 << "Escape" << 4;
    QTest::newRow("the candidate's profile, closed by Zamknij") << 6 << 0 << "Zamknij" << 6;
    QTest::newRow("the reference's width: the candidate's rim") << 3 << 0 << "Escape" << 2;
    QTest::newRow("a result: the candidate's rim") << 9 << 0 << "Zamknij" << 2;
    QTest::newRow("Ctrl+R again from a reference box: still the box it opened from")
        << 4 << 3 << "Escape" << 4;
}

// Closed, the list gives the focus back to the candidate's box it came from,
// or to the candidate's rim, never to a reference box, so that a Ctrl+Z that
// follows cannot undo the reference's typing.
void TestAlternativesPage::focusAfterClosing()
{
    QFETCH(int, from);
    QFETCH(int, again);
    QFETCH(QString, how);
    QFETCH(int, focused);
    box(from)->setFocus();
    QTest::keyClick(box(from), Qt::Key_R, Qt::ControlModifier);
    CompanionWindow* window = Shown();
    QVERIFY(window);
    if (again) {
        box(again)->setFocus();
        QTest::keyClick(box(again), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(window->isVisible());
    }
    if (how == u"Escape")
        QTest::keyClick(window->findChild<QTableView*>(), Qt::Key_Escape);
    else
        window->findChild<QPushButton*>()->click();
    QTRY_VERIFY(!window->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box(focused));
}

// A dialog of its own beside the main window, which it leaves free to type in;
// a screen reader is told it is a dialog.
void TestAlternativesPage::isANonModalDialog()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    QVERIFY(qobject_cast<QDialog*>(window));
    QVERIFY(!window->isModal());
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
    Type({"5=65"}, sep_);
    QCOMPARE(box(7)->text(), local("544,7"));
}

void TestAlternativesPage::emptyAndCutLists_data()
{
    QTest::addColumn<QStringList>("typed"); // the reference
    QTest::addColumn<QString>("count");     // how the count line starts
    QTest::addColumn<QString>("cut");       // the cut line, empty where it is hidden
    const QString cut = "Program liczy felgi od 12 do 17 cali i opony do 225 mm szerokości, więc "
                        "lista nie obejmuje ";
    QTest::newRow("the start-up reference: nothing cut")
        << QStringList() << "27 rozmiarów" << QString();
    QTest::newRow("225/80 R17: empty, unless the rule of thumb is ticked")
        << QStringList{"1=17", "3=225", "5=80"}
        << "Brak rozmiarów o średnicy zbliżonej do 225/80 R17 w zakresie tabel zamienników. "
           "Zaznacz „Pokaż też rozmiary w granicach ±3 %”, by zobaczyć 2 rozmiary."
        << cut + "felg większych niż R17 ani opon szerszych niż 225 mm.";
    QTest::newRow("225/45 R17: no 225/40 R18")
        << QStringList{"1=17", "3=225", "5=45"} << "7 rozmiarów"
        << cut + "felg większych niż R17 ani opon szerszych niż 225 mm.";
    QTest::newRow("145/80 R12: no R11") << QStringList{"1=12", "3=145", "5=80"} << "20 rozmiarów"
                                        << cut + "felg mniejszych niż R12.";
    QTest::newRow("a width no step comes near: empty even so")
        << QStringList{"1=12", "3=10", "5=45"}
        << "Brak rozmiarów o średnicy zbliżonej do 10/45 R12 w zakresie tabel zamienników."
        << cut + "felg mniejszych niż R12.";
}

// An empty list says whether ticking the rule of thumb would fill it, and a
// list the program's own ranges cut short says so.
void TestAlternativesPage::emptyAndCutLists()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, count);
    QFETCH(QString, cut);
    Type(typed, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    const QString line = Line(window, "countLine")->text();
    QVERIFY2(line.startsWith(count), qPrintable(line));
    QCOMPARE(Line(window, "cutLine")->isHidden(), cut.isEmpty());
    if (!cut.isEmpty())
        QCOMPARE(Line(window, "cutLine")->text(), cut);
}

// A reference pasted with its service description: what a replacement must
// carry at least, and its size named as written, "C" and all.
void TestAlternativesPage::whatAReplacementMustHave()
{
    Paste(box(1), QStringLiteral("Opona dostawcza 215/65 R16C 109/107T"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    QCOMPARE(Line(window, "requiredLine")->text(),
             QStringLiteral("Wymagane co najmniej: 109/107 T (1030 kg, 190 km/h)"));
    QVERIFY(!Line(window, "requiredLine")->isHidden());
    QVERIFY2(Line(window, "countLine")->text().contains(QStringLiteral(" 215/65 R16C.")),
             qPrintable(Line(window, "countLine")->text()));
    // Typed over, the size no longer has the pasted description.
    Type({"5=60"}, sep_);
    QVERIFY(Line(window, "requiredLine")->isHidden());
    QVERIFY(Line(window, "countLine")->text().contains(QStringLiteral(" 215/60 R16.")));
    // ZR with a load index and no speed symbol asks no symbol: ZR is none.
    Paste(box(1), QStringLiteral("225/45 ZR17 94"));
    QVERIFY2(Line(window, "requiredLine")->isHidden(),
             qPrintable(Line(window, "requiredLine")->text()));
}

void TestAlternativesPage::columnsInView_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("ruleOfThumb");
    QTest::newRow("the start-up reference") << QStringList() << false;
    QTest::newRow("a 16-inch reference with the rule of thumb")
        << QStringList{"1=16", "3=205", "5=55"} << true;
}

// Every column is in view at once, with no scrolling: the window is as wide as
// its columns need, headings and all.
void TestAlternativesPage::columnsInView()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, ruleOfThumb);
    Type(typed, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    window->findChild<QCheckBox*>(QStringLiteral("ruleOfThumb"))->setChecked(ruleOfThumb);
    auto* table = window->findChild<QTableView*>();
    QHeaderView* header = table->horizontalHeader();
    QTRY_VERIFY2(header->length() <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px of columns in a %2 px view")
                                .arg(header->length())
                                .arg(table->viewport()->width())));
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < header->count(); ++c) {
        const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
        for (const QString& line : heading.split(u'\n'))
            QVERIFY2(header->fontMetrics().horizontalAdvance(line) < header->sectionSize(c),
                     qPrintable(line));
    }
    // On a screen of 1280 pixels the two windows stand side by side, whole.
    const int frames = window->frameGeometry().width() + form_->frameGeometry().width();
    if (window->screen()->availableGeometry().width() >= 1280)
        QVERIFY2(frames <= 1280, qPrintable(QString::number(frames)));
}

// Opened on a real screen, both windows stand whole within it, frames and all,
// and neither covers the other where the screen is wide enough for both.
void TestAlternativesPage::besideOnTheScreen()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, kWindowWaitMs));
    const QRect screen = window->screen()->availableGeometry();
    // A window manager frames the window a moment after it maps.
    if (form_->frameGeometry() != form_->geometry())
        QTRY_VERIFY(window->frameGeometry() != window->geometry());
    const QRect list = window->frameGeometry(), main = form_->frameGeometry();
    const QString where = QStringLiteral("list %1,%2 %3×%4, main %5,%6 %7×%8 on %9 px")
                              .arg(list.x())
                              .arg(list.y())
                              .arg(list.width())
                              .arg(list.height())
                              .arg(main.x())
                              .arg(main.y())
                              .arg(main.width())
                              .arg(main.height())
                              .arg(screen.width());
    QVERIFY2(screen.contains(list) && screen.contains(main), qPrintable(where));
    if (list.width() + main.width() <= screen.width())
        QVERIFY2(!list.intersects(main), qPrintable(where));
}

// Rows copied from a table sorted by a heading are the rows shown, in the order shown.
void TestAlternativesPage::copiesTheRowsAsSorted()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    table->sortByColumn(AlternativesModel::Diameter, Qt::AscendingOrder);
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::ClearAndSelect
                                                                     | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    const QStringList shown = Rows(window);
    QCOMPARE(copied.size(), 5); // the reference, the headings, two rows and the last line end
    QCOMPARE(QString(copied[2]).replace(u'\t', u' '), shown[0]);
    QCOMPARE(QString(copied[3]).replace(u'\t', u' '), shown[1]);
    QVERIFY(shown[0].startsWith(QStringLiteral("195/50 R14 ")));
}

// "Rozmiar" sorts by rim, then width, then profile, as a shop lists sizes.
void TestAlternativesPage::sizesSortAsAShopListsThem()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    window->findChild<QTableView*>()->sortByColumn(AlternativesModel::Size, Qt::AscendingOrder);
    QStringList sizes;
    for (const QString& row : Rows(window))
        sizes << row.section(u' ', 0, 1);
    QCOMPARE(sizes.mid(0, 7), (QStringList{"155/80 R12", "165/75 R12", "165/80 R12", "175/75 R12",
                                           "185/70 R12", "195/65 R12", "145/80 R13"}));
    QCOMPARE(sizes.constLast(), QStringLiteral("195/45 R15"));
}

void TestAlternativesPage::unusableReference_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("unused"); // the figures the line names
    QTest::newRow("the rim") << QStringList{"1=11"} << "rozmiar felgi";
    QTest::newRow("the width") << QStringList{"3=0"} << "szerokość opony";
    QTest::newRow("the profile") << QStringList{"5=44"} << "profil opony";
    QTest::newRow("the rim and the profile")
        << QStringList{"1=11", "5=81"} << "rozmiar felgi, profil opony";
}

// While the reference cannot be used, the line names exactly the figures that cannot.
void TestAlternativesPage::unusableReference()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, unused);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(typed, sep_);
    QCOMPARE(Line(window, "countLine")->text(),
             "Brak zamienników: wzorcowa opona nie ma poprawnej liczby w polu: " + unused + u'.');
    QCOMPARE(Rows(window).size(), 0);
}

// "Tylko na obecnej feldze", greyed until the reference's rim width is known, says why in a
// tooltip shown as every tooltip of ours, readable even where the style's tooltip text is light
// grey on white (2.4:1, as windowsvista's under Wine).
void TestAlternativesPage::greyedCheckBoxTipReadable()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* onWheel = window->findChild<QCheckBox*>(QStringLiteral("onWheel"));
    QVERIFY(!onWheel->isEnabled());
    const QPalette saved = QApplication::palette("QTipLabel");
    QPalette grey = saved;
    for (QPalette::ColorGroup group : kGroups) {
        grey.setColor(group, QPalette::ToolTipBase, Qt::white);
        grey.setColor(group, QPalette::ToolTipText, QColor(0xa0, 0xa0, 0xa0));
    }
    QApplication::setPalette(grey, "QTipLabel");
    const QPoint at = onWheel->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, onWheel->mapToGlobal(at));
    QApplication::sendEvent(onWheel, &help);
    QWidget* tip = ShownToolTip();
    QApplication::setPalette(saved, "QTipLabel");
    QVERIFY(tip);
    const double contrast = Contrast(tip->palette().color(QPalette::ToolTipText),
                                     tip->palette().color(QPalette::ToolTipBase));
    QToolTip::hideText();
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

// A commercial (C) reference is replaced by C sizes, each named with its C, whose rims are their
// maker's to give; one taken is named with its C in the main window too.
void TestAlternativesPage::commercialReference()
{
    Paste(box(1), QStringLiteral("Opona dostawcza 215/65 R16C 109/107T"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    const QStringList rows = Rows(window);
    QVERIFY(!rows.isEmpty());
    for (const QString& row : rows) {
        QVERIFY2(row.section(u' ', 1, 1).endsWith(u'C'), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral(" wg producenta ")), qPrintable(row));
    }
    auto* onWheel = window->findChild<QCheckBox*>(QStringLiteral("onWheel"));
    QVERIFY(!onWheel->isEnabled());
    QVERIFY(onWheel->toolTip().contains(QStringLiteral("opon C")));
    auto* table = window->findChild<QTableView*>();
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY2(box(10)->toolTip().startsWith(rows[0].section(u' ', 0, 1)),
             qPrintable(box(10)->toolTip()));
}

// A new list keeps the same size current, by its place in the sorted table: typing in the main
// window, which lists the sizes afresh, does not make another size current.
void TestAlternativesPage::currentRowKeptWhileSorted()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    table->sortByColumn(AlternativesModel::Size, Qt::AscendingOrder);
    table->setCurrentIndex(table->model()->index(5, 0));
    const QString current = table->currentIndex().data().toString();
    QCOMPARE(current, QStringLiteral("195/65 R12"));
    Type({"6=60"}, sep_);
    QCOMPARE(table->currentIndex().data().toString(), current);
    QVERIFY(table->selectionModel()->isRowSelected(table->currentIndex().row(), {}));
}

// The "Felga" column sorts by the narrowest rim, then by the widest, either way. 155/55 R13's
// list has sizes that tell both mistakes apart: the same narrowest rim with another widest, and a
// narrower rim whose widest is wider.
void TestAlternativesPage::rimsSortNarrowestThenWidest()
{
    Type({"1=13", "3=155", "5=55"}, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* table = window->findChild<QTableView*>();
    const QString sep = QString::fromStdString(sep_);
    // "5–6,5J" or "5–6,5J, nie 7J" as the pair of its ends.
    const auto ends = [&sep](const QString& cell) {
        const QStringList parts = cell.section(u'J', 0, 0).split(u'–');
        const auto figure = [&sep](QString s) { return s.replace(sep, u"."_qs).toDouble(); };
        return std::pair{figure(parts[0]), figure(parts[1])};
    };
    bool tied = false, crossed = false;
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table->sortByColumn(AlternativesModel::Rims, order);
        const QAbstractItemModel* model = table->model();
        for (int r = 1; r < model->rowCount(); ++r) {
            const auto a = ends(model->index(r - 1, AlternativesModel::Rims).data().toString());
            const auto b = ends(model->index(r, AlternativesModel::Rims).data().toString());
            QVERIFY2(order == Qt::AscendingOrder ? a <= b : a >= b,
                     qPrintable(QStringLiteral("row %1").arg(r)));
            tied = tied || (a.first == b.first && a.second != b.second);
            crossed = crossed
                      || (a.first != b.first && a.second != b.second
                          && (a.first < b.first) != (a.second < b.second));
        }
    }
    QVERIFY(tied);
    QVERIFY(crossed);
}

QTEST_MAIN(TestAlternativesPage)
#include "test_alternativespage.moc"

#include "accessible.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <memory>

// What a screen reader is told about each control.
class TestAccessibility : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxes_data();
    void boxes();
    void namesTellRowColumnAndUnit();
    void namesSayTheUnit_data();
    void namesSayTheUnit();
    void editing_data();
    void editing();
    void button();
    void characterRects_data();
    void characterRects();
    void descriptions_data();
    void descriptions();
    void picture();
};

void TestAccessibility::initTestCase()
{
    // As the program's main does, once the application exists.
    QAccessible::installFactory(RolvantAccessibleFactory);
}

void TestAccessibility::boxes_data()
{
    QTest::addColumn<QString>("box");
    for (int n = 1; n <= 13; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Text%1").arg(n)))
            << QStringLiteral("Text%1").arg(n);
}

void TestAccessibility::boxes()
{
    // The names themselves live in the form; what matters here is that the
    // reader is told them, with the box's state and its figure as the value.
    QFETCH(QString, box);
    auto* edit = form_->findChild<QLineEdit*>(box);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(a11y);
    QCOMPARE(a11y->role(), QAccessible::EditableText);
    QCOMPARE(a11y->text(QAccessible::Name), edit->accessibleName());
    QCOMPARE(bool(a11y->state().readOnly), edit->isReadOnly());
    QCOMPARE(bool(a11y->state().editable), !edit->isReadOnly());
    QCOMPARE(bool(a11y->state().focusable), true);
    // Only a box the user may edit offers a screen reader to edit it.
    QCOMPARE(a11y->editableTextInterface() != nullptr, !edit->isReadOnly());
    QCOMPARE(a11y->text(QAccessible::Value), edit->text());
    // One run of text attributes over the whole figure, wherever it is asked
    // about: a screen reader builds the line it speaks from that run.
    QAccessibleTextInterface* text = a11y->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(edit->text().size()));
    for (int offset : {0, 1, int(edit->text().size())}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(edit->text().size()));
    }
    // The text of a range is what lies between its two offsets.
    const QString figure = edit->text();
    QCOMPARE(text->text(0, text->characterCount()), figure);
    QCOMPARE(text->text(1, 2), figure.mid(1, 1));
    QCOMPARE(text->text(1, int(figure.size())), figure.mid(1));
}

void TestAccessibility::namesTellRowColumnAndUnit()
{
    // Every box has a name of its own, made of its row, its column (where the
    // row has two) and its unit, so no two boxes sound alike.
    QStringList names;
    for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
        const QString name = edit->accessibleName();
        QVERIFY2(name.count(u',') >= 1, qPrintable(edit->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    QCOMPARE(names.size(), 13);
}

void TestAccessibility::namesSayTheUnit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("unit");
    const char* const units[] = {"cale", "cale", "mm", "mm",   "%",    "%",   "mm",
                                 "mm",   "mm",   "%",  "km/h", "km/h", "km/h"};
    for (int n = 1; n <= 13; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Text%1").arg(n)))
            << QStringLiteral("Text%1").arg(n) << QString::fromUtf8(units[n - 1]);
}

// A box's name ends on the unit of its figure; a result's is the unit the
// window shows beside it, the caption nearest to its right on its row.
void TestAccessibility::namesSayTheUnit()
{
    QFETCH(QString, box);
    QFETCH(QString, unit);
    auto* edit = form_->findChild<QLineEdit*>(box);
    const QString name = QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
    QCOMPARE(name.section(QStringLiteral(", "), -1), unit);
    if (!edit->isReadOnly())
        return;
    const QLabel* beside = nullptr;
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
        const QRect g = label->geometry();
        if (g.left() >= edit->geometry().right() && g.top() < edit->geometry().bottom()
            && g.bottom() > edit->geometry().top()
            && (!beside || g.left() < beside->geometry().left()))
            beside = label;
    }
    QVERIFY(beside);
    QCOMPARE(beside->text(), unit);
}

void TestAccessibility::editing_data()
{
    // insert:OFFSET:TEXT, delete:START:END or replace:START:END:TEXT; figures written with commas
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("diameter");

    QTest::newRow("a fraction inserted at the end") << "insert:3:,5"
                                                    << "165,5"
                                                    << "561,9";
    QTest::newRow("a separator inserted in the middle") << "insert:2:,"
                                                        << "16,5"
                                                        << "353,3";
    QTest::newRow("the first digit deleted") << "delete:0:1"
                                             << "65"
                                             << "421,2";
    QTest::newRow("the last digit deleted") << "delete:2:3"
                                            << "16"
                                            << "352,6";
    QTest::newRow("the middle digit replaced") << "replace:1:2:8"
                                               << "185"
                                               << "589,2";
    QTest::newRow("the whole figure replaced") << "replace:0:3:195"
                                               << "195"
                                               << "603,2";
}

// A screen reader edits the reference width, "165", through the editable
// text interface, as a braille display or dictation would; the box and the
// results follow as they follow typing.
void TestAccessibility::editing()
{
    QFETCH(QString, edit);
    QFETCH(QString, width);
    QFETCH(QString, diameter);
    const std::string sep = QLocale::system().decimalPoint().toStdString();
    const auto local = [&sep](const QString& commaText) {
        return QString::fromStdString(Localize(commaText.toStdString(), sep));
    };
    auto* widthBox = form_->findChild<QLineEdit*>(QStringLiteral("Text3"));
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(widthBox)->editableTextInterface();
    QVERIFY(editable);
    const QStringList parts = local(edit).split(u':');
    if (parts[0] == u"insert")
        editable->insertText(parts[1].toInt(), parts[2]);
    else if (parts[0] == u"delete")
        editable->deleteText(parts[1].toInt(), parts[2].toInt());
    else
        editable->replaceText(parts[1].toInt(), parts[2].toInt(), parts[3]);
    QCOMPARE(widthBox->text(), local(width));
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Text7"))->text(), local(diameter));
}

void TestAccessibility::button()
{
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(a11y->role(), QAccessible::Button);
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Zamknij"));
    // The window is a window, so that a reader's "read title" finds its title.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Rolvant v1.0"));
}

void TestAccessibility::characterRects_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("cursor"); // where the box's cursor stands meanwhile
    QTest::newRow("input, cursor at the end") << "Text3" << 3;
    QTest::newRow("result, cursor at the start") << "Text13" << 0;
    QTest::newRow("result, cursor inside") << "Text13" << 4;
}

// Each character's rectangle lies in its box, side by side with the next,
// and a point just inside its left part is that character's offset.
void TestAccessibility::characterRects()
{
    QFETCH(QString, box);
    QFETCH(int, cursor);
    auto* edit = form_->findChild<QLineEdit*>(box);
    edit->setCursorPosition(cursor);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    const QRect inBox(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    const int count = text->characterCount();
    QVERIFY(count > 1);
    for (int i = 0; i < count; ++i) {
        const QRect r = text->characterRect(i);
        QVERIFY2(inBox.contains(r), qPrintable(QStringLiteral("character %1").arg(i)));
        QVERIFY(r.width() > 0);
        QCOMPARE(text->offsetAtPoint(QPoint(r.x() + r.width() / 4, r.center().y())), i);
        if (i + 1 < count)
            QVERIFY(std::abs(text->characterRect(i + 1).x() - (r.x() + r.width())) <= 1);
    }
    QCOMPARE(text->characterRect(count), QRect());
}

void TestAccessibility::descriptions_data()
{
    QTest::addColumn<QString>("typed"); // "box=text", or nothing
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("description");
    const QString range = QStringLiteral("Dozwolone: 12–17 cali");
    QTest::newRow("input at start tells its range") << ""
                                                    << "Text1" << range;
    QTest::newRow("unused input says so")
        << "Text1=11"
        << "Text1"
        << range
               + QStringLiteral(". Program liczy felgi od 12 do 17 cali; to granica programu, "
                                "nie przepisów: inne rozmiary istnieją. Ta liczba nie jest "
                                "używana.");
    QTest::newRow("figure typed with a dot says the comma is expected")
        << "Text5=55.5"
        << "Text5"
        << QStringLiteral("Dozwolone: 45–80 %. Separatorem dziesiętnym jest „,”, nie „.”. "
                          "Ta liczba nie jest używana.");
    // A result says what its figure means, as its tooltip does; a stale one
    // says first that it is not current.
    const QString geometry = QStringLiteral(
        "Wysokość ścianki bocznej: 115,50 mm\nObwód: 1763,06 mm\nObroty na kilometr: 567,20\n"
        "Nośność i prędkość nieznane: wklej pełne oznaczenie opony, np. „205/55 R16 91V”.");
    QTest::newRow("current result says what it means") << ""
                                                       << "Text7" << geometry;
    QTest::newRow("stale result says first that it is not current, and for which size")
        << "Text1=11"
        << "Text7" << QStringLiteral("Nieaktualne, liczby dla 165/70 R13. ") + geometry;
    // A pasted text that was not split ends the tooltip with its own full stop.
    QTest::newRow("unused pasted text says so after its note, one full stop between")
        << "paste Text1=205/55"
        << "Text1"
        << range
               + QStringLiteral("\nNie rozpoznano rozmiaru opony: brak w nim średnicy felgi; "
                                "wklej go np. jako „205/55 R16 91V”. Ta liczba nie jest używana.");
    QTest::newRow("result current again, with its verdict first")
        << "Text1=14"
        << "Text9"
        << QStringLiteral(
               "Nie pasuje: zmiana średnicy przekracza ±3 %.\nNośność i prędkość "
               "nieznane: żadna z opon nie ma znanego indeksu nośności i prędkości; "
               "wklej ich pełne oznaczenia, np. „205/55 R16 91V”.\nZmiana średnicy: -5,86 %, "
               "prześwitu: -17,20 mm.\nRozmiary dozwolone dla samochodu podają "
               "instrukcja obsługi, naklejka na słupku drzwi lub klapce wlewu paliwa "
               "oraz świadectwo zgodności (CoC) lub dokumenty homologacji.\nSzczegóły, felgę, "
               "ET, samochód i zamienniki rozmiaru pokazuje okno „Ocena i szczegóły”: Ctrl+J lub "
               "Ctrl+R.");
}

void TestAccessibility::descriptions()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, description);
    if (typed.startsWith(u"paste ")) {
        Paste(WindowTest::box(typed.section(u'=', 0, 0).mid(10).toInt()), typed.section(u'=', 1));
    } else if (!typed.isEmpty()) {
        form_->findChild<QLineEdit*>(typed.section(u'=', 0, 0))->setText(typed.section(u'=', 1));
    }
    auto* edit = form_->findChild<QLineEdit*>(box);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
             description);
}

void TestAccessibility::picture()
{
    // The picture is decorative, and named for what it shows.
    auto* picture = form_->findChild<QWidget*>(QStringLiteral("Picture1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name),
             QStringLiteral("Opona"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

#include "fills.h"

#include <QLineEdit>
#include <QtTest>

#include <map>

// The one history of fills on its own, over a small fixture of boxes: a tyre's three (R0, R1,
// R2) and one box of its wheel (W), each wired as our boxes are. Each row is a sequence a user
// may go through: fills, undos and redos from a box or from a window's own keys, and typing.
class TestFills : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void oneStepAFill();
};

namespace {

struct Fixture
{
    Fills fills;
    std::map<QString, QLineEdit*> boxes;
    std::vector<std::unique_ptr<QLineEdit>> owned;

    Fixture()
    {
        for (const char* name : {"R0", "R1", "R2", "W"}) {
            owned.push_back(std::make_unique<QLineEdit>());
            QLineEdit* box = owned.back().get();
            boxes[QString::fromLatin1(name)] = box;
            QObject::connect(box, &QLineEdit::textChanged, &fills,
                             [this, box] { fills.Changed(box); });
        }
        for (const char* name : {"R0", "R1", "R2"})
            boxes[QString::fromLatin1(name)]->setText(QStringLiteral("0"));
    }

    // One step: "fill 16/205/55", "wheel 7", "undo R0", "redo W", "keys undo" (a window's
    // Ctrl+Z), "keys redo", "type R0 17".
    void Do(const QString& step)
    {
        const QStringList words = step.split(u' ');
        const QString& what = words[0];
        if (what == u"fill") {
            const QStringList figures = words[1].split(u'/');
            const rolvant::Designation size{.rim = figures[0].toDouble(),
                                            .width = figures[1].toInt(),
                                            .profile = figures[2].toInt()};
            fills.Fill(
                words[1],
                {{boxes["R0"], figures[0]}, {boxes["R1"], figures[1]}, {boxes["R2"], figures[2]}},
                Fills::TyreFilled{Side::Reference, size, {boxes["R0"], boxes["R1"], boxes["R2"]}});
        } else if (what == u"wheel") {
            fills.Fill(words[1], {{boxes["W"], words[1]}});
        } else if (what == u"undo") {
            fills.Undo(boxes[words[1]]);
        } else if (what == u"redo") {
            fills.Redo(boxes[words[1]]);
        } else if (what == u"keys") {
            if (words[1] == u"undo")
                fills.Stack()->undo();
            else
                fills.Stack()->redo();
        } else if (what == u"type") {
            boxes[words[1]]->setText(words[2]);
        }
        // The window's pass asks for the designation after every change.
        fills.Kept(Side::Reference);
    }

    // "R0/R1/R2 W kept", the designation kept as rim/width/profile, or "-".
    QString State()
    {
        const auto kept = fills.Kept(Side::Reference);
        return QStringLiteral("%1/%2/%3 %4 %5")
            .arg(boxes["R0"]->text(), boxes["R1"]->text(), boxes["R2"]->text(),
                 boxes["W"]->text().isEmpty() ? QStringLiteral("-") : boxes["W"]->text(),
                 kept
                     ? QStringLiteral("%1/%2/%3").arg(kept->rim).arg(kept->width).arg(kept->profile)
                     : QStringLiteral("-"));
    }
};

} // namespace

void TestFills::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    QTest::newRow("a fill keeps its designation")
        << QStringList{"fill 16/205/55"} << "16/205/55 - 16/205/55";
    QTest::newRow("typed over, it is dropped for good, a figure typed back too")
        << QStringList{"fill 16/205/55", "type R0 17", "type R0 16"} << "16/205/55 - -";
    QTest::newRow("an undo brings back the fill before, with its designation")
        << QStringList{"fill 16/205/55", "fill 17/225/45", "undo R1"} << "16/205/55 - 16/205/55";
    QTest::newRow("a redo puts it again")
        << QStringList{"fill 16/205/55", "fill 17/225/45", "undo R1", "redo R2"}
        << "17/225/45 - 17/225/45";
    QTest::newRow("the first fill undone: the boxes as they were, nothing kept")
        << QStringList{"fill 16/205/55", "undo R0"} << "0/0/0 - -";
    QTest::newRow("typing after an undo ends the redo")
        << QStringList{"fill 16/205/55", "undo R0", "type R0 18", "redo R0", "keys redo"}
        << "18/0/0 - -";
    // The designation undone does not come back once the boxes hold its figures again by typing
    // and another fill follows.
    QTest::newRow("an undone designation stays gone after typing its figures and a wheel's fill")
        << QStringList{"fill 16/205/55", "undo R0",    "type R0 16",
                       "type R1 205",    "type R2 55", "wheel 7"}
        << "16/205/55 7 -";
    // A fill over boxes that showed its figures already, undone: the boxes show the same, but
    // the designation is gone, and another fill does not bring it back.
    QTest::newRow("a fill of the figures shown, undone, keeps nothing")
        << QStringList{"type R0 16", "type R1 205", "type R2 55", "fill 16/205/55", "undo R0"}
        << "16/205/55 - -";
    QTest::newRow("nor after another fill")
        << QStringList{"type R0 16",     "type R1 205", "type R2 55",
                       "fill 16/205/55", "undo R0",     "wheel 7"}
        << "16/205/55 7 -";
    QTest::newRow("a window's undo takes the latest fill, whichever its boxes")
        << QStringList{"fill 16/205/55", "wheel 7", "keys undo"} << "16/205/55 - 16/205/55";
    QTest::newRow("and then the one before")
        << QStringList{"fill 16/205/55", "wheel 7", "keys undo", "keys undo"} << "0/0/0 - -";
    QTest::newRow("a window's redo puts them again in turn")
        << QStringList{"fill 16/205/55", "wheel 7",   "keys undo",
                       "keys undo",      "keys redo", "keys redo"}
        << "16/205/55 7 16/205/55";
    QTest::newRow("an undo in a box the latest fill leaves out does nothing")
        << QStringList{"fill 16/205/55", "wheel 7", "undo R0"} << "16/205/55 7 16/205/55";
    QTest::newRow("a window's undo never overwrites typing: the fill typed over is dropped")
        << QStringList{"fill 16/205/55", "type R0 17", "keys undo"} << "17/205/55 - -";
    QTest::newRow("past a dropped fill, the next undo takes the one before")
        << QStringList{"fill 16/205/55", "wheel 7", "type W 8", "keys undo", "keys undo"}
        << "0/0/0 8 -";
}

void TestFills::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    Fixture f;
    for (const QString& step : steps)
        f.Do(step);
    QCOMPARE(f.State(), state);
}

// A fill, its undo and its redo each say once that they have written all their boxes, and only
// then: never while the boxes show part of it.
void TestFills::oneStepAFill()
{
    Fixture f;
    QStringList seen;
    QObject::connect(&f.fills, &Fills::stepped,
                     [&] { seen << f.boxes["R0"]->text() + u'/' + f.boxes["R2"]->text(); });
    for (QLineEdit* box : {f.boxes["R0"], f.boxes["R2"]})
        QObject::connect(box, &QLineEdit::textChanged, [&] { QVERIFY(f.fills.Stepping()); });
    f.Do(QStringLiteral("fill 16/205/55"));
    f.Do(QStringLiteral("undo R0"));
    f.Do(QStringLiteral("redo R0"));
    QCOMPARE(seen, (QStringList{"16/55", "0/0", "16/55"}));
}

QTEST_MAIN(TestFills)
#include "test_fills.moc"

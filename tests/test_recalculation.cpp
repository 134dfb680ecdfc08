/*
 * Feeds typed tyre sizes through RecalculationPass and compares the box texts, the figures it
 * could use, the fit and the geometry with tables of expected values. Each case is six texts,
 * reference tyre first, that become StoredInputs; the pass answers with optional texts, and these
 * are laid over placeholder boxes so that a box left alone shows as such. The tables use a decimal
 * comma and are localised to the separator under test. The accepted ranges are also held against
 * the sentences in the README and the manual pages.
 */
#include "recalculation.h"
#include "testsupport.h"

#include <QtTest>

using rolvant::InputValue;
using rolvant::RecalculationPass;
using rolvant::Results;
using rolvant::StoredInputs;

// Lets std::string travel through QVariant, which the sep column of pass_data and its QFETCH rely
// on.
Q_DECLARE_METATYPE(std::string)

namespace {

// What the output boxes held before the pass; a box the pass leaves alone keeps it.
const QStringList kShownBefore = {"old7", "old8", "old9", "old10", "old11", "old12", "old13"};

// The start-up pair as the window shows it: reference rim, width, profile, then the candidate's.
QStringList StartUpTyres()
{
    const rolvant::StoredInputs& start = rolvant::kStartUpInputs;
    QStringList tyres;
    // The nesting fixes the layout that Typed and limits index by: 0 to 2 are the reference's rim,
    // width and profile, 3 to 5 the candidate's. Each figure is dereferenced unchecked, so every
    // start-up input has to read as a number.
    for (const rolvant::Tyre& tyre : {start.reference, start.candidate})
        for (const InputValue& figure : {tyre.rim, tyre.width, tyre.profile})
            tyres << QString::fromStdString(rolvant::NumberToText(*figure.Number(","), ","));
    return tyres;
}
const QStringList kStartUpTyres = StartUpTyres();

// Stored inputs as the window keeps them after the user typed these texts.
StoredInputs Typed(const QStringList& tyres, const std::string& sep)
{
    // Table texts carry a decimal comma; passing them through Localize with the separator under
    // test lets one row serve each separator.
    const auto text = [&](int i) { return Localize(tyres[i].toStdString(), sep); };
    // Needs six entries in StartUpTyres' order; swapping the two groups would exchange the roles
    // of reference and candidate.
    return {{InputValue(text(0)), InputValue(text(1)), InputValue(text(2))},
            {InputValue(text(3)), InputValue(text(4)), InputValue(text(5))}};
}

// The seven box texts after applying the pass's writes to the boxes.
QStringList Applied(const Results& writes)
{
    // Starting from the placeholders makes a missing write visible: with an unusable reference the
    // first box still reads old7.
    QStringList boxes = kShownBefore;
    // Position i in the writes is position i in the boxes, so texts may not be longer than
    // kShownBefore. An unset entry is skipped, which keeps "not written" apart from "written as
    // empty".
    for (std::size_t i = 0; i < writes.texts.size(); ++i)
        if (writes.texts[i])
            boxes[qsizetype(i)] = QString::fromStdString(*writes.texts[i]);
    return boxes;
}

} // namespace

// Qt Test runs each private slot as a test; where a slot has a partner ending in _data, that one
// fills the table first and the slot then runs once per row.
class TestRecalculation : public QObject
{
    Q_OBJECT

private slots:
    void pass_data();
    void pass();
    void limits_data();
    void limits();
    void fitAtTheBandEnds_data();
    void fitAtTheBandEnds();
    void geometryOfTheFiguresUsed_data();
    void geometryOfTheFiguresUsed();
    void startUpNumbers();
    void documentsGiveTheRanges_data();
    void documentsGiveTheRanges();
};

void TestRecalculation::pass_data()
{
    QTest::addColumn<std::string>("sep");
    QTest::addColumn<QStringList>("tyres");    // as typed, reference first
    QTest::addColumn<QStringList>("expected"); // Text7 to Text13 after the pass

    // A tyre that can be used still gets its diameter when the other cannot. Here the candidate
    // 185/60 on 13 gives 13 x 25,4 + 185 x 60 / 50 = 330,2 + 222 = 552,2, and the five boxes that
    // need both tyres keep their texts.
    const QStringList referenceOut = {"old7", "552,2", "old9", "old10", "old11", "old12", "old13"};
    // The mirror case: the reference 165/70 on 13 gives 330,2 + 231 = 561,2.
    const QStringList candidateOut = {"561,2", "old8", "old9", "old10", "old11", "old12", "old13"};
    struct Row
    {
        const char* name;
        QStringList tyres;
        QStringList expected;
    };
    // The expected boxes are reference diameter, candidate diameter, difference, percentage, then
    // the figures for 50, 100 and 150 km/h. The percentage is taken of the candidate's diameter,
    // not the reference's. For the bigger candidate, 634,5 - 614,6 = 19,9 and 19,9 / 634,5 gives
    // 3,14 %, where 19,9 / 614,6 would give 3,24 %. The same share raises 50 to 51,57.
    const Row rows[] = {
        {"start-up pair", kStartUpTyres, kStartUpResults},
        {"bigger candidate",
         {"14", "185", "70", "15", "195", "65"},
         {"614,6", "634,5", "19,9", "3,14", "51,57", "103,14", "154,7"}},
        {"slightly smaller candidate",
         {"15", "195", "65", "16", "205", "55"},
         {"634,5", "631,9", "-2,6", "-0,41", "49,79", "99,59", "149,38"}},
        {"fractional rim",
         {"12,5", "165", "70", "13", "185", "60"},
         {"548,5", "552,2", "3,7", "0,67", "50,34", "100,67", "151,01"}},
        {"identical tyres",
         {"15", "195", "65", "15", "195", "65"},
         {"634,5", "634,5", "0", "0", "50", "100", "150"}},
        {"difference beyond 327,67 mm",
         {"12", "0,1", "45", "17", "225", "80"},
         {"304,89", "791,8", "486,91", "61,49", "80,75", "161,49", "242,24"}},
        {"diameters shown in full, not to hundredths",
         {"12,5", "195,37", "45,5", "13", "195,37", "55"},
         {"495,2867", "545,107", "49,82", "9,14", "54,57", "109,14", "163,71"}},
        // Each operation is its own rounded step: these sizes show a different
        // figure when two steps are merged (r x 10000, or (r + 1) x 5000 and the like).
        {"percent scaled twice by 100",
         {"12", "145", "60", "15", "195", "50"},
         {"478,8", "576", "97,2", "16,88", "58,44", "116,88", "175,31"}},
        {"percent scaled twice by 100, smaller candidate",
         {"16", "220", "75", "12,5", "145", "45"},
         {"736,4", "448", "-288,4", "-64,38", "17,81", "35,63", "53,44"}},
        {"50 km/h scaled by 50, then 100",
         {"12", "175", "45", "15", "190", "45"},
         {"462,3", "552", "89,7", "16,25", "58,13", "116,25", "174,38"}},
        {"50 km/h scaled by 50, then 100, smaller candidate",
         {"13", "155", "65", "12,5", "135", "75"},
         {"531,7", "520", "-11,7", "-2,25", "48,87", "97,75", "146,62"}},
        {"100 km/h scaled by 100, then 100",
         {"12,5", "185", "45", "15", "185", "70"},
         {"484", "640", "156", "24,38", "62,19", "124,37", "186,56"}},
        {"150 km/h scaled by 150, then 100",
         {"12", "210", "80", "15", "195", "50"},
         {"640,8", "576", "-64,8", "-11,25", "44,38", "88,75", "133,12"}},
        {"150 km/h scaled by 150, then 100, both smaller",
         {"12,5", "170", "70", "12", "180", "50"},
         {"555,5", "484,8", "-70,7", "-14,58", "42,71", "85,42", "128,12"}},
        // The comparison reads the diameters as shown; the computed doubles
        // differ from them in the last bits, which turns these ties the other way.
        {"compared as shown, bigger candidate",
         {"14", "185", "60", "15", "185", "70"},
         {"577,6", "640", "62,4", "9,75", "54,87", "109,75", "164,62"}},
        {"compared as shown, much bigger candidate",
         {"12", "135", "45", "15", "210", "75"},
         {"426,3", "696", "269,7", "38,75", "69,38", "138,75", "208,12"}},
        {"spaces around figures", {" 13 ", "165 ", " 70", "13", "185", " 60 "}, kStartUpResults},
        {"white space pasted around figures",
         {"13\n", "\t165", "70\u00A0", "\u202F13", "185\r\n", "60\u2009"},
         kStartUpResults},
        {"both tyres out", {"11", "165", "70", "13", "300", "60"}, kShownBefore},
        {"empty reference rim", {"", "165", "70", "13", "185", "60"}, referenceOut},
        {"lone minus as width", {"13", "-", "70", "13", "185", "60"}, referenceOut},
        {"letters in profile", {"13", "165", "7o", "13", "185", "60"}, referenceOut},
        {"other separator", {"12.5", "165", "70", "13", "185", "60"}, referenceOut},
        {"exponent", {"13", "1e2", "70", "13", "185", "60"}, referenceOut},
        {"two separators", {"13", "16,5,", "70", "13", "185", "60"}, referenceOut},
        {"empty candidate profile", {"13", "165", "70", "13", "185", ""}, candidateOut},
        {"lone minus as candidate profile", {"13", "165", "70", "13", "185", "-"}, candidateOut},
    };
    // Each row runs once per separator, and the separator in the row's name tells the runs apart
    // in a report. It is copied into a std::string because a string_view need not end in the null
    // that %s expects.
    for (std::string_view sep : kSeparators)
        for (const Row& row : rows)
            QTest::addRow("%s [%s]", row.name, std::string(sep).c_str())
                << std::string(sep) << row.tyres << row.expected;
}

void TestRecalculation::pass()
{
    QFETCH(std::string, sep);
    QFETCH(QStringList, tyres);
    QFETCH(QStringList, expected);
    // Comparing all seven boxes at once catches a write that should not have happened as well as a
    // wrong figure.
    QCOMPARE(Applied(RecalculationPass(Typed(tyres, sep), sep)), Localized(expected, sep));
}

// The macro specialises a template, so it stands outside any namespace and ahead of the first use
// of Fit as a column type.
Q_DECLARE_METATYPE(rolvant::Fit)

// Pairs of sizes whose diameter change lies exactly on a band's end, or rounds
// to it from either side, found in exact rational arithmetic over the sizes
// (rim · 25,4 + width · profile / 50), independently of the pass. A change
// shown as an end belongs to that end's band.
void TestRecalculation::fitAtTheBandEnds_data()
{
    using enum rolvant::Fit;
    QTest::addColumn<QStringList>("tyres"); // rim, width, profile: reference, then candidate
    QTest::addColumn<rolvant::Fit>("fit");
    const auto row = [](const char* name, QStringList tyres, rolvant::Fit fit) {
        QTest::newRow(name) << tyres << fit;
    };
    // The change judged here is relative to the reference's diameter, unlike the percentage box in
    // pass_data. 145/60 R15 is 381 + 174 = 555 mm and 125/55 R16 is 406,4 + 137,5 = 543,9 mm, so
    // -11,1 / 555 is exactly -2 %. Measured against the candidate it would be -2,04 % and miss the
    // band's end.
    row("145/60 R15 to 125/55 R16, exactly -2 %", {"15", "145", "60", "16", "125", "55"},
        WithinReplacementBand);
    row("135/70 R15 to 145/70 R14, exactly -2 %", {"15", "135", "70", "14", "145", "70"},
        WithinReplacementBand);
    // The replacement band is not symmetrical: it ends at -2 % below and at +1,5 % above. Here 640
    // mm grows by 9,6 mm to 649,6 mm.
    row("185/70 R15 to 210/70 R14, exactly +1,5 %", {"15", "185", "70", "14", "210", "70"},
        WithinReplacementBand);
    row("185/70 R15 to 135/70 R17, exactly -3 %", {"15", "185", "70", "17", "135", "70"},
        WithinRuleOfThumb);
    row("190/55 R15 to 185/75 R13, exactly +3 %", {"15", "190", "55", "13", "185", "75"},
        WithinRuleOfThumb);
    // The change is rounded to hundredths before it is compared with the band: 599,9 mm to 587,9
    // mm is -2,0003 %, which lies past -2 unrounded but counts as -2,00.
    row("-2,0003 % is shown as -2,00", {"16", "215", "45", "16", "165", "55"},
        WithinReplacementBand);
    row("-1,9997 % is shown as -2,00", {"14", "215", "65", "16", "135", "80"},
        WithinReplacementBand);
    row("-2,0096 % is shown as -2,01", {"16", "185", "65", "16", "175", "65"}, WithinRuleOfThumb);
    row("+1,4999 % is shown as +1,50", {"13", "215", "55", "13", "175", "70"},
        WithinReplacementBand);
    row("+1,5001 % is shown as +1,50", {"12", "145", "65", "13", "155", "55"},
        WithinReplacementBand);
    // One hundredth past the end is enough to leave the band: 7,5 / 496,7 rounds to 1,51, so the
    // pair falls back to the wider rule of thumb.
    row("+1,5100 % is shown as +1,51", {"13", "185", "45", "13", "145", "60"}, WithinRuleOfThumb);
    row("+3,0012 % is shown as +3,00", {"14", "175", "65", "14", "175", "70"}, WithinRuleOfThumb);
    row("+3,0010 % is shown as +3,00", {"12", "225", "70", "16", "145", "80"}, WithinRuleOfThumb);
    // The rule of thumb runs from -3 % to +3 %; 17,5 / 581,4 rounds to 3,01 and nothing wider is
    // left to catch it.
    row("+3,0100 % is shown as +3,01", {"16", "125", "70", "16", "175", "55"}, Outside);
    row("-3,0002 % is shown as -3,00", {"17", "165", "55", "16", "145", "65"}, WithinRuleOfThumb);
    row("-2,9994 % is shown as -3,00", {"12", "195", "80", "17", "185", "45"}, WithinRuleOfThumb);
    row("-3,0100 % is shown as -3,01", {"16", "125", "70", "16", "175", "45"}, Outside);
}

void TestRecalculation::fitAtTheBandEnds()
{
    QFETCH(QStringList, tyres);
    QFETCH(rolvant::Fit, fit);
    // The verdict must not depend on the separator used for the texts.
    for (std::string_view sep : kSeparators) {
        const Results results = RecalculationPass(Typed(tyres, std::string(sep)), sep);
        // QVERIFY leaves the function on failure, so the next line never dereferences an empty
        // comparison.
        QVERIFY(results.comparison);
        QCOMPARE(results.comparison->fit, fit);
    }
}

// Each tyre's geometry comes from the figures the pass used: the reference's
// profile with its fraction, the candidate's rounded to a whole number.
void TestRecalculation::geometryOfTheFiguresUsed_data()
{
    QTest::addColumn<QStringList>("tyres");
    QTest::addColumn<double>("referenceSidewall");
    QTest::addColumn<double>("candidateSidewall");
    // The sidewall is width x profile / 100, here 115,5 and 111 mm. Dividing by 100.0 matters:
    // with integers 165 * 70 / 100 would be cut to 115.
    QTest::newRow("the start-up pair") << kStartUpTyres << 165 * 70 / 100.0 << 185 * 60 / 100.0;
    // A half goes to the even neighbour, so 62,5 becomes 62 and the sidewall 114,7 mm; rounding up
    // to 63 would give 116,55.
    QTest::newRow("a candidate profile of 62,5 counts as 62")
        << QStringList{"13", "165", "70", "13", "185", "62,5"} << 165 * 70 / 100.0
        << 185 * 62 / 100.0;
    QTest::newRow("a reference profile of 62,5 keeps its fraction")
        << QStringList{"13", "165", "62,5", "13", "185", "60"} << 165 * 62.5 / 100
        << 185 * 60 / 100.0;
}

void TestRecalculation::geometryOfTheFiguresUsed()
{
    QFETCH(QStringList, tyres);
    QFETCH(double, referenceSidewall);
    QFETCH(double, candidateSidewall);
    const Results results = RecalculationPass(Typed(tyres, ","), ",");
    // Both geometries have to exist before either sidewall is read.
    QVERIFY(results.referenceGeometry && results.candidateGeometry);
    QVERIFY_EXACT(results.referenceGeometry->sidewall, referenceSidewall);
    QVERIFY_EXACT(results.candidateGeometry->sidewall, candidateSidewall);
}

void TestRecalculation::limits_data()
{
    // One figure of the start-up pair changed to a limit or just beyond it.
    QTest::addColumn<bool>("candidate");   // which tyre the figure belongs to
    QTest::addColumn<int>("figure");       // 0 rim, 1 width, 2 profile
    QTest::addColumn<QString>("text");     // as typed, comma locale
    QTest::addColumn<QString>("diameter"); // that tyre's diameter; empty when it fails

    struct Row
    {
        const char* name;
        bool candidate;
        int figure;
        const char* text;
        const char* diameter;
    };
    // Both ends of the rim and profile ranges are accepted, while a width has to be above 0 and
    // may reach 225. The candidate's profile is rounded before its range is checked, halves to
    // even: 44,5 becomes 44 and fails, 45,5 becomes 46 and gives 330,2 + 170,2 = 500,4, and 80,5
    // becomes 80 and passes. The reference's profile is checked as typed, so 80,5 fails there.
    const Row rows[] = {
        {"reference rim 12 passes", false, 0, "12", "535,8"},
        {"reference rim 17 passes", false, 0, "17", "662,8"},
        {"reference rim 11,9 fails", false, 0, "11,9", ""},
        {"reference rim 17,5 fails", false, 0, "17,5", ""},
        {"reference width 0 fails", false, 1, "0", ""},
        {"reference width 0,1 passes", false, 1, "0,1", "330,34"},
        {"reference width 225 passes", false, 1, "225", "645,2"},
        {"reference width 225,1 fails", false, 1, "225,1", ""},
        {"reference width negative fails", false, 1, "-165", ""},
        {"reference profile 45 passes", false, 2, "45", "478,7"},
        {"reference profile 80 passes", false, 2, "80", "594,2"},
        {"reference profile 44,9 fails", false, 2, "44,9", ""},
        {"reference profile 80,5 fails", false, 2, "80,5", ""},
        {"reference profile keeps its fraction", false, 2, "55,5", "513,35"},
        {"candidate rim 12 passes", true, 0, "12", "526,8"},
        {"candidate rim 17 passes", true, 0, "17", "653,8"},
        {"candidate rim 11,9 fails", true, 0, "11,9", ""},
        {"candidate rim 17,5 fails", true, 0, "17,5", ""},
        {"candidate width 0 fails", true, 1, "0", ""},
        {"candidate width 0,1 passes", true, 1, "0,1", "330,32"},
        {"candidate width 225 passes", true, 1, "225", "600,2"},
        {"candidate width 225,1 fails", true, 1, "225,1", ""},
        {"candidate profile 44,5 rounds to 44 and fails", true, 2, "44,5", ""},
        {"candidate profile 45 passes", true, 2, "45", "496,7"},
        {"candidate profile 45,5 rounds to 46 and passes", true, 2, "45,5", "500,4"},
        {"candidate profile 80,5 rounds to 80 and passes", true, 2, "80,5", "626,2"},
        {"candidate profile 81 fails", true, 2, "81", ""},
        {"candidate profile beyond 16 bits fails", true, 2, "70000", ""},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.candidate << row.figure << QString(row.text)
                                << QString(row.diameter);
}

void TestRecalculation::limits()
{
    QFETCH(bool, candidate);
    QFETCH(int, figure);
    QFETCH(QString, text);
    QFETCH(QString, diameter);
    const std::string sep = ",";
    QStringList tyres = kStartUpTyres;
    // The candidate's figures start at position 3, so its width, figure 1, is entry 4.
    const int at = (candidate ? 3 : 0) + figure;
    tyres[at] = text;

    const Results writes = RecalculationPass(Typed(tyres, sep), sep);
    const auto& written = writes.texts[candidate ? 1 : 0];
    // An unwritten diameter becomes the empty text by which the table marks a failure.
    QCOMPARE(QString::fromStdString(written.value_or("")), diameter);
    // The other tyre is untouched by this figure.
    QVERIFY(writes.texts[candidate ? 0 : 1].has_value());

    // The pass says it could use this figure exactly when it wrote the
    // diameter, and that it used every other.
    const rolvant::TyreUse& changed = candidate ? writes.candidate : writes.reference;
    const bool used[] = {changed.rim, changed.width, changed.profile};
    // For a candidate width of 0 the flags must read true, false, true: one bad figure may not
    // mark its neighbours as unused.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(used[i], i == figure ? !diameter.isEmpty() : true);
    QVERIFY((candidate ? writes.reference : writes.candidate).All());
}

// Hands the start-up inputs to the pass directly instead of through Typed, and must reach the same
// results as the row that types them.
void TestRecalculation::startUpNumbers()
{
    // Before the boxes are written, the stored inputs hold plain numbers.
    QCOMPARE(Applied(RecalculationPass(rolvant::kStartUpInputs, ",")), kStartUpResults);
}

void TestRecalculation::documentsGiveTheRanges_data()
{
    QTest::addColumn<QString>("document");
    // The wording has to match the document exactly, up to white space, so rewording a sentence
    // there means changing it here too.
    QTest::addColumn<QString>("sentence"); // %1 to %6: the rims', widths' and profiles' ends
    // "%3 or below" agrees with limits_data, where a width of 0 itself is refused.
    QTest::newRow("README") << "README.md"
                            << "rims outside %1 to %2 inches, widths of %3 or below or over %4 mm, "
                               "and profiles outside %5 to %6.";
    QTest::newRow("manual page") << "packaging/rolvant.1"
                                 << "Rims outside %1 to %2 inches, widths outside %3 to %4 mm and "
                                    "profiles outside %5 to %6 are not calculated";
    QTest::newRow("Polish manual page")
        << "packaging/rolvant.pl.1"
        << "Felgi spoza zakresu od %1 do %2 cali, szerokości spoza zakresu od %3 do %4 mm i "
           "profile spoza zakresu od %5 do %6 nie są przeliczane";
}

// What the documents say of the accepted ranges is what the pass applies.
void TestRecalculation::documentsGiveTheRanges()
{
    QFETCH(QString, document);
    QFETCH(QString, sentence);
    // The macro is joined to the slash at compile time and makes the path independent of the
    // directory the test is started from.
    QFile file(QStringLiteral(ROLVANT_SOURCE_DIR "/") + document);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // simplified() turns each line break or run of blanks into one space, so a document may wrap
    // the sentence anywhere.
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    const auto figure = [](double x) {
        return QString::fromStdString(rolvant::NumberToText(x, "."));
    };
    using rolvant::kProfileRange, rolvant::kRimRange, rolvant::kWidthRange;
    // The ends come from the pass's own range constants, so changing a range without updating the
    // documents fails here. Giving all six texts to one arg() call replaces the markers together,
    // so no inserted text is searched for further markers.
    const QString expected = sentence.arg(figure(kRimRange.low), figure(kRimRange.high),
                                          figure(kWidthRange.low), figure(kWidthRange.high),
                                          figure(kProfileRange.low), figure(kProfileRange.high));
    QVERIFY2(text.contains(expected),
             qPrintable(document + QStringLiteral(" does not say: ") + expected));
}

// Supplies a main without an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestRecalculation)
#include "test_recalculation.moc"

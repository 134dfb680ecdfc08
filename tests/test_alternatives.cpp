#include "alternatives.h"
#include "testsupport.h"

#include <QtTest>

using rolvant::Alternatives;
using rolvant::InputValue;

namespace {

// The list for a reference typed as a comma locale writes it, read with this separator.
rolvant::AlternativeList ListFor(const QStringList& reference, bool withinRuleOfThumb,
                                 std::string_view sep = ",")
{
    const auto typed = [&](int i) { return InputValue(Localize(reference[i].toStdString(), sep)); };
    return Alternatives({typed(0), typed(1), typed(2)}, sep, withinRuleOfThumb);
}

// A size of the list as the tables write it: "145/80 R13 +0,18".
QString Shown(const rolvant::Alternative& a)
{
    return QStringLiteral("%1/%2 R%3 %4")
        .arg(a.width)
        .arg(a.profile)
        .arg(a.rim)
        .arg(QString::fromStdString(
            rolvant::TwoDecimals(a.comparison.diameterChangePercent, ",", true)));
}

} // namespace

// The sizes that may replace a reference, against lists worked out apart from
// the code, in Python, from the same steps, the diameters as the window writes
// them, and the change judged on its two decimals.
class TestAlternatives : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void referenceNotUsable_data();
    void referenceNotUsable();
    void figuresAsTheWindowWouldShowThem_data();
    void figuresAsTheWindowWouldShowThem();
    void cutByTheWindowsRanges_data();
    void cutByTheWindowsRanges();
    void onTheReferencesWheel_data();
    void onTheReferencesWheel();
    void tiesAndTheirOrder_data();
    void tiesAndTheirOrder();
    void rimsReached_data();
    void rimsReached();
};

void TestAlternatives::lists_data()
{
    QTest::addColumn<QStringList>("reference"); // rim, width, profile as typed, comma locale
    QTest::addColumn<bool>("withinRuleOfThumb");
    QTest::addColumn<QStringList>("sizes"); // nearest first, each with its change
    QTest::newRow("the start-up reference")
        << QStringList{"13", "165", "70"} << false
        << QStringList{
               "145/80 R13 +0,18", "165/55 R15 +0,23", "155/75 R13 +0,27", "185/55 R14 -0,37",
               "185/70 R12 +0,46", "145/70 R14 -0,46", "195/65 R12 -0,52", "195/60 R13 +0,53",
               "135/75 R14 -0,55", "175/65 R13 -0,62", "155/65 R14 -0,73", "175/60 R14 +0,78",
               "135/65 R15 -0,84", "195/45 R15 -0,84", "185/50 R15 +0,86", "175/50 R15 -0,93",
               "155/60 R15 +1,03", "175/75 R12 +1,09", "145/60 R15 -1,10", "165/80 R12 +1,35",
               "165/60 R14 -1,35", "145/65 R15 +1,48", "155/80 R12 -1,50", "165/75 R12 -1,59",
               "185/60 R13 -1,60", "155/55 R15 -1,73", "195/50 R14 -1,89"};
    QTest::newRow("a common 16-inch reference")
        << QStringList{"16", "205", "55"} << false
        << QStringList{
               "225/50 R16 -0,08", "175/65 R16 +0,32", "225/45 R17 +0,38", "195/65 R15 +0,41",
               "225/55 R15 -0,54", "185/55 R17 +0,54", "185/60 R16 -0,55", "205/60 R15 -0,78",
               "205/50 R17 +0,78", "195/50 R17 -0,81", "175/70 R15 -0,93", "215/45 R17 -1,04",
               "215/60 R15 +1,12", "175/55 R17 -1,20", "185/70 R15 +1,28", "195/60 R16 +1,35",
               "185/65 R15 -1,65", "215/50 R16 -1,66", "195/55 R16 -1,74"};
    QTest::newRow("a width and a profile off the steps")
        << QStringList{"15", "200", "57,5"} << false
        << QStringList{
               "205/50 R16 +0,07", "185/55 R16 -0,18", "195/65 R14 -0,31", "225/45 R16 -0,34",
               "175/65 R15 -0,41", "215/60 R14 +0,43", "185/70 R14 +0,59", "195/45 R17 -0,61",
               "195/60 R15 +0,65", "175/50 R17 -0,69", "205/55 R15 -0,74", "225/50 R15 -0,82",
               "205/45 R17 +0,87", "175/60 R16 +0,88", "185/50 R17 +0,95", "215/55 R15 +1,06",
               "175/75 R14 +1,16", "225/55 R14 -1,29", "185/60 R15 -1,31", "205/60 R14 -1,54",
               "195/50 R16 -1,57", "175/70 R14 -1,70", "215/45 R16 -1,82", "175/55 R16 -1,98"};
    QTest::newRow("a fractional rim")
        << QStringList{"12,5", "165", "70"} << false
        << QStringList{
               "175/55 R14 -0,07", "145/75 R13 -0,15", "175/70 R12 +0,24", "155/70 R13 -0,24",
               "195/50 R14 +0,38", "135/80 R13 -0,42", "185/65 R12 -0,58", "185/60 R13 +0,67",
               "165/75 R12 +0,69", "165/65 R13 -0,69", "195/55 R13 -0,69", "135/70 R14 -0,71",
               "155/80 R12 +0,78", "145/65 R14 -0,80", "165/60 R14 +0,93", "155/60 R14 -1,26",
               "185/50 R14 -1,44", "175/60 R13 -1,51", "195/60 R12 -1,77"};
    QTest::newRow("the smallest rim, tallest profile")
        << QStringList{"12", "145", "80"} << false
        << QStringList{
               "165/55 R14 +0,06", "155/75 R12 +0,09", "165/70 R12 -0,19", "175/60 R13 +0,63",
               "145/70 R13 -0,67", "135/75 R13 -0,76", "175/65 R12 -0,84", "155/60 R14 +0,89",
               "155/65 R13 -0,95", "135/65 R14 -1,06", "125/70 R14 -1,15", "175/50 R14 -1,15",
               "125/75 R14 +1,17", "125/80 R13 -1,23", "145/60 R14 -1,34", "145/65 R14 +1,36",
               "135/70 R14 +1,45", "165/65 R13 +1,47", "165/60 R13 -1,60", "155/55 R14 -1,99"};
    QTest::newRow("the largest rim and width")
        << QStringList{"17", "225", "45"} << false
        << QStringList{"205/55 R16 -0,38", "205/50 R17 +0,39", "225/50 R16 -0,46",
                       "195/60 R16 +0,96", "195/50 R17 -1,18", "215/55 R16 +1,36",
                       "215/45 R17 -1,42"};
    QTest::newRow("the rule of thumb as well")
        << QStringList{"13", "165", "70"} << true
        << QStringList{
               "145/80 R13 +0,18", "165/55 R15 +0,23", "155/75 R13 +0,27", "185/55 R14 -0,37",
               "185/70 R12 +0,46", "145/70 R14 -0,46", "195/65 R12 -0,52", "195/60 R13 +0,53",
               "135/75 R14 -0,55", "175/65 R13 -0,62", "155/65 R14 -0,73", "175/60 R14 +0,78",
               "135/65 R15 -0,84", "195/45 R15 -0,84", "185/50 R15 +0,86", "175/50 R15 -0,93",
               "155/60 R15 +1,03", "175/75 R12 +1,09", "145/60 R15 -1,10", "165/80 R12 +1,35",
               "165/60 R14 -1,35", "145/65 R15 +1,48", "155/80 R12 -1,50", "135/70 R15 +1,57",
               "165/75 R12 -1,59", "165/65 R14 +1,59", "195/55 R14 +1,59", "185/60 R13 -1,60",
               "185/65 R13 +1,69", "155/55 R15 -1,73", "135/80 R14 +1,85", "195/50 R14 -1,89",
               "175/70 R12 -2,03", "155/70 R14 +2,03", "145/75 R14 +2,12", "175/55 R15 +2,19",
               "175/55 R14 -2,33", "145/75 R13 -2,41", "185/45 R15 -2,44", "155/70 R13 -2,49",
               "175/70 R13 +2,49", "195/50 R15 +2,64", "135/80 R13 -2,67", "165/50 R15 -2,71",
               "185/65 R12 -2,83", "185/60 R14 +2,92", "165/65 R13 -2,94", "165/75 R13 +2,94",
               "195/55 R13 -2,94", "195/70 R12 +2,96", "135/70 R14 -2,96"};
}

void TestAlternatives::lists()
{
    QFETCH(QStringList, reference);
    QFETCH(bool, withinRuleOfThumb);
    QFETCH(QStringList, sizes);
    for (std::string_view sep : kSeparators) {
        const auto list = ListFor(reference, withinRuleOfThumb, sep);
        QVERIFY(list.reference.All());
        QStringList shown;
        for (const rolvant::Alternative& a : list.sizes)
            shown << Shown(a);
        QCOMPARE(shown, sizes);
    }
}

void TestAlternatives::referenceNotUsable_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<int>("unused"); // 0 rim, 1 width, 2 profile
    QTest::newRow("a rim out of range") << QStringList{"11", "165", "70"} << 0;
    QTest::newRow("an empty width") << QStringList{"13", "", "70"} << 1;
    QTest::newRow("a profile that does not read") << QStringList{"13", "165", "7o"} << 2;
}

// A reference the window cannot use gives no list, and says which figure it is.
void TestAlternatives::referenceNotUsable()
{
    QFETCH(QStringList, reference);
    QFETCH(int, unused);
    const auto list = ListFor(reference, true);
    QVERIFY(list.sizes.empty());
    const bool used[] = {list.reference.rim, list.reference.width, list.reference.profile};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(used[i], i != unused);
}

void TestAlternatives::figuresAsTheWindowWouldShowThem_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::newRow("205/55 R16") << QStringList{"16", "205", "55"};
    // 304,8 + 112,5 is 417,29999999999995 as computed, 417,3 as its box shows it.
    QTest::newRow("125/45 R12: a diameter that rounds to its box's figure")
        << QStringList{"12", "125", "45"};
}

// Each row's diameter and comparison are what the main window would show
// with that size typed as the candidate.
void TestAlternatives::figuresAsTheWindowWouldShowThem()
{
    QFETCH(QStringList, reference);
    const rolvant::Tyre typed{InputValue(reference[0].toStdString()),
                              InputValue(reference[1].toStdString()),
                              InputValue(reference[2].toStdString())};
    const auto list = Alternatives(typed, ",", true);
    QVERIFY(!list.sizes.empty());
    for (const rolvant::Alternative& a : list.sizes) {
        const rolvant::StoredInputs both{typed,
                                         {double(a.rim), double(a.width), double(a.profile)}};
        const rolvant::Results shown = rolvant::RecalculationPass(both, ",");
        QCOMPARE(a.diameter, *shown[rolvant::Result::CandidateDiameter]);
        QVERIFY(shown.comparison);
        QVERIFY_EXACT(a.comparison.diameterChangePercent, shown.comparison->diameterChangePercent);
        QVERIFY_EXACT(a.comparison.riseMm, shown.comparison->riseMm);
        QCOMPARE(a.comparison.fit, shown.comparison->fit);
    }
}

void TestAlternatives::cutByTheWindowsRanges_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<QString>("cut"); // rims above, rims below, widths: each + or -
    QTest::newRow("nothing cut") << QStringList{"13", "165", "70"} << "---";
    QTest::newRow("15 inches reaches 17 exactly") << QStringList{"15", "195", "65"} << "---";
    QTest::newRow("16 inches would reach 18") << QStringList{"16", "195", "55"} << "+--";
    QTest::newRow("205/55 R16: 18 inches and 235 mm") << QStringList{"16", "205", "55"} << "+-+";
    QTest::newRow("15,5 inches would reach 17,5, not a whole 18")
        << QStringList{"15,5", "195", "65"} << "---";
    QTest::newRow("12 inches would reach 11") << QStringList{"12", "145", "80"} << "-+-";
    QTest::newRow("12,5 inches reaches 12 exactly") << QStringList{"12,5", "165", "70"} << "---";
    QTest::newRow("195 mm reaches 225 exactly") << QStringList{"13", "195", "70"} << "---";
    QTest::newRow("196 mm would reach past 225") << QStringList{"13", "196", "70"} << "--+";
    QTest::newRow("225/45 R17: both") << QStringList{"17", "225", "45"} << "+-+";
    QTest::newRow("an unusable reference cuts nothing") << QStringList{"11", "225", "45"} << "---";
}

// Where the window's own ranges keep sizes out of the list, the list says so.
void TestAlternatives::cutByTheWindowsRanges()
{
    QFETCH(QStringList, reference);
    QFETCH(QString, cut);
    const auto list = ListFor(reference, true);
    const auto sign = [](bool b) { return b ? QStringLiteral("+") : QStringLiteral("-"); };
    QCOMPARE(sign(list.rimsCutAbove) + sign(list.rimsCutBelow) + sign(list.widthsCut), cut);
}

void TestAlternatives::onTheReferencesWheel_data()
{
    QTest::addColumn<QString>("size"); // one of 205/55 R16's list
    QTest::addColumn<QString>("rims"); // the widths it may be mounted on, in inches
    QTest::addColumn<bool>("onWheel"); // on the reference's 6,5J × 16 wheel
    QTest::newRow("175/65 R16: 5–6J, not the car's 6,5J") << "175/65 R16"
                                                          << "5 6" << false;
    QTest::newRow("225/50 R16: 6–8J") << "225/50 R16"
                                      << "6 8" << true;
    QTest::newRow("195/60 R16: 5,5–7J") << "195/60 R16"
                                        << "5.5 7" << true;
    QTest::newRow("185/60 R16: 5–6,5J, the car's 6,5J its widest") << "185/60 R16"
                                                                   << "5 6.5" << true;
    QTest::newRow("225/45 R17: another diameter") << "225/45 R17"
                                                  << "7 8.5" << false;
}

// Each size of the list knows its rims, and whether it may go on the reference's wheel.
void TestAlternatives::onTheReferencesWheel()
{
    QFETCH(QString, size);
    QFETCH(QString, rims);
    QFETCH(bool, onWheel);
    const auto list = ListFor({"16", "205", "55"}, true);
    const auto found = std::find_if(list.sizes.cbegin(), list.sizes.cend(), [&](const auto& a) {
        return Shown(a).startsWith(size + u' ');
    });
    QVERIFY(found != list.sizes.cend());
    const QStringList widths = rims.split(u' ');
    QVERIFY_EXACT(found->rims.narrowest, widths[0].toDouble());
    QVERIFY_EXACT(found->rims.widest, widths[1].toDouble());
    QCOMPARE(rolvant::FitsWheel(*found, 16, 6.5), onWheel);
}

void TestAlternatives::tiesAndTheirOrder_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<QStringList>("first"); // the list's first sizes, in order
    // Both shown as 0,28 on the diameter as its box shows it: by the size, the narrower first.
    QTest::newRow("12/125/54,5: on the diameter as shown")
        << QStringList{"12", "125", "54,5"} << QStringList{"125/55 R12 +0,28", "135/50 R12 -0,28"};
    // Both 0,1 mm on 490,7 mm, shown as 0,02: by rim first, though the float noise below the
    // figures has 135/50 R14's a hair smaller.
    QTest::newRow("12/130/71,5: equal changes by rim, width and profile")
        << QStringList{"12", "130", "71,5"} << QStringList{"155/60 R12 +0,02", "135/50 R14 -0,02"};
}

// Changes shown alike are ordered by the size, as the list promises, never by noise.
void TestAlternatives::tiesAndTheirOrder()
{
    QFETCH(QStringList, reference);
    QFETCH(QStringList, first);
    const auto list = ListFor(reference, true);
    QStringList shown;
    for (std::size_t i = 0; i < std::size_t(first.size()) && i < list.sizes.size(); ++i)
        shown << Shown(list.sizes[i]);
    QCOMPARE(shown, first);
}

void TestAlternatives::rimsReached_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<int>("lowest"); // the smallest and largest rims the list holds
    QTest::addColumn<int>("highest");
    QTest::newRow("13: one below, two above") << QStringList{"13", "165", "70"} << 12 << 15;
    // One inch below 16,5 is 15,5: the first whole rim from there is 16, not 15.
    QTest::newRow("16,5: up to a whole inch below") << QStringList{"16,5", "205", "55"} << 16 << 17;
    QTest::newRow("14,5: 14 to 16") << QStringList{"14,5", "185", "65"} << 14 << 16;
}

// The rims the list reaches: one inch below the reference's and two above, whole inches within.
void TestAlternatives::rimsReached()
{
    QFETCH(QStringList, reference);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const auto list = ListFor(reference, true);
    QVERIFY(!list.sizes.empty());
    const auto [low, high] = std::minmax_element(
        list.sizes.cbegin(), list.sizes.cend(),
        [](const rolvant::Alternative& a, const rolvant::Alternative& b) { return a.rim < b.rim; });
    QCOMPARE(low->rim, lowest);
    QCOMPARE(high->rim, highest);
}

QTEST_APPLESS_MAIN(TestAlternatives)
#include "test_alternatives.moc"

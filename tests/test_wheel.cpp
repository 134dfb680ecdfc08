#include "meaning.h"
#include "service.h"
#include "testsupport.h"
#include "wheel.h"

#include <QtTest>

#include <cmath>

using rolvant::ReadDesignation;
using rolvant::ReadWheel;

// The wheel's rules against tables worked out apart from the code: the rim
// widths by hand and in exact rational arithmetic in Python, with Tire Rack's
// published measuring rims; the wheel's position by hand, with the worked
// example; the load–pressure relation against cells of a handbook's ETRTO
// table and a grid worked out in Python. Figures are compared as the window
// writes them, to their decimals, or bit for bit where a rule is exact.
class TestWheel : public QObject
{
    Q_OBJECT

private slots:
    void rimWidths_data();
    void rimWidths();
    void rimFit_data();
    void rimFit();
    void widthOnRim_data();
    void widthOnRim();
    void section();
    void onWheel();
    void shift_data();
    void shift();
    void loadAtPressure_data();
    void loadAtPressure();
    void neededPressure_data();
    void neededPressure();
    void readsPatternAndBore_data();
    void readsPatternAndBore();
    void leavesOutTwoOfAKind_data();
    void leavesOutTwoOfAKind();
    void mounting();
    void readsCompleteWheels_data();
    void readsCompleteWheels();
    void readsMarks_data();
    void readsMarks();
    void readsPressure_data();
    void readsPressure();
    void readsWheels_data();
    void readsWheels();
};

void TestWheel::rimWidths_data()
{
    QTest::addColumn<double>("width");   // mm
    QTest::addColumn<double>("profile"); // %
    QTest::addColumn<QString>("rims");   // narrowest, widest, measuring, in inches
    // Tire Rack's measuring rims within the program's ranges.
    QTest::newRow("175/75 R14") << 175.0 << 75.0 << "4.5 6 5";
    QTest::newRow("195/75 R15") << 195.0 << 75.0 << "5 6.5 5.5";
    QTest::newRow("215/75 R15") << 215.0 << 75.0 << "5.5 7 6";
    QTest::newRow("225/75 R15") << 225.0 << 75.0 << "6 7.5 6";
    QTest::newRow("225/70 R15") << 225.0 << 70.0 << "6 7.5 6.5";
    QTest::newRow("225/65 R16") << 225.0 << 65.0 << "6 8 6.5";
    QTest::newRow("225/60 R15") << 225.0 << 60.0 << "6 8 6.5";
    QTest::newRow("225/55 R15") << 225.0 << 55.0 << "6 8 7";
    QTest::newRow("225/50 R15") << 225.0 << 50.0 << "6 8 7";
    QTest::newRow("225/45 R17") << 225.0 << 45.0 << "7 8.5 7.5";
    // The issue's own worked examples, and a tyre too narrow for a 6,5J rim.
    QTest::newRow("205/55 R16: 5,5–7,5J, measuring 6,5J") << 205.0 << 55.0 << "5.5 7.5 6.5";
    QTest::newRow("195/65 R15: 5,5–7J, measuring 6J") << 195.0 << 65.0 << "5.5 7 6";
    QTest::newRow("175/65 R14: 5–6J") << 175.0 << 65.0 << "5 6 5";
    // Between two series, the rule of the one below: 57,5 as 55.
    QTest::newRow("a profile of 57,5 is of the 55 series") << 205.0 << 57.5 << "5.5 7.5 6.5";
    QTest::newRow("a profile of 80 is of the 75 and up") << 145.0 << 80.0 << "3.5 5 4";
    // 127 mm is 5 inches exactly: K·S falls exactly half-way, and rounds up, to the wider rim.
    QTest::newRow("half-way: 0,75 · 5 = 3,75 gives 4") << 127.0 << 65.0 << "3.5 4.5 4";
    QTest::newRow("half-way: 0,65 · 5 = 3,25 gives 3,5, 0,85 · 5 = 4,25 gives 4,5")
        << 127.0 << 70.0 << "3.5 4.5 4";
    QTest::newRow("half-way: 0,85 · 5 and 0,95 · 5") << 127.0 << 45.0 << "4 5 4.5";
    QTest::newRow("a millimetre below half-way rounds down") << 126.0 << 65.0 << "3.5 4.5 3.5";
    QTest::newRow("a millimetre above rounds up") << 128.0 << 65.0 << "3.5 4.5 4";
    // The narrowest that still has a rim in the program's range: its widest is 3 inches.
    QTest::newRow("90/80: 2,5–3J, the widest in range") << 90.0 << 80.0 << "2.5 3 2.5";
}

void TestWheel::rimWidths()
{
    QFETCH(double, width);
    QFETCH(double, profile);
    QFETCH(QString, rims);
    const rolvant::RimWidths r = rolvant::RimWidthsFor(width, profile);
    const QStringList expected = rims.split(u' ');
    QVERIFY_EXACT(r.narrowest, expected[0].toDouble());
    QVERIFY_EXACT(r.widest, expected[1].toDouble());
    QVERIFY_EXACT(r.measuring, expected[2].toDouble());
    // Each of these sizes has a rim in the program's 3 to 12 inches, the ends among them.
    QVERIFY(rolvant::AnyRimInRange(r));
}

void TestWheel::rimFit_data()
{
    QTest::addColumn<double>("rimWidth");
    QTest::addColumn<int>("fit"); // rolvant::RimFit
    // 205/55 R16 takes 5,5 to 7,5J.
    QTest::newRow("the narrowest") << 5.5 << int(rolvant::RimFit::Fits);
    QTest::newRow("the widest") << 7.5 << int(rolvant::RimFit::Fits);
    QTest::newRow("half an inch narrower") << 5.0 << int(rolvant::RimFit::TooNarrow);
    QTest::newRow("half an inch wider") << 8.0 << int(rolvant::RimFit::TooWide);
}

// Both ends of a size's rims are among them.
void TestWheel::rimFit()
{
    QFETCH(double, rimWidth);
    QFETCH(int, fit);
    const rolvant::RimWidths rims = rolvant::RimWidthsFor(205, 55);
    QVERIFY_EXACT(rims.narrowest, 5.5);
    QVERIFY_EXACT(rims.widest, 7.5);
    QCOMPARE(int(rolvant::RimFitOf(rims, rimWidth)), fit);
}

void TestWheel::widthOnRim_data()
{
    QTest::addColumn<double>("width");   // mm
    QTest::addColumn<double>("profile"); // %
    QTest::addColumn<double>("rim");     // inches
    QTest::addColumn<double>("exact");   // mm, worked out by hand: S1 + 0,4 · (A − x · S1)
    QTest::addColumn<int>("written");    // mm, as R30 rounds S
    QTest::newRow("205/55 on 6,5J: x 0,80") << 205.0 << 55.0 << 6.5 << 205.44 << 205;
    QTest::newRow("185/60 on 6J: x 0,75") << 185.0 << 60.0 << 6.0 << 190.46 << 190;
    QTest::newRow("215/45 on 8J: x 0,85") << 215.0 << 45.0 << 8.0 << 223.18 << 223;
    QTest::newRow("165/80 on 4,5J: x 0,70") << 165.0 << 80.0 << 4.5 << 164.52 << 165;
    QTest::newRow("57,5 is of the 55 series") << 205.0 << 57.5 << 6.5 << 205.44 << 205;
}

// The width on a rim by UN R30 6.1.1.1, from the theoretical rim, not the measuring one.
void TestWheel::widthOnRim()
{
    QFETCH(double, width);
    QFETCH(double, profile);
    QFETCH(double, rim);
    QFETCH(double, exact);
    QFETCH(int, written);
    const double onRim = rolvant::WidthOnRim(width, profile, rim);
    QVERIFY2(std::abs(onRim - exact) < 1e-9, QByteArray::number(onRim, 'g', 17));
    QCOMPARE(rolvant::WholeMillimetres(onRim), written);
    QCOMPARE(rolvant::WholeMillimetres(204.5), 205);
    QCOMPARE(rolvant::WholeMillimetres(204.49), 204);
}

void TestWheel::section()
{
    // 205/55 R16 on 7J ET45, 208,5 mm wide on it: from the hub face the rim's inner edge lies
    // 88,9 + 45 mm in, its outer 88,9 − 45 mm out, and the tyre's 104,25 ± 45.
    const rolvant::WheelSection s = rolvant::SectionOf({7, 45}, {16, 205, 55}, 208.5);
    QStringList shown;
    QVERIFY(s.tyre);
    for (double x :
         {s.rimInner, s.rimOuter, s.tyre->inner, s.tyre->outer, s.rimRadius, s.tyreRadius})
        shown << QString::fromStdString(rolvant::TwoDecimals(x, ","));
    QCOMPARE(shown.join(u' '), QStringLiteral("133,90 43,90 149,25 59,25 203,20 315,95"));
}

void TestWheel::onWheel()
{
    const rolvant::TyreFigures tyre{16, 205, 55};
    // What each part needs: the tyre for its rims, a rim width for the fit and the width on it,
    // and the offset too for where it stands.
    const auto none = rolvant::OnWheel(std::nullopt, 7.0, 45.0);
    QVERIFY(!none.rims && !none.fit && !none.widthOnRim && !none.section);
    QCOMPARE(none.rimWidth, std::optional(7.0));
    const auto rims = rolvant::OnWheel(tyre, std::nullopt, 45.0);
    QVERIFY(rims.rims && !rims.fit && !rims.widthOnRim && !rims.section);
    const auto noOffset = rolvant::OnWheel(tyre, 8.0, std::nullopt);
    QCOMPARE(noOffset.fit, std::optional(rolvant::RimFit::TooWide));
    QVERIFY(noOffset.widthOnRim && !noOffset.section);
    const auto whole = rolvant::OnWheel(tyre, 7.0, 45.0);
    QVERIFY(whole.section && whole.section->tyre);
    QVERIFY_EXACT(whole.section->tyre->outer,
                  rolvant::SectionOf({7, 45}, tyre, *whole.widthOnRim).tyre->outer);
    // A C tyre: its rims and its width on the rim are its maker's, but its rim's edges stand
    // where J and ET put them, so that a C pair's track is known.
    const auto commercial = rolvant::OnWheel(tyre, 7.0, 45.0, true);
    QVERIFY(!commercial.rims && !commercial.fit && !commercial.widthOnRim);
    QVERIFY(commercial.section && !commercial.section->tyre);
    QVERIFY_EXACT(commercial.section->rimInner, whole.section->rimInner);
    QVERIFY_EXACT(commercial.section->rimOuter, whole.section->rimOuter);
    const auto track =
        rolvant::ShiftOf(*commercial.section, *rolvant::OnWheel(tyre, 7.0, 35.0, true).section, 0);
    QVERIFY(!track.tyre);
    QCOMPARE(rolvant::Tenths(track.track, ","), "20");
}

void TestWheel::shift_data()
{
    QTest::addColumn<QList<double>>("wheels"); // J and ET of the reference, then the candidate's
    QTest::addColumn<QList<double>>("tyres");  // each tyre's width on its rim, mm
    QTest::addColumn<double>("rise");          // mm, the pass's clearance change
    // Rim inner and outer, tyre inner and outer, track and rise, to two decimals.
    QTest::addColumn<QString>("shift");
    QTest::newRow("8J ET35 to 9J ET30: 7,7 mm in, 17,7 mm out")
        << QList<double>{8, 35, 9, 30} << QList<double>{225, 225} << 0.0
        << "+7,70 +17,70 -5,00 +5,00 +10,00 +0,00";
    QTest::newRow("the same wheel, a wider tyre taller by 4 mm")
        << QList<double>{7, 45, 7, 45} << QList<double>{205, 225} << 2.0
        << "+0,00 +0,00 +10,00 +10,00 +0,00 +2,00";
    QTest::newRow("a higher offset draws the wheel in")
        << QList<double>{7, 40, 7, 50} << QList<double>{205, 205} << 0.0
        << "+10,00 -10,00 +10,00 -10,00 -20,00 +0,00";
    QTest::newRow("a negative offset pushes it out")
        << QList<double>{7, 10, 7, -10} << QList<double>{205, 205} << -3.0
        << "-20,00 +20,00 -20,00 +20,00 +40,00 -3,00";
}

void TestWheel::shift()
{
    QFETCH(QList<double>, wheels);
    QFETCH(QList<double>, tyres);
    QFETCH(double, rise);
    QFETCH(QString, shift);
    const rolvant::TyreFigures tyre{16, 205, 55};
    const rolvant::WheelShift s =
        rolvant::ShiftOf(rolvant::SectionOf({wheels[0], wheels[1]}, tyre, tyres[0]),
                         rolvant::SectionOf({wheels[2], wheels[3]}, tyre, tyres[1]), rise);
    QStringList shown;
    QVERIFY(s.tyre);
    for (double x : {s.rimInner, s.rimOuter, s.tyre->inner, s.tyre->outer, s.track, s.riseMm})
        shown << QString::fromStdString(rolvant::TwoDecimals(x, ",", true));
    QCOMPARE(shown.join(u' '), shift);
}

void TestWheel::loadAtPressure_data()
{
    QTest::addColumn<int>("loadIndex");
    QTest::addColumn<QList<int>>("kg"); // at 1,5, 1,6 … 2,5 bar, to the 5 kg
    // The handbook's published cells: index 69 at 1,5 bar, 215 kg; 87 at 2,4 bar, 525 kg. The
    // rest of each row was worked out in Python from the same relation.
    QTest::newRow("69") << 69 << QList<int>{215, 225, 240, 250, 260, 270, 285, 295, 305, 315, 325};
    QTest::newRow("70") << 70 << QList<int>{225, 235, 245, 260, 270, 280, 290, 300, 315, 325, 335};
    QTest::newRow("75") << 75 << QList<int>{255, 270, 285, 300, 310, 325, 335, 350, 360, 375, 385};
    QTest::newRow("80") << 80 << QList<int>{300, 315, 330, 345, 360, 375, 390, 405, 420, 435, 450};
    QTest::newRow("84") << 84 << QList<int>{330, 350, 365, 385, 400, 420, 435, 450, 470, 485, 500};
    QTest::newRow("87") << 87 << QList<int>{360, 380, 400, 420, 440, 455, 475, 490, 510, 525, 545};
}

// The load a standard tyre carries from 1,5 to 2,5 bar, as the handbook's table rounds it.
void TestWheel::loadAtPressure()
{
    QFETCH(int, loadIndex);
    QFETCH(QList<int>, kg);
    for (int tenths = 15; tenths <= 25; ++tenths) {
        const double load =
            rolvant::LoadAtPressure(*rolvant::LoadCapacity(loadIndex), 2.5, tenths / 10.0);
        QCOMPARE(5 * int(std::round(load / 5)), kg[tenths - 15]);
    }
    // An XL tyre carries its load only at 2,9 bar, and no more above it.
    const int full = *rolvant::LoadCapacity(loadIndex);
    QVERIFY_EXACT(rolvant::LoadAtPressure(full, 2.9, 2.9), full);
    QVERIFY(rolvant::LoadAtPressure(full, 2.9, 2.5) < full);
    QVERIFY_EXACT(rolvant::LoadAtPressure(full, 2.5, 3.0), full);
}

void TestWheel::neededPressure_data()
{
    QTest::addColumn<QString>("reference"); // as pasted
    QTest::addColumn<double>("sticker");    // bar; 0 where not given
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("askedKg");         // rounded to the kg; 0 where not known
    QTest::addColumn<double>("bar");          // 0 where the candidate cannot carry it
    QTest::addColumn<double>("candidateBar"); // its reference pressure
    QTest::addColumn<int>("problem");         // rolvant::PressureProblem; -1 for none
    constexpr int none = -1;
    using enum rolvant::PressureProblem;
    // The worked example: 615 kg · 0,92^0,8.
    QTest::newRow("91 at 2,3 bar, a 94 XL candidate")
        << "205/55 R16 91V" << 2.3 << "205/55 R16 94V XL" << 575 << 2.4 << 2.9 << none;
    QTest::newRow("91 at 2,3 bar, an 88 cannot carry it")
        << "205/55 R16 91V" << 2.3 << "205/55 R16 88V" << 575 << 0.0 << 2.5 << none;
    QTest::newRow("an 88 XL cannot either, even at its 2,9 bar")
        << "205/55 R16 91V" << 2.3 << "205/55 R16 88V XL" << 575 << 0.0 << 2.9 << none;
    QTest::newRow("a standard 94 would do at less: never below the sticker's")
        << "205/55 R16 91V" << 2.3 << "225/45 R17 94W" << 575 << 2.3 << 2.5 << none;
    // 33 psi is 2,27526981 bar: the candidate needs it as stickers give it, rounded up to 2,3.
    QTest::newRow("a sticker in psi: never below it, rounded up to a tenth")
        << "205/55 R16 91V" << 33 * rolvant::kKpaPerPsi / 100 << "225/45 R17 94W" << 570 << 2.3
        << 2.5 << none;
    QTest::newRow("the same tyre at its own 2,5 bar carries it exactly")
        << "205/55 R16 91V" << 2.5 << "205/55 R16 91V" << 615 << 2.5 << 2.5 << none;
    // 85 (515 kg) for 80 (450 kg) at 1,7 bar: 2,0 bar would leave it 4 kg short, so 2,1.
    QTest::newRow("rounded up, never to the nearest")
        << "165/70 R13 85T" << 1.7 << "155/70 R13 80T" << 378 << 2.1 << 2.5 << none;
    QTest::newRow("the same tyre needs the sticker's, not a tenth more")
        << "205/55 R16 91V" << 2.3 << "205/55 R16 91V" << 575 << 2.3 << 2.5 << none;
    QTest::newRow("91 at 2,3 bar, a 91 XL")
        << "205/55 R16 91V" << 2.3 << "205/55 R16 91V XL" << 575 << 2.7 << 2.9 << none;
    // An XL reference at 2,5 bar carries less than its full 670 kg.
    QTest::newRow("an XL reference below its 2,9 bar")
        << "225/45 R17 94W XL" << 2.5 << "225/45 R17 94W" << 595 << 2.5 << 2.5 << none;
    QTest::newRow("the candidate's index unknown")
        << "205/55 R16 91V" << 2.3 << "205/55 R16" << 0 << 0.0 << 0.0 << int(CandidateLoadUnknown);
    QTest::newRow("the reference's index unknown")
        << "205/55 R16" << 2.3 << "205/55 R16 91V" << 0 << 0.0 << 0.0 << int(ReferenceLoadUnknown);
    QTest::newRow("neither index known")
        << "205/55 R16" << 2.3 << "205/55 R16 V" << 0 << 0.0 << 0.0 << int(BothLoadsUnknown);
    QTest::newRow("a C tyre: not the passenger relation")
        << "215/65 R16C 109/107T" << 3.5 << "215/65 R16 98H" << 0 << 0.0 << 0.0 << int(Commercial);
    QTest::newRow("no sticker") << "205/55 R16 91V" << 0.0 << "205/55 R16 94V XL" << 0 << 0.0 << 0.0
                                << int(NoSticker);
}

// What the candidate needs to carry what the reference carried at the sticker's pressure, or why
// that cannot be told.
void TestWheel::neededPressure()
{
    QFETCH(QString, reference);
    QFETCH(double, sticker);
    QFETCH(QString, candidate);
    QFETCH(int, askedKg);
    QFETCH(double, bar);
    QFETCH(double, candidateBar);
    QFETCH(int, problem);
    const auto r = ReadDesignation(reference.toStdString());
    const auto c = ReadDesignation(candidate.toStdString());
    QVERIFY(r.size && c.size);
    const auto reading = rolvant::NeededPressure(
        *r.size, sticker > 0 ? std::optional(sticker) : std::nullopt, *c.size);
    QCOMPARE(reading.problem ? int(*reading.problem) : -1, problem);
    QCOMPARE(reading.need.has_value(), problem == -1);
    if (!reading.need)
        return;
    QCOMPARE(int(std::round(reading.need->askedKg)), askedKg);
    QVERIFY_EXACT(reading.need->candidateBar, candidateBar);
    QCOMPARE(reading.need->bar.has_value(), bar != 0);
    if (reading.need->bar)
        QVERIFY_EXACT(*reading.need->bar, bar);
}

void TestWheel::readsPatternAndBore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern"); // as written out, "5x112", "" for none
    QTest::addColumn<double>("bore");     // 0 for none
    QTest::newRow("a shop's line") << "Felga aluminiowa 7,5Jx17 ET45 5x112 57,1"
                                   << "5x112" << 57.1;
    QTest::newRow("PCD and CB") << "ET35 PCD 5\u00D7114,3 CB 66,1 8Jx18"
                                << "5x114.3" << 66.1;
    QTest::newRow("DIA") << "6,5Jx16 ET50 4x100 DIA 60,1"
                         << "4x100" << 60.1;
    QTest::newRow("neither") << "7Jx16 ET45"
                             << "" << 0.0;
    QTest::newRow("a figure after the pattern beyond a bore's range") << "7Jx16 5x112 45"
                                                                      << "5x112" << 0.0;
    QTest::newRow("drilled for two, its bore after") << "7Jx17 ET40 5x112/114,3 66,6"
                                                     << "5x112/114.3" << 66.6;
    QTest::newRow("drilled for two, each whole") << "7Jx16 ET45 PCD 5x100/5x112 CB57.1"
                                                 << "5x100/112" << 57.1;
    QTest::newRow("drilled for two counts") << "6Jx15 ET38 4x100/5x100"
                                            << "4x100/5x100" << 0.0;
    QTest::newRow("a slash") << "6Jx15 ET38 5/112"
                             << "5x112" << 0.0;
    QTest::newRow("a dash") << "6Jx15 ET38 5-112"
                            << "5x112" << 0.0;
    QTest::newRow("otwór") << "6,5Jx16 ET50 5x112 otwór 57,1"
                           << "5x112" << 57.1;
    QTest::newRow("otwór centralny") << "6,5Jx16 ET50 5x112 otwór centralny: 57,1"
                                     << "5x112" << 57.1;
    QTest::newRow("Ø") << "6,5Jx16 ET50 5x112 \u00D866,6"
                       << "5x112" << 66.6;
    QTest::newRow("ML") << "6,5Jx16 ET50 5x112 ML 57,1"
                        << "5x112" << 57.1;
    QTest::newRow("after the ET") << "6,5Jx16 5x112 ET50 57,1"
                                  << "5x112" << 57.1;
}

// A pasted wheel's drilling and bore, into their boxes; written out, they read back.
void TestWheel::readsPatternAndBore()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(double, bore);
    const auto read = ReadWheel(text.toStdString());
    QVERIFY(read.wheel);
    QVERIFY(read.problems.empty());
    QCOMPARE(read.wheel->pattern
                 ? QString::fromStdString(rolvant::WrittenDrilling(*read.wheel->pattern, "."))
                 : QString(),
             pattern);
    QCOMPARE(read.wheel->bore.has_value(), bore != 0);
    if (read.wheel->bore)
        QVERIFY_EXACT(*read.wheel->bore, bore);
    const auto again = ReadWheel(rolvant::WrittenWheel(*read.wheel));
    QVERIFY(again.wheel);
    QCOMPARE(again.wheel->pattern, read.wheel->pattern);
    QCOMPARE(again.wheel->bore, read.wheel->bore);
}

void TestWheel::leavesOutTwoOfAKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wheel"); // as written out, without what is left out
    QTest::addColumn<QList<int>>("problems");
    using enum rolvant::WheelProblem;
    QTest::newRow("two offsets") << "7Jx16 ET45 ET50 5x112"
                                 << "7Jx16 5x112" << QList<int>{int(TwoOffsets)};
    QTest::newRow("a third figure and an ET") << "8Jx18x42.5 ET35"
                                              << "8Jx18" << QList<int>{int(TwoOffsets)};
    QTest::newRow("the same offset twice") << "7Jx16 ET45 IS45"
                                           << "7Jx16 ET45" << QList<int>{};
    QTest::newRow("two bolt patterns") << "7Jx16 ET45 5x112 lub 5x100"
                                       << "7Jx16 ET45" << QList<int>{int(TwoPatterns)};
    QTest::newRow("two bores") << "7Jx16 ET45 5x112 CB 57,1 DIA 66,6"
                               << "7Jx16 ET45 5x112" << QList<int>{int(TwoBores)};
    QTest::newRow("two of each") << "7Jx16 ET45 ET40 5x112 4x100 CB 57,1 CB 60,1"
                                 << "7Jx16"
                                 << QList<int>{int(TwoOffsets), int(TwoPatterns), int(TwoBores)};
}

// Of two offsets, drillings or bores that differ, a paste fills none of that kind, and says why.
void TestWheel::leavesOutTwoOfAKind()
{
    QFETCH(QString, text);
    QFETCH(QString, wheel);
    QFETCH(QList<int>, problems);
    const auto read = ReadWheel(text.toStdString());
    QVERIFY(read.wheel);
    QCOMPARE(QString::fromStdString(rolvant::WrittenWheel(*read.wheel)), wheel);
    QList<int> found;
    for (const auto problem : read.problems)
        found << int(problem);
    QCOMPARE(found, problems);
}

void TestWheel::mounting()
{
    using rolvant::BoltPattern;
    using rolvant::Drilling;
    const auto pattern = [](const char* text) { return rolvant::ReadBoltPattern(text, ","); };
    // Written as wheels are, spaced or not, with ×, a slash or a dash, after "PCD"; the circle's
    // decimals with the separator or a point, as wheels write them; and not.
    QCOMPARE(pattern("5x112"), std::optional(Drilling{{5, 112}}));
    QCOMPARE(pattern(" 5 \u00D7 114,3 "), std::optional(Drilling{{5, 114.3}}));
    QCOMPARE(pattern("5x114.3"), std::optional(Drilling{{5, 114.3}}));
    QCOMPARE(pattern("4/100"), std::optional(Drilling{{4, 100}}));
    QCOMPARE(pattern("5-112"), std::optional(Drilling{{5, 112}}));
    QCOMPARE(pattern("PCD 5x112"), std::optional(Drilling{{5, 112}}));
    QCOMPARE(pattern("5x100/112"), std::optional(Drilling{{5, 100}, BoltPattern{5, 112}}));
    QCOMPARE(pattern("5x112/114,3"), std::optional(Drilling{{5, 112}, BoltPattern{5, 114.3}}));
    QCOMPARE(pattern("PCD 5x100/5x112"), std::optional(Drilling{{5, 100}, BoltPattern{5, 112}}));
    QCOMPARE(pattern("4x100/5x112"), std::optional(Drilling{{4, 100}, BoltPattern{5, 112}}));
    QVERIFY(!pattern("5x"));
    QVERIFY(!pattern("x112"));
    QVERIFY(!pattern("5,5x112"));
    QVERIFY(!pattern("5x100/"));
    QVERIFY(!pattern("5x100/112/120"));
    QVERIFY(!rolvant::InRange(*pattern("2x112")));
    QVERIFY(!rolvant::InRange(*pattern("5x97")));
    QVERIFY(!rolvant::InRange(*pattern("5x112/97")));
    QVERIFY(rolvant::InRange(*pattern("10x205")));
    // Written out, each reads back.
    for (const char* text : {"5x112", "5x112/114,3", "4x100/5x112"})
        QCOMPARE(pattern(rolvant::WrittenDrilling(*pattern(text), ",").c_str()), pattern(text));
    // Never close enough: a pattern fits only as the same; a wheel drilled for two fits a car of
    // either; a car whose own wheel is drilled for two may have either, so that only a wheel
    // drilled for both is sure to fit it.
    const auto fits = [&pattern](const char* car, const char* wheel) {
        return rolvant::MountingOf(pattern(car), pattern(wheel), std::nullopt, std::nullopt);
    };
    QVERIFY(*fits("5x112", "5x112").patternFits);
    QVERIFY(!*fits("5x114,3", "5x115").patternFits);
    QVERIFY(!*fits("5x112", "5x110").patternFits);
    QVERIFY(!*fits("5x112", "4x112").patternFits);
    QVERIFY(*fits("5x112", "5x112/114,3").patternFits);
    QVERIFY(*fits("5x114,3", "5x112/114,3").patternFits);
    QVERIFY(!*fits("5x100", "5x112/114,3").patternFits);
    QVERIFY(*fits("5x112/114,3", "5x114,3/112").patternFits);
    QVERIFY(!fits("5x112/114,3", "5x112").patternFits
            && fits("5x112/114,3", "5x112").patternUnsure);
    QVERIFY(!*fits("5x112/114,3", "5x100").patternFits);
    QVERIFY(!fits("5x112", "5x112").patternUnsure);
    // A bore: as the hub, larger with rings, or smaller and not on at all.
    const auto bore = [](double hub, double bore) {
        return rolvant::MountingOf(std::nullopt, std::nullopt, hub, bore);
    };
    QVERIFY(*bore(57.1, 57.1).boreFits && !bore(57.1, 57.1).rings);
    QVERIFY(*bore(57.1, 66.6).boreFits && bore(57.1, 66.6).rings);
    QVERIFY(!*bore(57.1, 56.1).boreFits);
    QVERIFY(!rolvant::MountingOf(std::nullopt, std::nullopt, std::nullopt, 57.1).boreFits);
}

void TestWheel::readsCompleteWheels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("complete"); // "size | wheel" as written out; "" for none
    QTest::newRow("wheels first") << "Koła 16 5x112 6,5J ET50 205/55 R16 91V"
                                  << "205/55 R16 91V | 6.5Jx16 ET50 5x112";
    QTest::newRow("the tyre first") << "Opony 205/55 R16 91V na felgach 6,5Jx16 ET46 5x112"
                                    << "205/55 R16 91V | 6.5Jx16 ET46 5x112";
    QTest::newRow("an inch mark and a bore")
        << "Koła 17'' 225/45 R17 94W XL 7,5Jx17 ET45 5x112 57,1"
        << "225/45 R17 94W XL | 7.5Jx17 ET45 5x112 CB57.1";
    QTest::newRow("a wheel alone") << "7,5Jx17 ET45"
                                   << "";
    QTest::newRow("a size alone") << "205/55 R16 91V"
                                  << "";
    QTest::newRow("a wheel for another rim") << "205/55 R16 91V 7Jx17 ET45"
                                             << "";
}

// A tyre with its wheel, as shops sell complete wheels.
void TestWheel::readsCompleteWheels()
{
    QFETCH(QString, text);
    QFETCH(QString, complete);
    const auto read = rolvant::ReadCompleteWheel(text.toStdString());
    QCOMPARE(read.has_value(), !complete.isEmpty());
    if (read)
        QCOMPARE(QString::fromStdString(rolvant::WrittenDesignation(read->size) + " | "
                                        + rolvant::WrittenWheel(read->wheel)),
                 complete);
}

void TestWheel::readsMarks_data()
{
    QTest::addColumn<QString>("box");    // which box's reader
    QTest::addColumn<QString>("text");   // comma locale
    QTest::addColumn<QString>("figure"); // as read, in the C locale; "" for none
    const auto row = [](const char* name, const char* box, const char* text, const char* figure) {
        QTest::newRow(name) << box << QString::fromUtf8(text) << figure;
    };
    row("width plain", "width", "6,5", "6.5");
    row("width with J", "width", "6,5J", "6.5");
    row("width with JJ, spaced", "width", " 7 JJ ", "7");
    row("width, a half in figures", "width", "6 1/2J", "6.5");
    row("width, the half sign", "width", "6\u00BD", "6.5");
    row("width in inches", "width", "6,5''", "6.5");
    row("width, the inch sign", "width", "7\u2033", "7");
    row("an inch mark on a diameter reads, for the range to refuse", "width", "16''", "16");
    row("width, two marks", "width", "6,5J''", "");
    row("width, a half alone", "width", "1/2J", "");
    row("width, a point in a comma locale", "width", "6.5J", "");
    row("offset plain", "offset", "45", "45");
    row("offset, the real minus", "offset", "\u221210", "-10");
    row("offset, an en dash", "offset", "\u201352,5", "-52.5");
    row("offset ET glued", "offset", "ET42", "42");
    row("offset ET spaced", "offset", "ET 42", "42");
    row("offset ET with a plus", "offset", "ET+45", "45");
    row("offset ET with an equals sign", "offset", "et=45", "45");
    row("offset ET negative", "offset", "ET-10", "-10");
    row("offset IS", "offset", "IS42", "42");
    row("offset in words", "offset", "offset 42", "42");
    row("offset in mm", "offset", "42 mm", "42");
    row("offset, the minus alone", "offset", "\u2212", "");
    row("offset, ET alone", "offset", "ET", "");
    row("offset, two figures", "offset", "ET 42 45", "");
    row("bore plain", "bore", "66,6", "66.6");
    row("bore CB", "bore", "CB 66,6", "66.6");
    row("bore, the diameter sign", "bore", "\u00D8 66,6", "66.6");
    row("bore, the small diameter sign", "bore", "\u00F866,6", "66.6");
    row("bore in mm", "bore", "66,6 mm", "66.6");
    row("bore DIA with a colon", "bore", "DIA: 57,1", "57.1");
    row("bore, otwór", "bore", "Otwór 57,1mm", "57.1");
    row("bore, a unit alone", "bore", "mm", "");
    row("spacer in mm", "spacer", "20 mm", "20");
    row("spacer, no ET mark", "spacer", "ET20", "");
}

// Each wheel box reads its figure with the marks wheels are written with, and nothing more.
void TestWheel::readsMarks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, figure);
    using Read = std::optional<double> (*)(std::string_view, std::string_view);
    const Read read = box == u"width"    ? rolvant::ReadRimWidth
                      : box == u"offset" ? rolvant::ReadOffset
                      : box == u"bore"   ? rolvant::ReadBore
                                         : rolvant::ReadMillimetres;
    const auto got = read(text.toStdString(), ",");
    QCOMPARE(got.has_value(), !figure.isEmpty());
    if (got)
        QVERIFY_EXACT(*got, figure.toDouble());
}

void TestWheel::readsPressure_data()
{
    QTest::addColumn<QString>("text"); // comma locale
    QTest::addColumn<double>("bar");   // 0 where it is no pressure
    QTest::newRow("bar alone") << "2,3" << 2.3;
    QTest::newRow("with bar") << "2,3 bar" << 2.3;
    QTest::newRow("kPa") << "230 kPa" << 2.3;
    QTest::newRow("KPA glued, in capitals") << "230KPA" << 2.3;
    QTest::newRow("psi") << "33 psi" << 33 * 6.894757 / 100;
    QTest::newRow("spaces after the unit") << "2,5 bar  " << 2.5;
    QTest::newRow("a unit alone") << "kPa" << 0.0;
    QTest::newRow("another unit") << "2,3 atm" << 0.0;
    QTest::newRow("the dot in a comma locale") << "2.3 bar" << 0.0;
}

// A sticker's pressure in bar, kPa or psi, always in bar.
void TestWheel::readsPressure()
{
    QFETCH(QString, text);
    QFETCH(double, bar);
    const auto read = rolvant::ReadPressure(text.toStdString(), ",");
    QCOMPARE(read.has_value(), bar != 0);
    if (read)
        QVERIFY2(std::abs(*read - bar) < 1e-12, QByteArray::number(*read, 'g', 17));
}

void TestWheel::readsWheels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wheel"); // "width diameter offset", "?" for an unknown offset;
                                        // "" for none; "two" for two wheels
    QTest::newRow("a shop's line") << "Felga aluminiowa 7,5Jx17 ET45 5x112 57,1"
                                   << "7.5 17 45";
    QTest::newRow("no J") << "7.5x17 ET45"
                          << "7.5 17 45";
    QTest::newRow("wider than the program's 12 J: read, for the box to refuse") << "12,5Jx17 ET20"
                                                                                << "12.5 17 20";
    QTest::newRow("one width, two marked diameters") << "7J R16 R17"
                                                     << "two";
    QTest::newRow("a single apostrophe marks no diameter") << "16' 6,5J"
                                                           << "";
    QTest::newRow("a hump code") << "6,5Jx16H2 ET50"
                                 << "6.5 16 50";
    QTest::newRow("the makers' third figure") << "8Jx18x42.5"
                                              << "8 18 42.5";
    QTest::newRow("spaced") << "7 J x 16 ET 40"
                            << "7 16 40";
    QTest::newRow("a half offset with a comma") << "7Jx17 ET52,5"
                                                << "7 17 52.5";
    QTest::newRow("a negative offset") << "8Jx15 ET-10"
                                       << "8 15 -10";
    QTest::newRow("a real minus sign") << "8Jx15 ET\u221210"
                                       << "8 15 -10";
    QTest::newRow("ET before the size") << "ET35 PCD 5\u00D7112 CB 66,6 8Jx18"
                                        << "8 18 35";
    QTest::newRow("no offset") << "Felga stalowa 6Jx15"
                               << "6 15 ?";
    QTest::newRow("the bolt pattern is no wheel") << "PCD 5x112 CB 57,1"
                                                  << "";
    QTest::newRow("nor a fraction of a pattern") << "5x114,3"
                                                 << "";
    QTest::newRow("a tyre size is no wheel") << "205/55 R16 91V"
                                             << "";
    QTest::newRow("two wheels") << "7Jx16 ET45 i 8Jx18 ET40"
                                << "two";
    // As German approval papers, car makers' manuals and shops write them.
    QTest::newRow("a half as a fraction, no offset") << "6 1/2 J X 16 H2"
                                                     << "6.5 16 ?";
    QTest::newRow("the half sign") << "6½J x 16"
                                   << "6.5 16 ?";
    QTest::newRow("the diameter first, a fraction") << "16 x 6 1/2J"
                                                    << "6.5 16 ?";
    QTest::newRow("a spaced fraction") << "7 1 / 2 J x 18"
                                       << "7.5 18 ?";
    QTest::newRow("the diameter first") << "17x7.5 ET45"
                                        << "7.5 17 45";
    QTest::newRow("R and the diameter") << "R17 7.5J ET45"
                                        << "7.5 17 45";
    QTest::newRow("an inch mark, the bolt pattern between") << "Felgi 16'' 5x112 6.5J ET46"
                                                            << "6.5 16 46";
    QTest::newRow("the diameter after the J") << "7,5J 17 ET45"
                                              << "7.5 17 45";
    QTest::newRow("the width last") << "FELGI ALUMINIOWE 17\u2033 5x112 ET45 7,5J"
                                    << "7.5 17 45";
    QTest::newRow("IS for the offset") << "6,5Jx16 IS50"
                                       << "6.5 16 50";
    QTest::newRow("offset in words") << "7Jx16 offset 40"
                                     << "7 16 40";
    QTest::newRow("with a tyre size") << "Koła 16 5x112 6,5J ET50 205/55 R16 91V"
                                      << "6.5 16 50";
    QTest::newRow("a fractional diameter is no wheel") << "7Jx16.5"
                                                       << "";
    QTest::newRow("a width alone is none") << "Felga 7,5J"
                                           << "";
    QTest::newRow("two widths for one diameter") << "R17 7,5J lub 8J"
                                                 << "two";
    QTest::newRow("ET spaced") << "7Jx16 ET 45"
                               << "7 16 45";
    QTest::newRow("ET with a plus") << "7Jx16 ET+45"
                                    << "7 16 45";
    QTest::newRow("ET with an equals sign") << "7Jx16 ET=45"
                                            << "7 16 45";
}

void TestWheel::readsWheels()
{
    QFETCH(QString, text);
    QFETCH(QString, wheel);
    const rolvant::WheelReading read = ReadWheel(text.toStdString());
    QCOMPARE(read.problems == std::vector{rolvant::WheelProblem::TwoWheels}, wheel == u"two");
    if (wheel.isEmpty() || wheel == u"two") {
        QVERIFY(!read.wheel);
        return;
    }
    QVERIFY(read.wheel);
    const QStringList figures = wheel.split(u' ');
    QVERIFY_EXACT(read.wheel->width, figures[0].toDouble());
    QCOMPARE(read.wheel->diameter, figures[1].toInt());
    QCOMPARE(read.wheel->offset.has_value(), figures[2] != u"?");
    if (read.wheel->offset)
        QVERIFY_EXACT(*read.wheel->offset, figures[2].toDouble());
    // Written out, it reads back the same.
    const auto again = ReadWheel(rolvant::WrittenWheel(*read.wheel));
    QVERIFY(again.wheel);
    QVERIFY_EXACT(again.wheel->width, read.wheel->width);
    QCOMPARE(again.wheel->diameter, read.wheel->diameter);
    QCOMPARE(again.wheel->offset, read.wheel->offset);
}

QTEST_APPLESS_MAIN(TestWheel)
#include "test_wheel.moc"

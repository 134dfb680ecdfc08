#include "meaning.h"
#include "speedometer.h"
#include "testsupport.h"

#include <QtTest>

using rolvant::Band;
using rolvant::SpeedometerBox;
using rolvant::SpeedometerInputs;
using rolvant::SpeedometerPass;
using rolvant::SpeedometerResult;
using rolvant::TreadBoxUse;

Q_DECLARE_METATYPE(rolvant::Band)
Q_DECLARE_METATYPE(rolvant::TreadState)
Q_DECLARE_METATYPE(rolvant::SpeedometerBox)
Q_DECLARE_METATYPE(rolvant::TreadBoxUse)

namespace {

// Nominal diameters, mm, as the main pass gives them: 205/55 R16, 225/45 R17, 195/55 R15.
constexpr double k205_55R16 = 631.9, k225_45R17 = 634.3, k195_55R15 = 595.5;

// "box=text" entries, comma locale, and both tyres, into the pass's inputs.
SpeedometerInputs Inputs(const QStringList& entries, double reference, double candidate,
                         std::string_view sep = ",")
{
    static const QHash<QString, SpeedometerBox> names = {
        {"referenceTread", SpeedometerBox::ReferenceTread},
        {"newTread", SpeedometerBox::NewTread},
        {"gps", SpeedometerBox::GpsReading}};
    SpeedometerInputs in;
    in.reference = rolvant::SpeedometerTyre{reference};
    in.candidate = rolvant::SpeedometerTyre{candidate};
    for (const QString& entry : entries)
        in[names.value(entry.section(u'=', 0, 0))] =
            Localize(entry.section(u'=', 1).toStdString(), sep);
    return in;
}

QChar BandLetter(Band band)
{
    return band == Band::Inside ? u'I' : band == Band::Under ? u'U' : u'O';
}

QString Two(double x)
{
    return QString::fromStdString(rolvant::TwoDecimals(x, "."));
}

} // namespace

// The speedometer on the candidate, new and worn, against the reference as it is now: figures
// worked out apart from the model D_t = D − 2 · (t_new − t) and V · r · D_ref(now) / D_cand(t),
// and R39's band on each.
class TestSpeedometer : public QObject
{
    Q_OBJECT

private slots:
    void band_data();
    void band();
    void treadState_data();
    void treadState();
    void boxUse_data();
    void boxUse();
    void readings_data();
    void readings();
    void odometerAndBothAxles();
    void bothAxlesAgainstSubaru_data();
    void bothAxlesAgainstSubaru();
    void withoutBothTyres();
    void axisStep_data();
    void axisStep();
};

void TestSpeedometer::band_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("trueKmh");
    QTest::addColumn<Band>("band");
    QTest::newRow("exact") << 100.0 << 100 << Band::Inside;
    QTest::newRow("a hundredth below") << 99.99 << 100 << Band::Under;
    QTest::newRow("written 114,00 though above it") << 114.004 << 100 << Band::Inside;
    QTest::newRow("written 100,00") << 99.996 << 100 << Band::Inside;
    QTest::newRow("10 % + 4 km/h above, the band's end") << 114.0 << 100 << Band::Inside;
    QTest::newRow("a hundredth beyond it") << 114.01 << 100 << Band::Over;
    QTest::newRow("at 40 km/h the end is 48") << 48.0 << 40 << Band::Inside;
    QTest::newRow("at 40 km/h, 48,01 is over") << 48.01 << 40 << Band::Over;
    QTest::newRow("at 150 km/h the end is 169") << 169.0 << 150 << Band::Inside;
}

void TestSpeedometer::band()
{
    QFETCH(double, shown);
    QFETCH(int, trueKmh);
    QFETCH(Band, band);
    QCOMPARE(rolvant::BandOf(shown, trueKmh), band);
}

void TestSpeedometer::treadState_data()
{
    using enum rolvant::TreadState;
    QTest::addColumn<double>("tread");
    QTest::addColumn<bool>("winter");
    QTest::addColumn<rolvant::TreadState>("state");
    QTest::newRow("below the legal 1,6 mm") << 1.5 << false << BelowLegal;
    QTest::newRow("the legal 1,6 mm: replace soon") << 1.6 << false << ReplaceSoon;
    QTest::newRow("a summer tyre below 3 mm") << 2.9 << false << ReplaceSoon;
    QTest::newRow("a summer tyre at 3 mm") << 3.0 << false << Legal;
    QTest::newRow("a winter tyre at 3 mm") << 3.0 << true << ReplaceSoon;
    QTest::newRow("a winter tyre at 4 mm") << 4.0 << true << Legal;
}

void TestSpeedometer::treadState()
{
    QFETCH(double, tread);
    QFETCH(bool, winter);
    QFETCH(rolvant::TreadState, state);
    QCOMPARE(rolvant::TreadStateOf(tread, winter), state);
}

void TestSpeedometer::boxUse_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<SpeedometerBox>("box");
    QTest::addColumn<TreadBoxUse>("use");
    QTest::addColumn<double>("taken"); // the pass's figure for that box
    using enum SpeedometerBox;
    using enum TreadBoxUse;
    QTest::newRow("no new tread: 8 mm") << QStringList{} << NewTread << Empty << 8.0;
    QTest::newRow("a new tread in mm") << QStringList{"newTread=9 mm"} << NewTread << Used << 9.0;
    QTest::newRow("a new tread no deeper than the legal")
        << QStringList{"newTread=1,6"} << NewTread << NotUsed << 8.0;
    QTest::newRow("no reference tread: taken as new")
        << QStringList{"newTread=9"} << ReferenceTread << Empty << 9.0;
    QTest::newRow("a reference tread")
        << QStringList{"referenceTread=5,5"} << ReferenceTread << Used << 5.5;
    QTest::newRow("a reference deeper than new: taken as new")
        << QStringList{"referenceTread=9"} << ReferenceTread << NotUsed << 8.0;
    QTest::newRow("a reference tread that is none")
        << QStringList{"referenceTread=abc"} << ReferenceTread << NotUsed << 8.0;
    QTest::newRow("no GPS reading: the speedometer exact")
        << QStringList{} << GpsReading << Empty << 1.0;
    QTest::newRow("a GPS reading with its unit")
        << QStringList{"gps=104 km/h"} << GpsReading << Used << 1.04;
    QTest::newRow("a GPS reading beyond the range")
        << QStringList{"gps=79"} << GpsReading << NotUsed << 1.0;
}

void TestSpeedometer::boxUse()
{
    QFETCH(QStringList, entries);
    QFETCH(SpeedometerBox, box);
    QFETCH(TreadBoxUse, use);
    QFETCH(double, taken);
    for (std::string_view sep : kSeparators) {
        const SpeedometerResult r = SpeedometerPass(Inputs(entries, 600, 600, sep), sep);
        QCOMPARE(r.Use(box), use);
        const double figure = box == SpeedometerBox::NewTread         ? r.newTread
                              : box == SpeedometerBox::ReferenceTread ? r.referenceTread
                                                                      : r.factor;
        QVERIFY_EXACT(figure, taken);
    }
}

void TestSpeedometer::readings_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("candidate");
    // At 40, 80, 120, 50, 100 and 150 km/h: the reference now, the candidate new and worn, to two
    // decimals, then their bands.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("worst"); // the candidate's new, then worn
    QTest::newRow("a larger candidate, the reference worn to 5 mm: new, it under-reads")
        << QStringList{"referenceTread=5"} << k205_55R16 << k225_45R17
        << QStringList{"40.00 39.47 40.28 IUI",    "80.00 78.94 80.57 IUI",
                       "120.00 118.41 120.85 IUI", "50.00 49.34 50.35 IUI",
                       "100.00 98.68 100.71 IUI",  "150.00 148.01 151.06 IUI"}
        << "UI";
    QTest::newRow("the same with a speedometer 4 % fast by GPS: inside")
        << QStringList{"referenceTread=5", "gps=104"} << k205_55R16 << k225_45R17
        << QStringList{"41.60 41.05 41.89 III",    "83.20 82.10 83.79 III",
                       "124.80 123.15 125.68 III", "52.00 51.31 52.37 III",
                       "104.00 102.62 104.74 III", "156.00 153.93 157.10 III"}
        << "II";
    QTest::newRow("a smaller candidate, a speedometer 10 % fast: over the band")
        << QStringList{"gps=110"} << k205_55R16 << k195_55R15
        << QStringList{"44.00 46.69 47.72 III",    "88.00 93.38 95.43 IOO",
                       "132.00 140.07 143.15 IOO", "55.00 58.36 59.64 IIO",
                       "110.00 116.72 119.29 IOO", "165.00 175.09 178.93 IOO"}
        << "OO";
}

void TestSpeedometer::readings()
{
    QFETCH(QStringList, entries);
    QFETCH(double, reference);
    QFETCH(double, candidate);
    QFETCH(QStringList, rows);
    const SpeedometerResult r = SpeedometerPass(Inputs(entries, reference, candidate), ",");
    QStringList shown;
    for (const rolvant::SpeedRow& row : r.rows)
        shown << Two(row.reference) + u' ' + Two(row.candidateNew) + u' ' + Two(row.candidateWorn)
                     + u' ' + BandLetter(row.referenceBand) + BandLetter(row.newBand)
                     + BandLetter(row.wornBand);
    QCOMPARE(shown, rows);
    QFETCH(QString, worst);
    QCOMPARE(QString(BandLetter(r.newWorst)) + BandLetter(r.wornWorst), worst);
}

// The odometer counts, per 100 km driven, 100 · D_ref(now) / D_cand(t); on both axles, the
// candidate new against the reference now, π · ΔD.
void TestSpeedometer::odometerAndBothAxles()
{
    SpeedometerInputs in = Inputs({"referenceTread=5"}, k205_55R16, k225_45R17);
    in.bothAxles = true;
    const SpeedometerResult r = SpeedometerPass(in, ",");
    QCOMPARE(rolvant::Rounded(*r.odometerNew, 3, "."), "98.676");
    QCOMPARE(rolvant::Rounded(*r.odometerWorn, 3, "."), "100.708");
    QVERIFY(r.bothAxles);
    QCOMPARE(Two(r.bothAxles->differenceMm), "26.39");
    QCOMPARE(Two(r.bothAxles->percent), "1.34");
    QVERIFY(!r.bothAxles->withinSubaru);
    in.bothAxles = false;
    QVERIFY(!SpeedometerPass(in, ",").bothAxles);
}

void TestSpeedometer::bothAxlesAgainstSubaru_data()
{
    QTest::addColumn<QString>("referenceTread");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<bool>("within");
    QTest::newRow("2 mm of tread: 6,28 mm") << "7"
                                            << "6.28" << true;
    QTest::newRow("written 6,35 mm: the limit itself") << "6,99"
                                                       << "6.35" << true;
    QTest::newRow("6,41 mm: beyond") << "6,98"
                                     << "6.41" << false;
}

// The same size on both axles, the reference worn a little: Subaru's ¼ in of circumference.
void TestSpeedometer::bothAxlesAgainstSubaru()
{
    QFETCH(QString, referenceTread);
    QFETCH(QString, difference);
    QFETCH(bool, within);
    SpeedometerInputs in = Inputs({"referenceTread=" + referenceTread}, k205_55R16, k205_55R16);
    in.bothAxles = true;
    const SpeedometerResult r = SpeedometerPass(in, ",");
    QCOMPARE(Two(r.bothAxles->differenceMm), difference);
    QCOMPARE(r.bothAxles->withinSubaru, within);
}

// Without both tyres there is nothing to compare, but the boxes are read and the reference's
// tread is judged.
void TestSpeedometer::withoutBothTyres()
{
    SpeedometerInputs in = Inputs({"referenceTread=1,5"}, k205_55R16, k205_55R16);
    in.candidate.reset();
    in.topSpeed = 240;
    const SpeedometerResult r = SpeedometerPass(in, ",");
    QVERIFY(r.rows.empty() && !r.odometerNew && !r.bothAxles);
    QCOMPARE(r.referenceTreadState, std::optional(rolvant::TreadState::BelowLegal));
    QVERIFY_EXACT(r.chartTop, 240.0);
}

void TestSpeedometer::axisStep_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("marks");
    QTest::addColumn<double>("step");
    QTest::newRow("200 km/h in 5: 40 is no step, 50 is") << 200.0 << 5 << 50.0;
    QTest::newRow("200 km/h in 10: exactly 20") << 200.0 << 10 << 20.0;
    QTest::newRow("24 km/h in 6: 4 is no step, 5 is") << 24.0 << 6 << 5.0;
    QTest::newRow("a small span: 0,3 in 6 gives 0,05") << 0.3 << 6 << 0.05;
    QTest::newRow("just above a power of ten: 101 in 10 gives 20") << 101.0 << 10 << 20.0;
    QTest::newRow("just above a five: 51 in 10 gives 10") << 51.0 << 10 << 10.0;
    QTest::newRow("no marks asked: one") << 30.0 << 0 << 50.0;
}

// The chart's marks stand at 1, 2 or 5 times a power of ten, never closer than asked.
void TestSpeedometer::axisStep()
{
    QFETCH(double, span);
    QFETCH(int, marks);
    QFETCH(double, step);
    QVERIFY_EXACT(rolvant::AxisStep(span, marks), step);
}

QTEST_APPLESS_MAIN(TestSpeedometer)
#include "test_speedometer.moc"

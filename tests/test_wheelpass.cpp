#include "meaning.h"
#include "testsupport.h"
#include "wheelpass.h"

#include <QtTest>

#include <variant>

using rolvant::BoxUse;
using rolvant::WheelBox;
using rolvant::WheelInputs;
using rolvant::WheelPass;
using rolvant::WheelResult;

Q_DECLARE_METATYPE(rolvant::WheelBox)
Q_DECLARE_METATYPE(rolvant::BoxUse)

namespace {

// "box=text" entries, comma locale, into the pass's inputs; both tyres 205/55 R16 unless a test
// sets them otherwise.
WheelInputs Inputs(const QStringList& entries, std::string_view sep)
{
    static const QHash<QString, WheelBox> names = {{"referenceWidth", WheelBox::ReferenceWidth},
                                                   {"candidateWidth", WheelBox::CandidateWidth},
                                                   {"referenceOffset", WheelBox::ReferenceOffset},
                                                   {"candidateOffset", WheelBox::CandidateOffset},
                                                   {"referencePattern", WheelBox::ReferencePattern},
                                                   {"candidatePattern", WheelBox::CandidatePattern},
                                                   {"referenceBore", WheelBox::ReferenceBore},
                                                   {"candidateBore", WheelBox::CandidateBore},
                                                   {"candidateSpacer", WheelBox::CandidateSpacer},
                                                   {"sticker", WheelBox::Sticker},
                                                   {"topSpeed", WheelBox::TopSpeed},
                                                   {"axleLoad", WheelBox::AxleLoad}};
    WheelInputs in;
    const rolvant::TyreFigures tyre{16, 205, 55};
    in.reference.figures = in.candidate.figures = tyre;
    for (const QString& entry : entries)
        in[names.value(entry.section(u'=', 0, 0))] =
            Localize(entry.section(u'=', 1).toStdString(), sep);
    return in;
}

rolvant::Designation Size(const char* text)
{
    return *rolvant::ReadDesignation(text).size;
}

// The objections' kinds in order: 'P' pattern, 'B' bore, 'R' rim.
QString Kinds(const WheelResult& r)
{
    QString kinds;
    for (const rolvant::WheelObjection& o : r.objections)
        kinds += std::holds_alternative<rolvant::PatternDiffers>(o) ? u'P'
                 : std::holds_alternative<rolvant::BoreTooSmall>(o) ? u'B'
                                                                    : u'R';
    return kinds;
}

} // namespace

// The wheel's pass without a window: what it makes of each box's text, what keeps the
// candidate's wheel off the car and in which order, and what it works out from the figures it
// took, under every separator.
class TestWheelPass : public QObject
{
    Q_OBJECT

private slots:
    void boxUse_data();
    void boxUse();
    void objectionsWorstFirst_data();
    void objectionsWorstFirst();
    void aWheelPastedForAnotherRim();
    void figuresWorkedOut();
    void pressureNeedsBothTyres();
    void aCarFigureNotReadJudgesNothing_data();
    void aCarFigureNotReadJudgesNothing();
    void aWheelFigureNotUsedIsSaid_data();
    void aWheelFigureNotUsedIsSaid();
    void aStickerNotUsed();
    void aSpacerNotUsed();
    void aCommercialPairStands();
};

void TestWheelPass::boxUse_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<WheelBox>("box");
    QTest::addColumn<BoxUse>("use");
    const auto row = [](const char* name, const char* entry, WheelBox box, BoxUse use) {
        QTest::newRow(name) << entry << box << use;
    };
    using enum WheelBox;
    using enum BoxUse;
    row("empty", "referenceWidth=", ReferenceWidth, Empty);
    row("only spaces", "referenceWidth=  ", ReferenceWidth, Empty);
    row("a half", "referenceWidth=6,5", ReferenceWidth, Used);
    row("off the halves", "referenceWidth=6,3", ReferenceWidth, NotUsed);
    row("the widest", "candidateWidth=12", CandidateWidth, Used);
    row("beyond the widest", "candidateWidth=12,5", CandidateWidth, NotUsed);
    row("no figure", "candidateWidth=abc", CandidateWidth, NotUsed);
    row("an ET with the real minus", "candidateOffset=\u221245", CandidateOffset, Used);
    row("an ET beyond the range", "referenceOffset=101", ReferenceOffset, NotUsed);
    row("a pattern", "referencePattern=5x112", ReferencePattern, Used);
    row("a pattern of two bolts", "referencePattern=2x112", ReferencePattern, NotUsed);
    row("a bore", "candidateBore=57,1", CandidateBore, Used);
    row("a bore too large for the range", "referenceBore=80,5", ReferenceBore, NotUsed);
    row("no spacer", "candidateSpacer=0", CandidateSpacer, Used);
    row("a sticker in psi", "sticker=35 psi", Sticker, Used);
    row("a sticker beyond the range", "sticker=4", Sticker, NotUsed);
    row("a top speed", "topSpeed=240", TopSpeed, Used);
    row("a top speed not whole", "topSpeed=250,5", TopSpeed, NotUsed);
    row("a top speed with its unit", "topSpeed=240 km/h", TopSpeed, Used);
    row("an axle with its thousands apart and its unit", "axleLoad=1 120 kg", AxleLoad, Used);
    row("an axle below the range", "axleLoad=199", AxleLoad, NotUsed);
    // Each wheel box reads the marks wheels are written with.
    row("a width with its J", "candidateWidth=6,5J", CandidateWidth, Used);
    row("a width in inches, beyond", "candidateWidth=16''", CandidateWidth, NotUsed);
    row("an ET with its mark", "referenceOffset=ET 42", ReferenceOffset, Used);
    row("an ET with an en dash", "candidateOffset=ET\u201345", CandidateOffset, Used);
    row("a bore with CB", "referenceBore=CB 66,6", ReferenceBore, Used);
    row("a bore in mm", "candidateBore=66,6 mm", CandidateBore, Used);
    row("a drilling with a point", "referencePattern=5x114.3", ReferencePattern, Used);
    row("drilled for two", "candidatePattern=5x100/112", CandidatePattern, Used);
    row("drilled for two, one beyond", "candidatePattern=5x112/97", CandidatePattern, NotUsed);
    row("a spacer in mm", "candidateSpacer=15 mm", CandidateSpacer, Used);
}

void TestWheelPass::boxUse()
{
    QFETCH(QString, entry);
    QFETCH(WheelBox, box);
    QFETCH(BoxUse, use);
    for (std::string_view sep : kSeparators) {
        const WheelResult r = WheelPass(Inputs({entry}, sep), sep);
        QCOMPARE(r.Use(box), use);
        // A figure not used is known nowhere.
        if (use != BoxUse::Used)
            QVERIFY(!r.AnyFigure());
    }
}

void TestWheelPass::objectionsWorstFirst_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("kinds");
    QTest::newRow("nothing given") << QStringList() << "";
    QTest::newRow("a rim its size allows, the same pattern and bore")
        << QStringList{"candidateWidth=7", "referencePattern=5x112", "candidatePattern=5x112",
                       "referenceBore=57,1", "candidateBore=57,1"}
        << "";
    QTest::newRow("a larger bore: rings, no objection")
        << QStringList{"referenceBore=57,1", "candidateBore=66,6"} << "";
    QTest::newRow("a rim too wide") << QStringList{"candidateWidth=8"} << "R";
    QTest::newRow("every objection: pattern, bore, rim, whatever the boxes' order")
        << QStringList{"candidateWidth=5", "candidateBore=56,1", "referenceBore=57,1",
                       "candidatePattern=5x110", "referencePattern=5x112"}
        << "PBR";
    QTest::newRow("5x114,3 is not 5x115")
        << QStringList{"referencePattern=5x114,3", "candidatePattern=5x115"} << "P";
    QTest::newRow("a pattern not used judges nothing")
        << QStringList{"referencePattern=5x112", "candidatePattern=5x1120"} << "";
    QTest::newRow("a wheel drilled for two, one the car's")
        << QStringList{"referencePattern=5x114,3", "candidatePattern=5x112/114,3"} << "";
    QTest::newRow("a wheel drilled for two, neither the car's")
        << QStringList{"referencePattern=5x100", "candidatePattern=5x112/114,3"} << "P";
    QTest::newRow("a car's wheel drilled for two: one of them may not be the car's")
        << QStringList{"referencePattern=5x112/114,3", "candidatePattern=5x112"} << "";
}

void TestWheelPass::objectionsWorstFirst()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, kinds);
    for (std::string_view sep : kSeparators)
        QCOMPARE(Kinds(WheelPass(Inputs(entries, sep), sep)), kinds);
    // The rim's objection carries its figures.
    const WheelResult r = WheelPass(Inputs({"candidateWidth=8"}, ","), ",");
    const auto* rim = std::get_if<rolvant::RimOutside>(&r.objections.front());
    QVERIFY(rim);
    QCOMPARE(rim->fit, rolvant::RimFit::TooWide);
    QVERIFY(rim->rimWidth == 8 && rim->rims.widest == 7.5);
}

// A wheel pasted for R16 on a tyre now typed as R17: its width and ET are not used, and nothing
// is judged from them; back on R16, they are.
void TestWheelPass::aWheelPastedForAnotherRim()
{
    WheelInputs in = Inputs({"candidateWidth=8", "candidateOffset=35"}, ",");
    in.candidate.pastedWheelDiameter = 17;
    WheelResult r = WheelPass(in, ",");
    QCOMPARE(r.Use(WheelBox::CandidateWidth), BoxUse::OffRim);
    QCOMPARE(r.Use(WheelBox::CandidateOffset), BoxUse::OffRim);
    QVERIFY(!r.candidate.rimWidth && !r.candidate.fit && r.objections.empty());
    in.candidate.pastedWheelDiameter = 16;
    r = WheelPass(in, ",");
    QCOMPARE(r.Use(WheelBox::CandidateWidth), BoxUse::Used);
    QCOMPARE(Kinds(r), QStringLiteral("R"));
}

// What the pass works out from the figures it took: the spacer standing the wheel out, where the
// wheel stands with the main pass's rise, and each tyre's load on the car.
void TestWheelPass::figuresWorkedOut()
{
    WheelInputs in =
        Inputs({"referenceWidth=8", "referenceOffset=35", "candidateWidth=9", "candidateOffset=40",
                "candidateSpacer=10", "topSpeed=240", "axleLoad=1120"},
               ",");
    in.reference.figures = in.candidate.figures = rolvant::TyreFigures{17, 225, 45};
    in.reference.pasted = Size("225/45 R17 91V");
    in.candidate.pasted = Size("225/45 R17 94W XL");
    in.riseMm = 2.5;
    const WheelResult r = WheelPass(in, ",");
    // ET 40 on a 10 mm spacer stands as ET 30: 8J ET35 to 9J ET30, as worked out by hand.
    QVERIFY(r.candidateOffset == 40 && r.candidate.offset == 30);
    QVERIFY(r.shift);
    QVERIFY(qAbs(r.shift->rimInner - 7.7) < 1e-9 && qAbs(r.shift->rimOuter - 17.7) < 1e-9);
    QVERIFY(qAbs(r.shift->track - 10) < 1e-9 && r.shift->riseMm == 2.5);
    // 91V at 240 km/h: 91 % of 615 kg, 559 kg, 1 kg short of half the axle; 94W: all of its 670.
    QCOMPARE(r.referenceOnCar.kg, 559);
    QCOMPARE(r.referenceOnCar.carriesHalfAxle, std::optional(false));
    QCOMPARE(r.candidateOnCar.kg, 670);
    QCOMPARE(r.candidateOnCar.carriesHalfAxle, std::optional(true));
    QVERIFY(r.car.topSpeedKmh == 240 && r.car.axleKg == 1120);
}

// The pressure is worked out where both tyres are usable, and says why not where their
// designations are not known; a sticker typed with its unit is said to be read as bar.
void TestWheelPass::pressureNeedsBothTyres()
{
    WheelInputs in = Inputs({"sticker=2,3"}, ",");
    in.reference.pasted = Size("205/55 R16 91V");
    in.candidate.pasted = Size("205/55 R16 91V");
    WheelResult r = WheelPass(in, ",");
    QVERIFY(r.pressure && r.pressure->need);
    QCOMPARE(r.pressure->need->bar, std::optional(2.3));
    QVERIFY(!r.stickerWithUnit);
    in.candidate.figures.reset();
    QVERIFY(!WheelPass(in, ",").pressure);
    in = Inputs({"sticker=230 kPa"}, ",");
    r = WheelPass(in, ",");
    QVERIFY(r.stickerWithUnit && r.sticker && qAbs(*r.sticker - 2.3) < 1e-9);
    QCOMPARE(r.pressure->problem, std::optional(rolvant::PressureProblem::BothLoadsUnknown));
}

void TestWheelPass::aCarFigureNotReadJudgesNothing_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("speedUnread");
    QTest::addColumn<bool>("axleUnread");
    QTest::newRow("no speed") << QStringList{"topSpeed=abc", "axleLoad=1120"} << true << false;
    QTest::newRow("a speed not whole")
        << QStringList{"topSpeed=250,5", "axleLoad=1120"} << true << false;
    QTest::newRow("a speed beyond the range")
        << QStringList{"topSpeed=400", "axleLoad=1120"} << true << false;
    QTest::newRow("no axle") << QStringList{"topSpeed=240", "axleLoad=1120 t"} << false << true;
    QTest::newRow("neither") << QStringList{"topSpeed=x", "axleLoad=y"} << true << true;
}

// A car's figure typed but not read leaves the car not known: neither tyre's load on it is judged,
// though the other figure reads, so that a typo never passes a tyre that falls short.
void TestWheelPass::aCarFigureNotReadJudgesNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, speedUnread);
    QFETCH(bool, axleUnread);
    WheelInputs in = Inputs(entries, ",");
    in.reference.pasted = in.candidate.pasted = Size("205/55 R16 91V");
    const WheelResult r = WheelPass(in, ",");
    QCOMPARE(r.TopSpeedUnread(), speedUnread);
    QCOMPARE(r.AxleUnread(), axleUnread);
    QVERIFY(!r.car.Any());
    for (const rolvant::CarLoad& load : {r.referenceOnCar, r.candidateOnCar}) {
        QCOMPARE(load.kind, rolvant::CarLoad::Kind::NotKnown);
        QVERIFY(!load.carriesHalfAxle && !load.Fails());
    }
    // Read, the same figures judge it: 91V at 240 km/h carries 559 kg of the 560 asked.
    const WheelResult read = WheelPass(Inputs({"topSpeed=240", "axleLoad=1120"}, ","), ",");
    QVERIFY(!read.TopSpeedUnread() && !read.AxleUnread() && read.car.Any());
}

void TestWheelPass::aWheelFigureNotUsedIsSaid_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<WheelBox>>("unjudged");
    using enum WheelBox;
    QTest::newRow("nothing typed") << QStringList() << QList<WheelBox>{};
    QTest::newRow("all read") << QStringList{"candidateWidth=7", "referencePattern=5x112",
                                             "candidatePattern=5x112", "candidateBore=57,1"}
                              << QList<WheelBox>{};
    QTest::newRow("a drilling that is none")
        << QStringList{"referencePattern=5x112", "candidatePattern=5x11z"}
        << QList<WheelBox>{CandidatePattern};
    QTest::newRow("a width and a bore beyond")
        << QStringList{"candidateWidth=13", "referenceBore=90", "candidateBore=57,1"}
        << QList<WheelBox>{ReferenceBore, CandidateWidth};
    QTest::newRow("the position's boxes judge no fit")
        << QStringList{"referenceOffset=abc", "candidateSpacer=40"} << QList<WheelBox>{};
}

// A wheel's figure typed but not used, where it could have kept the wheel off the car, is named,
// so that a typo never passes for a wheel that goes on.
void TestWheelPass::aWheelFigureNotUsedIsSaid()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<WheelBox>, unjudged);
    const auto boxes = WheelPass(Inputs(entries, ","), ",").WheelUnjudged();
    QCOMPARE(QList<WheelBox>(boxes.cbegin(), boxes.cend()), unjudged);
}

// A sticker typed but not used gives no pressure, and says it was not used rather than asking
// for one.
void TestWheelPass::aStickerNotUsed()
{
    for (const char* sticker : {"sticker=2,3 atm", "sticker=4"}) {
        WheelInputs in = Inputs({sticker}, ",");
        in.reference.pasted = in.candidate.pasted = Size("205/55 R16 91V");
        const WheelResult r = WheelPass(in, ",");
        QVERIFY(r.pressure);
        QCOMPARE(r.pressure->problem, std::optional(rolvant::PressureProblem::StickerNotUsed));
    }
    WheelInputs in = Inputs({}, ",");
    in.reference.pasted = in.candidate.pasted = Size("205/55 R16 91V");
    QCOMPARE(WheelPass(in, ",").pressure->problem,
             std::optional(rolvant::PressureProblem::NoSticker));
}

// A spacer typed but not used leaves where the candidate's wheel stands not known, never as if
// there were none.
void TestWheelPass::aSpacerNotUsed()
{
    WheelInputs in = Inputs({"referenceWidth=7", "referenceOffset=45", "candidateWidth=7",
                             "candidateOffset=45", "candidateSpacer=40"},
                            ",");
    in.riseMm = 0;
    const WheelResult r = WheelPass(in, ",");
    QCOMPARE(r.Use(WheelBox::CandidateSpacer), BoxUse::NotUsed);
    QVERIFY(!r.candidate.section && !r.shift);
    in[WheelBox::CandidateSpacer] = "";
    QVERIFY(WheelPass(in, ",").shift);
}

// A C pair: no rims or widths on the rim from the passenger rules, but where each wheel stands and
// the track, from J and ET.
void TestWheelPass::aCommercialPairStands()
{
    WheelInputs in = Inputs(
        {"referenceWidth=6,5", "referenceOffset=50", "candidateWidth=6,5", "candidateOffset=45"},
        ",");
    in.reference.pasted = in.candidate.pasted = Size("215/65 R16C 109/107T");
    in.riseMm = 0;
    const WheelResult r = WheelPass(in, ",");
    QVERIFY(!r.reference.rims && !r.candidate.fit && r.objections.empty());
    QVERIFY(r.shift && !r.shift->tyre);
    QCOMPARE(rolvant::Tenths(r.shift->track, ","), "10");
    QCOMPARE(rolvant::Tenths(r.shift->rimOuter, ","), "5");
}

QTEST_APPLESS_MAIN(TestWheelPass)
#include "test_wheelpass.moc"

#include "speedometerpage.h"

#include "service.h"
#include "speedometerwords.h"
#include "wheel.h"

SpeedometerPage::SpeedometerPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setFocusProxy(referenceTread);
}

void SpeedometerPage::Configure(const std::string& separator, Fills* fill)
{
    separator_ = separator;
    const std::string& sep = separator_;
    using namespace SpeedometerWords;
    referenceTread->Configure(ReferenceTreadAccepted(sep), TreadLimit(sep), sep, fill, {});
    newTread->Configure(NewTreadAccepted(sep), NewTreadLimit(sep), sep, fill, {});
    gpsReading->Configure(GpsAccepted(sep), GpsLimit(sep), sep, fill, {});
    // Each box reads its figure with its unit, as the pass reads it.
    for (InputBox* box : {referenceTread, newTread})
        box->SetFigureReader(
            [this](const std::string& text) { return rolvant::ReadMillimetres(text, separator_); });
    gpsReading->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadTopSpeed(text, separator_); });
    for (InputBox* box : {referenceTread, newTread, gpsReading})
        connect(box, &QLineEdit::textChanged, this, &SpeedometerPage::Work);
    connect(bothAxles, &QCheckBox::toggled, this, &SpeedometerPage::Work);
    Work();
}

void SpeedometerPage::SetPair(const Pair& pair)
{
    pair_ = pair;
    Work();
}

void SpeedometerPage::Work()
{
    using enum rolvant::SpeedometerBox;
    const std::string& sep = separator_;
    rolvant::SpeedometerInputs in;
    in[ReferenceTread] = referenceTread->text().toStdString();
    in[NewTread] = newTread->text().toStdString();
    in[GpsReading] = gpsReading->text().toStdString();
    const auto tyre = [](std::optional<double> diameter, const NamedTyre& named) {
        return diameter ? std::optional(rolvant::SpeedometerTyre{
                   *diameter, named.pasted && rolvant::IsWinter(*named.pasted)})
                        : std::nullopt;
    };
    in.reference = tyre(pair_.referenceDiameter, pair_.reference);
    in.candidate = tyre(pair_.candidateDiameter, pair_.candidate);
    in.bothAxles = bothAxles->isChecked();
    in.topSpeed = pair_.topSpeed;
    worked_ = rolvant::SpeedometerPass(in, sep);
    const rolvant::SpeedometerResult& r = worked_;

    const auto used = [&r](rolvant::SpeedometerBox box) {
        return r.Use(box) != rolvant::TreadBoxUse::NotUsed;
    };
    referenceTread->SetUsed(used(ReferenceTread));
    newTread->SetUsed(used(NewTread));
    gpsReading->SetUsed(used(GpsReading));
    // A reference deeper than a new tyre is in the range, but not used: say why.
    const auto typed = rolvant::ReadMillimetres(in[ReferenceTread], sep);
    referenceTread->SetWhyNotUsed(!used(ReferenceTread) && typed
                                          && rolvant::kTreadRange.Contains(*typed)
                                      ? SpeedometerWords::DeeperThanNew(r.newTread, sep)
                                      : QString());

    speedometerLines->setText(
        SpeedometerWords::Lines(r, pair_.reference, pair_.candidate, in.bothAxles, sep)
            .join(u'\n'));
    readings->setText(SpeedometerWords::Readings(r, sep).join(u'\n'));
    readings->setVisible(!r.rows.empty());
    chart->SetLabels(SpeedometerWords::ChartLabels(pair_.candidate));
    chart->SetSlopes(r.rows.empty() ? std::nullopt
                                    : std::optional(SpeedChart::Slopes{
                                        r.chartTop, r.factor - 1,
                                        r.factor * *r.referenceNow / *r.candidateNew - 1,
                                        r.factor * *r.referenceNow / *r.candidateWorn - 1}));
    chart->setAccessibleDescription(SpeedometerWords::ChartDescription(r, pair_.candidate, sep));
}

QList<CopiedTable::Row> SpeedometerPage::Rows() const
{
    return SpeedometerWords::Rows(worked_, separator_);
}

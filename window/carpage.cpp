/*
 * Runs the tab that takes the car's top speed, its axle load and the sticker's pressure. Configure
 * has to come first, as it stores the separator and gives each box its texts and its own reader.
 * Boxes then tells the caller which box feeds which input of the wheel's pass, and the pass's
 * result comes back through Show. Show judges no load or pressure itself: it marks the boxes, sets
 * their notes and fills the two result lines.
 */
#include "carpage.h"

#include "boxwords.h"
#include "carwords.h"
#include "wheel.h"
#include "wheelwords.h"

CarPage::CarPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setFocusProxy(topSpeed);
}

void CarPage::Configure(const std::string& separator, Fills* fill)
{
    separator_ = separator;
    const std::string& sep = separator_;
    using BoxWords::Measure;
    // The car's boxes and the sticker's take their figures alone: a paste is pasted as it is.
    for (const auto& [box, what] :
         {std::pair{topSpeed, Measure::TopSpeed}, std::pair{axleLoad, Measure::AxleLoad},
          std::pair{referencePressure, Measure::Pressure}})
        box->Configure(BoxWords::Accepted(what, sep), BoxWords::ProgramLimit(what, sep), sep, fill,
                       {});
    // The readers capture the page and look up separator_ at each call, so a later Configure
    // reaches them too.
    referencePressure->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadPressure(text, separator_); });
    topSpeed->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadTopSpeed(text, separator_); });
    axleLoad->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadAxleLoad(text, separator_); });
}

std::vector<std::pair<InputBox*, rolvant::WheelBox>> CarPage::Boxes() const
{
    using enum rolvant::WheelBox;
    return {{topSpeed, TopSpeed}, {axleLoad, AxleLoad}, {referencePressure, Sticker}};
}

void CarPage::Show(const rolvant::WheelResult& w, const NamedTyre& reference,
                   const NamedTyre& candidate)
{
    using rolvant::BoxUse;
    using rolvant::WheelBox;
    const std::string& sep = separator_;
    // An empty box is passed as used: nothing was typed, so no figure was turned down.
    for (const auto& [box, which] : Boxes())
        box->SetUsed(w.Use(which) == BoxUse::Empty || w.Use(which) == BoxUse::Used);
    // An empty car box says where its figure is found; a sticker typed with its unit, what it was
    // read as.
    topSpeed->SetNote(w.Use(WheelBox::TopSpeed) == BoxUse::Empty ? CarWords::TopSpeedWhere()
                                                                 : QString());
    axleLoad->SetNote(w.Use(WheelBox::AxleLoad) == BoxUse::Empty ? CarWords::AxleWhere()
                                                                 : QString());
    // The text is read again to word the note; a sticker typed without a unit, or one that does
    // not read, clears it.
    const auto read = rolvant::ReadPressure(referencePressure->text().toStdString(), sep);
    referencePressure->SetNote(w.stickerWithUnit && read ? WheelWords::PressureRead(*read, sep)
                                                         : QString());
    const CarWords::OnCar onCar{w.car, w.referenceOnCar, w.candidateOnCar, w.TopSpeedUnread(),
                                w.AxleUnread()};
    // An unread figure counts as well, even if the car then has no figure at all; otherwise the
    // invitation to fill in the boxes would answer someone who already has.
    carLines->setText(w.car.Any() || w.TopSpeedUnread() || w.AxleUnread()
                          ? CarWords::Lines(reference, candidate, onCar, sep).join(u'\n')
                          : CarWords::Ask());
    // The pressure, where both tyres are usable.
    pressureLine->setText(w.pressure ? WheelWords::Pressure(reference, candidate, *w.pressure, sep)
                                     : QString());
    pressureLine->setVisible(w.pressure.has_value());
}

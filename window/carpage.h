// The tab "Samochód" of the companion window, laid out in carpage.ui: the
// car's top speed and heavier axle's load, from its papers, and the sticker's
// pressure for the reference; each tyre's load on the car, the one that falls
// short first, and the pressure the candidate needs. The wheel's pass
// (wheelpass.h), which the companion runs over these boxes and the wheel's,
// gives everything it writes.
#pragma once

#include "fills.h"
#include "inputbox.h"
#include "ui_carpage.h"
#include "wheelpass.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class CarPage : public QWidget, private Ui::CarPage
{
    Q_OBJECT

public:
    explicit CarPage(QWidget* parent = nullptr);
    // The user's decimal separator, and the fill of every box of ours, whose undo the boxes' own
    // give way to.
    void Configure(const std::string& separator, Fills* fill);

    // Its boxes, each with its place among the wheel's pass's inputs.
    std::vector<std::pair<InputBox*, rolvant::WheelBox>> Boxes() const;

    // Writes what the pass gave: each box marked as it was used and what an empty one asks for,
    // the car's lines on each tyre, and the pressure; each tyre named as the main window names it.
    void Show(const rolvant::WheelResult& worked, const NamedTyre& reference,
              const NamedTyre& candidate);

private:
    std::string separator_;
};

// A small cross-section of both wheels and tyres about the hub face, to
// scale: the reference's in outline, the candidate's filled, the outside of
// the car to the right, each side and the hub face named on it, with a line
// saying which outline is which; or, while no wheel is known, what to type. Its colours are the
// active window's, so that the candidate shows the same whether the window is active or not (some
// themes make the inactive highlight the window's own colour).
#pragma once

#include "wheel.h"

#include <QWidget>

#include <optional>

class WheelDrawing : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Each wheel and its tyre, where they are known, as the core places them about the hub face.
    // A spacer (mm) stands between the hub face and the candidate's wheel.
    void SetSections(const std::optional<rolvant::WheelSection>& reference,
                     const std::optional<rolvant::WheelSection>& candidate, double spacer = 0);

    // The words on the drawing: the inner side's and the outer side's, the hub face's, which
    // outline is which, and what to type while no wheel is known.
    struct Labels
    {
        QString inner, outer, hub, legend, empty;
    };
    void SetLabels(const Labels& labels);

    QSize sizeHint() const override { return {260, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<rolvant::WheelSection> reference_, candidate_;
    double spacer_ = 0;
    Labels labels_;
};

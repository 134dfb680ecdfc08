// A small cross-section of both wheels and tyres about the hub face, to
// scale: the reference's in outline, the candidate's filled, the outside of
// the car to the right.
#pragma once

#include <QWidget>

#include <optional>

class WheelDrawing : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // One wheel and its tyre, in mm: how far each edge lies inward (rim and tyre) and outward from
    // the hub face, and the radii of the rim's edge and of the tread.
    struct Section
    {
        double rimInner, rimOuter, tyreInner, tyreOuter;
        double rimRadius, tyreRadius;
    };
    void SetSections(const std::optional<Section>& reference,
                     const std::optional<Section>& candidate);

    QSize sizeHint() const override { return {260, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Section> reference_, candidate_;
};

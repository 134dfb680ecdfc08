// The speedometer's chart: the true speed along, from 0 to the car's top
// speed (or 200 km/h), and how far the speedometer shows above it up, with
// the band UN Regulation No. 39 allows shaded and a line each for the
// reference as it is now and the candidate new and worn. Drawn with QPainter
// from the palette, so that it follows the style, a dark palette and the
// screen's scaling.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class SpeedChart : public QWidget
{
    Q_OBJECT

public:
    explicit SpeedChart(QWidget* parent = nullptr);

    // Its words: the axes', the band's and each line's, and what it says while there is nothing
    // to draw.
    struct Labels
    {
        QString speedAxis, differenceAxis, band, reference, candidateNew, candidateWorn, empty;
    };
    void SetLabels(const Labels& labels);

    // What it draws: the top of the speed axis, km/h, and each line's slope, (shown − true) /
    // true, which is the same at every speed; nothing where the pair cannot be compared.
    struct Slopes
    {
        double top;
        double reference, candidateNew, candidateWorn;
    };
    void SetSlopes(const std::optional<Slopes>& slopes);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Labels labels_;
    std::optional<Slopes> slopes_;
};

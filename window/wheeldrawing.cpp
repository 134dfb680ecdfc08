#include "wheeldrawing.h"

#include <QPainter>

#include <algorithm>

void WheelDrawing::SetSections(const std::optional<rolvant::WheelSection>& reference,
                               const std::optional<rolvant::WheelSection>& candidate, double spacer)
{
    reference_ = reference;
    candidate_ = candidate;
    spacer_ = spacer;
    update();
}

void WheelDrawing::SetLabels(const Labels& labels)
{
    labels_ = labels;
    update();
}

void WheelDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto colour = [this](QPalette::ColorRole role) {
        return palette().color(QPalette::Active, role);
    };
    painter.fillRect(rect(), colour(QPalette::Base));
    painter.setPen(colour(QPalette::Text));
    if (!reference_ && !candidate_) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         labels_.empty);
        return;
    }
    // A band of words above the section and one below it.
    const int band = painter.fontMetrics().height() + 2;
    // The wheels' upper edge, from a little below the rims to the treads: x outward from the hub
    // face, y up from the axle, all in mm, fitted to the widget with one scale for both axes.
    // A spacer's disc, under the candidate's rim, is within them too, clear of the words below.
    double left = 0, right = 0, top = 0, bottom = 1e9;
    for (const auto& s : {reference_, candidate_})
        if (s) {
            left = std::min({left, s->tyre ? -s->tyre->inner : 0.0, -s->rimInner});
            right = std::max({right, s->tyre ? s->tyre->outer : 0.0, s->rimOuter});
            top = std::max(top, s->tyreRadius);
            bottom = std::min(bottom, s->rimRadius * 0.8);
        }
    if (candidate_ && spacer_ > 0)
        bottom = std::min(bottom, candidate_->rimRadius * 0.55);
    const double margin = 8;
    const double scale = std::min((width() - 2 * margin) / std::max(1.0, right - left),
                                  (height() - 2 * margin - 2 * band) / std::max(1.0, top - bottom));
    const double x0 = margin + (width() - 2 * margin - (right - left) * scale) / 2 - left * scale;
    const double y0 = height() - margin - band + bottom * scale;
    const auto point = [&](double x, double y) { return QPointF(x0 + x * scale, y0 - y * scale); };
    const auto draw = [&](const rolvant::WheelSection& s, bool filled) {
        const QColor ink = colour(QPalette::Text);
        QColor fill = colour(QPalette::Highlight);
        fill.setAlphaF(0.45f);
        painter.setPen(QPen(filled ? colour(QPalette::Highlight) : ink, 1.5,
                            filled ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
        // The tyre from the rim's edge to the tread, where its width is known, the rim as its
        // band below it.
        if (s.tyre)
            painter.drawRoundedRect(
                QRectF(point(-s.tyre->inner, s.tyreRadius), point(s.tyre->outer, s.rimRadius)), 6,
                6);
        painter.drawRect(
            QRectF(point(-s.rimInner, s.rimRadius), point(s.rimOuter, s.rimRadius * 0.85)));
    };
    // The candidate filled, the reference's outline over it.
    if (candidate_)
        draw(*candidate_, true);
    if (reference_)
        draw(*reference_, false);
    // The spacer, a disc against the hub face under the candidate's wheel.
    if (candidate_ && spacer_ > 0) {
        painter.setPen(QPen(colour(QPalette::Highlight), 1));
        painter.setBrush(colour(QPalette::Highlight));
        painter.drawRect(QRectF(point(0, candidate_->rimRadius * 0.8),
                                point(spacer_, candidate_->rimRadius * 0.6)));
    }
    // The hub face.
    painter.setPen(QPen(colour(QPalette::Text), 1));
    painter.drawLine(point(0, bottom), point(0, top));
    // The sides and the hub face, at its line, above the section; which outline is which below.
    const int inside = int(margin), across = width() - 2 * int(margin);
    const QRect above(inside, 0, across, band);
    painter.drawText(above, Qt::AlignLeft | Qt::AlignVCenter, labels_.inner);
    painter.drawText(above, Qt::AlignRight | Qt::AlignVCenter, labels_.outer);
    const int hubWidth = painter.fontMetrics().horizontalAdvance(labels_.hub) + 4;
    const int hubLeft = std::clamp(int(x0) - hubWidth / 2, inside, inside + across - hubWidth);
    painter.drawText(QRect(hubLeft, 0, hubWidth, band), Qt::AlignCenter, labels_.hub);
    painter.drawText(QRect(inside, height() - band, across, band), Qt::AlignCenter, labels_.legend);
}

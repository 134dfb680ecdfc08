#include "tyrefill.h"

#include <QLineEdit>

void TyreFill::Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
                    const std::array<QString, 3>& texts, const rolvant::Designation& designation)
{
    std::optional<Filled>& kept = kept_[std::size_t(side)];
    kept.reset();
    BoxFill::Fill({boxes.cbegin(), boxes.cend()}, {texts.cbegin(), texts.cend()});
    kept = Filled{designation, boxes, {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}};
}

std::optional<rolvant::Designation> TyreFill::Kept(Side side)
{
    std::optional<Filled>& kept = kept_[std::size_t(side)];
    if (!kept)
        return std::nullopt;
    bool shown = true;
    for (std::size_t i = 0; i < kept->boxes.size(); ++i)
        shown = shown && kept->boxes[i]->text() == kept->texts[i];
    if (shown)
        return kept->designation;
    if (!Stepping() && !CanRedo(kept->boxes[0]))
        kept.reset();
    return std::nullopt;
}

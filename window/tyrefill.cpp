#include "tyrefill.h"

#include <QLineEdit>

#include <vector>

void TyreFill::Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
                    const std::array<QString, 3>& texts, const rolvant::Designation& designation,
                    const std::vector<QLineEdit*>& wheelBoxes,
                    const std::vector<QString>& wheelTexts)
{
    // The fills taken back before are no longer to be redone, nor their designations kept.
    std::erase_if(filled_, [this](const Filled& f) { return f.step >= InPlace(); });
    std::vector<QLineEdit*> all(boxes.cbegin(), boxes.cend());
    std::vector<QString> allTexts(texts.cbegin(), texts.cend());
    all.insert(all.end(), wheelBoxes.cbegin(), wheelBoxes.cend());
    allTexts.insert(allTexts.end(), wheelTexts.cbegin(), wheelTexts.cend());
    BoxFill::Fill(all, allTexts);
    filled_.push_back({InPlace() - 1,
                       side,
                       designation,
                       boxes,
                       {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}});
}

std::optional<rolvant::Designation> TyreFill::Kept(Side side)
{
    // The tyre's latest fill still in place.
    Filled* latest = nullptr;
    for (Filled& f : filled_)
        if (f.side == side && f.step < InPlace())
            latest = &f;
    if (!latest || latest->dropped)
        return std::nullopt;
    bool shown = true;
    for (std::size_t i = 0; i < latest->boxes.size(); ++i)
        shown = shown && latest->boxes[i]->text() == latest->texts[i];
    if (shown)
        return latest->designation;
    if (!Stepping())
        latest->dropped = true;
    return std::nullopt;
}

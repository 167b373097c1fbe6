#pragma once
#include <cstdint>

#include "game/social/alliances/emblems/AllianceEmblemRecord.h"
#include "game/social/alliances/pickers/AlliancePickerDialogOf.h"

namespace Kelvo {

/// The emblem picker: every emblem in a grid, the chosen one highlighted. A tap chooses an emblem, reports it and
/// closes the picker; the close button leaves the choice as it was.
class AllianceSelectEmblemDialog : public AlliancePickerDialogOf<int32_t, AllianceEmblemRecord> {
public:
    static void Describe(Engine::Type<AllianceSelectEmblemDialog>& type);
    void SelectEmblem(int32_t emblem) { Choose(emblem); }

private:
    std::string RowName(const int32_t& emblem) const override { return "Emblem" + std::to_string(emblem); }
};

}  // namespace Kelvo

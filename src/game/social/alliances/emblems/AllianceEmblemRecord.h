#pragma once
#include <cstdint>

#include "game/social/alliances/pickers/AlliancePickerRecordOf.h"

namespace Kelvo {

/// One emblem in the emblem picker, highlighted while it is the chosen one; a tap chooses it.
class AllianceEmblemRecord : public AlliancePickerRecordOf<int32_t> {
public:
    static void Describe(Engine::Type<AllianceEmblemRecord>& type);
    int32_t emblem() const { return key(); }

private:
    void ShowKey(const int32_t& emblem) override;
};

}  // namespace Kelvo

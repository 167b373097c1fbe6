#pragma once
#include <string>

#include "game/menu/rewards/PlayerLevelUpStatGUIRecord.h"

namespace Kelvo {

/// One old-to-new statistic row of the evolve and ascend celebrations, or a line of information across the row
/// (the armor a tier opens) in place of numbers. Its timeline is the level-up row's.
class HeroEvolveStatGUIRecord : public PlayerLevelUpStatGUIRecord {
public:
    static void Describe(Engine::Type<HeroEvolveStatGUIRecord>& type) {
        type.Name("Kelvo::HeroEvolveStatGUIRecord").Base<PlayerLevelUpStatGUIRecord>();
    }

    void Initialize(const std::string& statName, int oldValue, int newValue);
    void Initialize(const std::string& statName, float oldValue, float newValue);
    void Initialize(const std::string& information);
    bool withValues() const { return m_WithValues; }

private:
    void SetNameRightAnchor(float x);
};

}  // namespace Kelvo

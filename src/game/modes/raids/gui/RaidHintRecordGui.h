#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The raids screen's row that tells which player level or VIP level brings more raids a day.
class RaidHintRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RaidHintRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// A level below 1 is none to reach.
    void Initialize(int32_t playerLevelX, int32_t vipLevelY);

private:
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo

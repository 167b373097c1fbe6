#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfigOperation;
class RewardCardGui;

/// A step of the road ahead in the pack dialog: an operation to come, or a bonus, with its first reward.
class OperationGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<OperationGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(const ConfigOperation& configOperation, bool isLast);

private:
    Engine::Ref<Engine::GameObject> m_NormalBackground;
    Engine::Ref<Engine::GameObject> m_BonusRewardBackground;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<RewardCardGui> m_Card;
    Engine::Ref<Engine::GameObject> m_ArrowPart;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo

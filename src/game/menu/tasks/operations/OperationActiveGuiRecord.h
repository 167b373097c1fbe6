#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/tasks/ClaimablePulse.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Operation;
class RewardCardGui;

/// The active operation at the head of the pack dialog's road: its number and stars while it is played, the
/// claim button once every objective was claimed, its bonus after its rewards.
class OperationActiveGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<OperationActiveGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Shows the operation; `claim` runs when its claim is tapped.
    void Initialize(Engine::Ref<Operation> operation, bool isLast, bool hasOperationPackExpired,
                    std::function<void(Engine::Ref<Operation>)> claim);
    void OnButtonClicked();
    bool isClaimable() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_NormalBackground;
    Engine::Ref<Engine::GameObject> m_BonusRewardBackground;
    Engine::Ref<Engine::GameObject> m_SmallTitle;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_StarsParent;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<Engine::GameObject> m_ClaimButtonParent;
    Engine::Ref<Engine::Text> m_ClaimButtonText;
    Engine::Ref<RewardCardGui> m_Card;
    Engine::Ref<Engine::GameObject> m_ArrowPart;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Operation> m_Operation;
    std::function<void(Engine::Ref<Operation>)> m_Claim;
    bool m_HasOperationPackExpired = false;
    ClaimablePulse m_Pulse;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <utility>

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

class Wallet;
namespace Alliances {
class TitansManager;
}  // namespace Alliances

/// The alliance screen's titans button's look: while no titan is out, the intel the player holds to find one; with
/// titans out, how many.
class AllianceTitanButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceTitanButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The titans out now.
    int32_t spawnedTitans() const;

private:
    void OnEnable() override { m_Shown = {-1, -1}; }
    void Update() override;
    void Show(int32_t spawned, int32_t intel);

    Engine::Ref<Engine::GameObject> m_IntelIcon;
    Engine::Ref<Engine::GameObject> m_TitansIcon;
    Engine::Ref<Engine::Text> m_IntelText;
    Engine::Ref<Engine::Text> m_TitansText;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::pair<int32_t, int32_t> m_Shown{-1, -1};
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityLook.h"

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
class AllianceTitanButton : public AllianceActivityLook {
public:
    static void Describe(Engine::Type<AllianceTitanButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The titans out now.
    int32_t spawnedTitans() const;

private:
    int32_t intel() const;
    std::string Look() const override;
    void Show(const std::string& look) override;
    const std::type_info& badgeKind() const override;

    Engine::Ref<Engine::GameObject> m_IntelIcon;
    Engine::Ref<Engine::GameObject> m_TitansIcon;
    Engine::Ref<Engine::Text> m_IntelText;
    Engine::Ref<Engine::Text> m_TitansText;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<Wallet> m_Wallet;
};

}  // namespace Kelvo

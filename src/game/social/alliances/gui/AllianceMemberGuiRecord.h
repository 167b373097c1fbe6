#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class KelvoAlliancePlayerDetailDataRaw;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// A member in the alliance screen's list: the name (the player's own line reads "You"), the level, the rank in
/// its colour and the member's power, where the server knows it.
class AllianceMemberGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceMemberGuiRecord>& type);
    void Bind(const Alliances::KelvoAlliancePlayerDetailDataRaw& member, bool isPlayer,
              const Tarnwick::Core::LocalizationModule& localization);

private:
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Rank;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::GameObject> m_PowerIcon;
};

}  // namespace Kelvo

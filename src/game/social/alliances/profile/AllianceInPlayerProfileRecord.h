#pragma once
#include "engine/scene/Component.h"
#include "game/model/data/alliances/AlliancePlayerData.h"

namespace Engine {
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceRecordGui;

/// Another player's alliance on that player's profile: the alliance as the search lists it, and the player's rank
/// in it. A tap opens the alliance: the player's own on the alliance screen, any other in its dialog, in the place
/// of the profile.
class AllianceInPlayerProfileRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceInPlayerProfileRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// `holder` is the dialog the card stands on, which a tap on another alliance hides.
    void Initialize(Alliances::AllianceRank rank, Engine::Ref<Alliances::Alliance> alliance,
                    Engine::Ref<Tarnwick::Core::GUIDialog> holder);

private:
    void Open(Engine::Ref<Alliances::Alliance> alliance);

    Engine::Ref<AllianceRecordGui> m_Record;
    Engine::Ref<Engine::Text> m_AllianceRank;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Weak<Tarnwick::Core::GUIDialog> m_Holder;
};

}  // namespace Kelvo

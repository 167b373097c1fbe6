#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/Language.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {

class PlayerManager;

/// Keeps the language the server stores for the player and the translations in step.
class LanguageManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<LanguageManager>& type) {
        type.Name("Kelvo::LanguageManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    /// Joins the player-data hub.
    Engine::Task<> InitAsync() override;
    /// Takes the reply's "language" section; a reply without one changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<Language>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Language> m_Data = Engine::New<Language>();
};

}  // namespace Kelvo

#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/PortraitDataRaw.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class Hero;
class HeroManager;

/// The hero whose portrait the player shows; "Nolan" until the player picks another.
class PortraitsData : public Tarnwick::Core::DataAccessObject<PortraitsData, PortraitDataRaw> {
public:
    static void Describe(Engine::Type<PortraitsData>& type) { type.Name("Kelvo::PortraitsData"); }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    static constexpr const char* DEFAULT_PORTRAIT_HERO_ID = "Nolan";

    Engine::Event<> PortraitChanged;

    const std::string& selectedPortraitId() const { return raw().selected; }
    /// The hero of the portrait, or the default hero; none without a roster.
    Engine::Ref<Hero> selectedPortraitHero() const;
    /// Shows another hero's portrait at once and tells the server with the next command buffer.
    void ChangePortrait(const std::string& portrait);

protected:
    void OnLoaded() override;

private:
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo

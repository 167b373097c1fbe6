#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class EventCycleManager;
class HeroBigTextureManager;
class PrimaryEventCycle;

/// What the pictures of the faction month share: the month's new heroes drawn large over the faction's ground and
/// icon, their pictures loaded anew at each look, a look that comes sooner calling off the loads of the last.
class PrimaryCyclePictureGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PrimaryCyclePictureGui>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    static constexpr const char* kBackground = "kelvo-menu-event-token-background-big";

protected:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;

    /// The faction's ground and icon of the running month.
    void ShowFaction(const PrimaryEventCycle& cycle, const Engine::Ref<Engine::RawImage>& background,
                     std::string& loadedBackground, const Engine::Ref<Engine::Image>& icon) const;
    void ReleaseBackground(const Engine::Ref<Engine::RawImage>& background, std::string& loadedBackground) const;
    /// Calls off the loads still running and gives the token of the next ones.
    Engine::CancellationToken RestartHeroLoads();
    void StopHeroLoads();

    const Engine::Ref<EventCycleManager>& eventCycleManager() const { return m_EventCycleManager; }
    const Engine::Ref<HeroBigTextureManager>& heroBigTextureManager() const { return m_HeroBigTextureManager; }

private:
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    std::optional<Engine::CancellationSource> m_HeroTexturesCancellation;
};

}  // namespace Kelvo

#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A window's hero picture that shows heroes in turn, on real time whatever the game's speed: each fades in over
/// `kFade`, stays until `fadeOutAt` seconds after its fade-in began, fades out over `kFade` and gives way to the
/// next, the first again after the last. One that keeps a lone hero shows it and stops there.
class HeroCarousel {
public:
    static constexpr double kFade = 0.3;
    struct Timing {
        double fadeOutAt = 1.5;
        bool keepsLoneHero = false;
    };
    using Shown = std::function<void(const Engine::Ref<Hero>& hero)>;

    explicit HeroCarousel(Timing timing) : m_Timing(timing) {}
    void Use(Engine::Ref<HeroBigTextureManager> manager) { m_Picture.Use(std::move(manager)); }
    /// Starts over with `heroes` on the image, faded through the group; `shown` hears each hero as it comes. No
    /// hero: nothing runs.
    void Start(std::vector<Engine::Ref<Hero>> heroes, Engine::Ref<Engine::RawImage> image,
               Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::GameObject> loading = {}, Shown shown = {});
    /// Ends the turns and gives the picture back.
    void Stop();
    /// The fade of the frame, and the next hero once the last has gone.
    void Update();
    bool running() const { return m_Running; }
    /// The hero in the picture; none while nothing runs.
    Engine::Ref<Hero> shownHero() const;

private:
    void ShowNext();

    Timing m_Timing;
    HeroBigPicture m_Picture;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::CanvasGroup> m_Group;
    Engine::Ref<Engine::GameObject> m_Loading;
    Shown m_Shown;
    int32_t m_Index = -1;
    double m_ShownAt = 0;
    bool m_Running = false;
};

}  // namespace Kelvo

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioSource;

/// The sounds of a street figure, called by its clips' events: a footfall at each step, a grunt at a jump and
/// at a swing, a thud when it falls. The sounds come from the world at the figure's place.
class StreetZombieSounds : public Component {
public:
    static void Describe(Type<StreetZombieSounds>& type) {
        type.Name("Engine::StreetZombieSounds")
            .Base<Component>()
            .Field("footsteps", &StreetZombieSounds::m_FootstepKeys)
            .Field("volume", &StreetZombieSounds::m_Volume)
            .Method("Step", &StreetZombieSounds::Step)
            .Method("Jump", &StreetZombieSounds::Grunt)
            .Method("DealDamage", &StreetZombieSounds::Grunt)
            .Method("Fall", &StreetZombieSounds::Thud);
    }
    StreetZombieSounds();
    ~StreetZombieSounds() override;

    /// A footfall; the text names the foot ("L" or "R"), and each foot keeps its own pair of sounds.
    void Step(std::string_view foot);
    void Grunt();
    void Thud();
    /// How many sounds it has started, for tests.
    int played() const { return m_Played; }

private:
    void Play(const Ref<AudioClip>& clip, float volume);
    void LoadOnce();

    std::vector<std::string> m_FootstepKeys{"sound/footstep_1", "sound/footstep_2", "sound/footstep_3",
                                            "sound/footstep_4"};
    float m_Volume = 0.6f;
    std::vector<Ref<AudioClip>> m_Footsteps;
    Ref<AudioClip> m_Grunt, m_Thud;
    Ref<AudioSource> m_Source;
    bool m_Loaded = false;
    int m_StepsOf[2] = {0, 0};
    int m_Played = 0;
};

}  // namespace Engine

#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class DestroyableObject;

/// The sphere that makes a boss, and itself, immortal while it stands. Its owner raises it, breaks it and
/// recharges it, and counts the kills the player still needs to break it; the HUD shows that count.
class ProtectionBubble : public Engine::Component {
public:
    static void Describe(Engine::Type<ProtectionBubble>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
        m_Sounds = std::move(sounds.value);
    }

    /// Sits on the target, sized by the radius, in its whole colours.
    void Initialize(Engine::Ref<DestroyableObject> protectedTarget, float radius);
    /// Protection on; the colours come up from black after a moment.
    void Activate();
    void Deactivate();
    /// Whole again, with its recharge sound, fading in its colours over the time.
    void RefreshBubble(float fadeInDuration);
    /// Protection off; it goes dark and swells away.
    void BreakBubble(float fadeOutDuration);

    /// 0 just after the bubble broke, 1 once it is whole again; its owner keeps it.
    float rechargeProgress() const { return m_RechargeProgress; }
    void rechargeProgress(float value) { m_RechargeProgress = value; }
    int killsNeeded() const { return m_KillsNeeded; }
    void killsNeeded(int value);
    /// The bubble's visible sphere; its scale is the bubble's radius.
    const Engine::Ref<Engine::Transform>& protectiveBubbleHolder() const { return m_ProtectiveBubbleHolder; }
    const Engine::Ref<DestroyableObject>& destroyableObject() const { return m_DestroyableObject; }

    Engine::Event<int> KillsNeededUpdated;

private:
    void ProtectionOn();
    void ProtectionOff();
    void SetColours(const Engine::Color& colour, const Engine::Color& glow);
    Engine::Task<> FadeColours(Engine::Color fromColour, Engine::Color fromGlow, Engine::Color toColour,
                               Engine::Color toGlow, float delay, float duration);
    Engine::Task<> Swell(float factor, float duration);
    void RestartEffects();

    Engine::Ref<Engine::Transform> m_ProtectiveBubbleHolder;
    Engine::Ref<Engine::MeshRenderer> m_BubbleRenderer;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<DestroyableObject> m_ProtectedTarget;
    Engine::Color m_StartColor{0.25f, 0.9f, 1.f, 0.35f};
    Engine::Color m_StartGlowColor{0.25f, 1.f, 1.f, 1.f};
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_RechargeSoundEntry;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    int m_KillsNeeded = 0;
    float m_RechargeProgress = 1;
};

}  // namespace Kelvo

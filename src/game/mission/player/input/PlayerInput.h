#pragma once
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/mission/player/input/IInputIteractable.h"

namespace Kelvo {

/// The touch dispatcher of a mission: every touch of a frame goes to the registered processors in ascending tap
/// priority until one takes it. Switching it off is counted, so paired calls from several users nest.
class PlayerInput : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerInput>& type) {
        type.Name("Kelvo::PlayerInput").Base<Tarnwick::Core::GameManager>();
    }

    /// A processor's place in the list; it stays valid after removal, so a second removal can be noticed.
    class Registration : public Engine::Object {
    public:
        explicit Registration(Engine::Ref<IInputIteractable> processor) : processor(std::move(processor)) {}
        const Engine::Ref<IInputIteractable> processor;

    private:
        friend class PlayerInput;
        bool m_Listed = false;
    };

    /// Puts the processor before the first one of equal or higher priority.
    Engine::Ref<Registration> Register(Engine::Ref<IInputIteractable> processor);
    void UnRegister(const Engine::Ref<Registration>& registration);
    void Enable() { --m_DisableCounter; }
    void Disable();
    bool enabled() const { return m_DisableCounter < 1; }
    /// A simulated processor (auto-play's watcher) is registered.
    bool isBeingSimulated() const { return m_SimulatedInputCount > 0; }
    /// Once a frame: offers the frame's touches, then tells every processor that they are done.
    void Tick();
    /// Why a touch beginning now would not be offered to the processor: the dispatcher is off, the processor is
    /// off or not listed, or one before it takes every touch; empty when it would be offered.
    std::string WhyNotOffered(const IInputIteractable& processor) const;

private:
    void DoUpdate() override { Tick(); }
    void Snapshot();

    std::vector<Engine::Ref<Registration>> m_Registered;
    // Processors may register or leave while a touch is being handed out, so each walk goes over a copy.
    std::vector<Engine::Ref<Registration>> m_Walk;
    int m_DisableCounter = 0;
    int m_SimulatedInputCount = 0;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class LockedGuiManager;
class TutorialManager;

/// What keeps the shop's badges off: the tutorials still running, and the campaign mission that opens a shop tab
/// not yet won. A gate whose manager is missing stands open.
class ShopBadgeGates {
public:
    using TabLock = bool (LockedGuiManager::*)() const;

    ShopBadgeGates(Engine::Ref<TutorialManager> tutorials, Engine::Ref<LockedGuiManager> locks)
        : m_Tutorials(std::move(tutorials)), m_Locks(std::move(locks)) {}

    bool tutorialsComplete() const;
    /// Whether the tab that `locked` asks about is open.
    bool TabOpen(TabLock locked) const;
    /// Both gates: the tutorials complete and the tab open.
    bool Open(TabLock locked) const { return tutorialsComplete() && TabOpen(locked); }

    const Engine::Ref<TutorialManager>& tutorials() const { return m_Tutorials; }

private:
    Engine::Ref<TutorialManager> m_Tutorials;
    Engine::Ref<LockedGuiManager> m_Locks;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class DarkZoneManager;
class DialogCache;

/// Quick wins are still closed: the stage whose last mission opens them.
class DarkZoneQuickWinLockedDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<DarkZoneQuickWinLockedDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager) { m_DarkZoneManager = std::move(darkZoneManager); }

private:
    void Initialize() override;

    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

/// Quick wins have opened. Shown once: the first showing marks it seen, and a later one tells the server nothing.
class DarkZoneQuickWinUnlockDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<DarkZoneQuickWinUnlockDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager) { m_DarkZoneManager = std::move(darkZoneManager); }

private:
    void Initialize() override;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

/// A stage's reward waits for keys still to be won; the opener puts their number in
/// `DialogCache::darkZoneRequiredKeys`.
class DarkZoneRewardLockedDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<DarkZoneRewardLockedDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache) { m_DialogCache = std::move(dialogCache); }

private:
    void Initialize() override;

    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<DialogCache> m_DialogCache;
};

}  // namespace Kelvo

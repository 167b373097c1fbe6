#pragma once
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;

/// Announces a feature that is coming soon, with the texts of the feature's preset.
class ComingSoonDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<ComingSoonDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache) { m_DialogCache = std::move(dialogCache); }

protected:
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_LockedText;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<DialogCache> m_DialogCache;
};

}  // namespace Kelvo

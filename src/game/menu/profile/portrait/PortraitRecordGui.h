#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroPortraitView;
class HeroUnlockManager;
class PlayerManager;

/// One hero's portrait in the portrait choice: the face and the name, a mark on the portrait in use, a frame on the
/// chosen one, and a pulse on a hero whose cards would unlock it now, which a tap unlocks instead of choosing.
class PortraitRecordGui : public Engine::Component {
public:
    using SelectPortrait = std::function<void(const Engine::Ref<Hero>&)>;

    static void Describe(Engine::Type<PortraitRecordGui>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager);

    void Initialize(Engine::Ref<Hero> hero, SelectPortrait selectPortrait);
    void SetHighlight(const std::string& selectedHeroId);
    void BeforeHide();
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    void OnDestroy() override { BeforeHide(); }
    void StartPulse();
    void StopPulse();
    void OnClick();
    Engine::Task<> Unlock(Engine::Ref<Hero> hero);

    Engine::Ref<Engine::GameObject> m_EquippedPart;
    Engine::Ref<Engine::GameObject> m_HeroUnlockedPart;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_UnlockHighlight;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<HeroPortraitView> m_HeroCutout;
    Engine::Ref<Engine::Text> m_NameText;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    SelectPortrait m_SelectPortrait;
    Engine::Ref<Hero> m_Hero;
    bool m_ClickConnected = false;
    Engine::Tween m_HighlightTween;
};

}  // namespace Kelvo

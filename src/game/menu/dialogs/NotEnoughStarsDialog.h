#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class CampaignManager;
class DialogCache;

/// Says that a reward needs more stars: a mission's three stars before it can be quick-won, or a district's stars
/// before its crate opens. It offers no way out; the player closes it and goes to win them.
class NotEnoughStarsDialog : public Tarnwick::Core::GUIDialog {
public:
    enum class Type : int32_t { NotEnoughMissionStars = 0, NotEnoughDistrictStars = 1 };

    static void Describe(Engine::Type<NotEnoughStarsDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    /// The sprite of the mission form's star at a position, counted from 0, for the stars the mission has.
    static const char* MissionStarSprite(int position, int32_t stars);
    /// The district form's count: the stars so far in the palette's bright yellow, then the stars there are.
    static std::string DistrictStarsText(const std::string& colour, int32_t current, int32_t max);

    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> m_DescriptionText;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<Engine::GameObject> m_MissionStarsPart;
    Engine::Ref<Engine::GameObject> m_DistrictStarsPart;
    Engine::Ref<Engine::RawImage> m_DistrictStarIcon;
    Engine::Ref<Engine::Text> m_DistrictStarsText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo

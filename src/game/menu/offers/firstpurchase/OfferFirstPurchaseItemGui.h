#pragma once
#include <string>

#include "game/menu/offers/heropack/OfferHeroPackBoxGui.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class LoadingEnergyBallGui;

/// One slot of the first-purchase bonus's hero: a caption that says what the item is, its name and picture, and a
/// loading ball in the picture's place until it arrives.
class OfferFirstPurchaseItemGui : public OfferHeroPackBoxGui {
public:
    static void Describe(Engine::Type<OfferFirstPurchaseItemGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(const IItem& item, Engine::Color heroColor);
    /// "ID_Weapon", "ID_Armor", or "ID_Ability" for any other item.
    static std::string CaptionId(const IItem& item);

private:
    Engine::Task<> ShowWhenLoaded(Engine::Task<> load);
    void SetLoading(bool loading);

    Engine::Ref<LoadingEnergyBallGui> m_LoadingEnergyBall;
    Engine::Ref<Engine::Text> m_SlotTitle;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int m_Load = 0;
};

}  // namespace Kelvo

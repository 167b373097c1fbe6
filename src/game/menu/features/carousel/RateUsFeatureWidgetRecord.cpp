/*
 * Shows a hero's picture on the rating card and opens the rating dialog on a press. Initialize
 * starts RateUsHeroPicture's Show with the hero id and the card's image, and BeforeReturnToPool
 * calls its Clear on the same image. Both get the card's one m_LoadedTexture object, which ties
 * the two calls together.
 */
#include "game/menu/features/carousel/RateUsFeatureWidgetRecord.h"

#include "engine/ui/RawImage.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/support/rating/RateUsDialog.h"
#include "game/menu/support/rating/RateUsHeroPicture.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(RateUsFeatureWidgetRecord);

void RateUsFeatureWidgetRecord::Describe(Engine::Type<RateUsFeatureWidgetRecord>& type) {
    using R = RateUsFeatureWidgetRecord;
    type.Name("Kelvo::RateUsFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_HeroId", &R::m_HeroId)
        .Field("m_HeroTexture", &R::m_HeroTexture);
}

void RateUsFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_HeroManager = std::move(heroManager.value);
    m_GuiModule = std::move(guiModule.value);
    // Stays null without a menu, and a press then does nothing.
    if (menu.value) m_RateUsDialog = menu.value->Reference<RateUsDialog>();
}

void RateUsFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    FeatureWidgetRecord::Initialize(std::move(data));
    // Forget drops the returned task, so Initialize does not wait for the picture and cannot tell
    // when or whether it arrives.
    RateUsHeroPicture::Show(m_HeroManager, m_MenuTexturesLoader, m_HeroId, m_HeroTexture, m_LoadedTexture).Forget();
}

void RateUsFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    RateUsHeroPicture::Clear(m_MenuTexturesLoader.get(), m_HeroTexture, m_LoadedTexture);
}

void RateUsFeatureWidgetRecord::OnButtonClicked() {
    // The dialog is looked up at the press, not kept from Construct.
    const auto dialog = m_RateUsDialog ? m_RateUsDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo

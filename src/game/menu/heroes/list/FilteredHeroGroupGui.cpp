/*
 * Lays out one group of the hero list: it sizes itself for its heroes, fills the title band and
 * then builds a pooled grid of hero records. Initialize does the sizing at once but leaves the
 * grid to a coroutine that resumes on the next frame. The grid asks for records by index and gives
 * them back through callbacks bound to this object. BeforeHide clears the alive flag, which also
 * stops a build that is still waiting. The column and height formulas are static so that the hero
 * screen can work out the same sizes without a group object.
 */
#include "game/menu/heroes/list/FilteredHeroGroupGui.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(FilteredHeroGroupGui);

void FilteredHeroGroupGui::Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Optional<Engine::Ref<ScreenCache>> screenCache) {
    m_Pool = std::move(pool);
    m_Localization = std::move(localization.value);
    m_ScreenCache = std::move(screenCache.value);
}

// Whole records that fit side by side: 1080 / 235 is about 4.6, so 4 columns.
int FilteredHeroGroupGui::Columns(float screenWidth) {
    // An area narrower than one record still shows one column.
    return std::max(1, static_cast<int>(std::floor(screenWidth / RECORD_WIDTH)));
}

// Title band plus full rows, a partly filled row counting as whole. Nine heroes in 4 columns give
// ceil(2.25) = 3 rows, so 3 * 413 + 112 = 1351. The casts matter, as integer division would lose
// the last row. columns must not be 0, which Columns ensures.
float FilteredHeroGroupGui::Height(int heroes, int columns) {
    return std::ceil(static_cast<float>(heroes) / static_cast<float>(columns)) * ROW_HEIGHT + TOP_OFFSET;
}

void FilteredHeroGroupGui::Initialize(HeroFilter filter, std::vector<Engine::Ref<Hero>> heroes,
                                      HeroSelectRecord::OpenScreen openScreen, float screenWidth,
                                      Engine::Ref<Engine::ScrollRect> scrollView) {
    m_Heroes = std::move(heroes);
    m_OpenScreen = std::move(openScreen);
    const int columns = Columns(screenWidth);
    if (m_RectTransform)
        m_RectTransform->SetSizeDelta(
            {m_RectTransform->sizeDelta().x, Height(static_cast<int>(m_Heroes.size()), columns)});
    if (m_TopRectTransform) {
        // Half a column minus half a record, the gap beside a record centred in its column. At
        // width 1080 with 4 columns it is 135 - 117.5 = 17.5, applied to both sides of the band.
        const float inset = screenWidth / static_cast<float>(columns) * 0.5f - RECORD_WIDTH * 0.5f;
        m_TopRectTransform->SetOffsetMin({inset, m_TopRectTransform->offsetMin().y});
        m_TopRectTransform->SetOffsetMax({-inset, m_TopRectTransform->offsetMax().y});
    }
    InitializeTitle(filter);
    if (m_Grid) {
        // A pooled group may still hold a grid from its last use, so that is emptied before the
        // new column count is set.
        m_Grid->MakeEmpty();
        m_Grid->SetScrollView(std::move(scrollView));
        m_Grid->SetMaxGroupedItems(columns);
    }
    // Must be set before the coroutine starts, since the coroutine gives up when it finds the flag
    // false.
    m_IsAlive = true;
    BuildGridAfterAFrame().Forget();
}

// The first hero stands for the whole group, as its members share the filtered trait. With no
// filter or no first hero the band is left as it was.
void FilteredHeroGroupGui::InitializeTitle(HeroFilter filter) {
    if (filter == HeroFilter::None || m_Heroes.empty() || !m_Heroes.front()) return;
    const Hero& first = *m_Heroes.front();
    if (filter == HeroFilter::Tier) {
        if (m_IconPart) m_IconPart->SetActive(false);
        if (m_Title) m_Title->SetText("");
        if (m_StarsPart) m_StarsPart->SetActive(true);
        // Stars below the tier are lit and the rest gray: tier 3 lights indices 0, 1 and 2.
        for (size_t i = 0; i < m_Stars.size(); ++i)
            if (m_Stars[i])
                m_Stars[i]->SetSprite(static_cast<int32_t>(i) < first.tier() ? HeroStarRecord::kStar
                                                                             : HeroStarRecord::kStarGray);
        return;
    }
    if (m_IconPart) m_IconPart->SetActive(true);
    if (m_StarsPart) m_StarsPart->SetActive(false);
    std::string icon, name;
    if (filter == HeroFilter::Faction) {
        const auto preset = FactionGui::GetDefinition(first.faction());
        icon = preset->iconSpriteName, name = preset->localizationId;
    } else if (filter == HeroFilter::Element) {
        const auto preset = ElementTypeGui::GetDefinition(first.damageType());
        icon = preset->iconSpriteName, name = preset->localizationId;
    } else {
        const auto preset = WeaponTypeGui::GetDefinition(first.classType());
        icon = preset->iconSpriteName, name = preset->localizationId;
    }
    if (m_IconImage) {
        m_IconImage->SetSprite(icon);
        // Comes after SetSprite because the native size is taken from the sprite.
        m_IconImage->SetNativeSize();
    }
    if (m_Title) m_Title->SetText(m_Localization ? m_Localization->Localize(name) : name);
}

Engine::Task<> FilteredHeroGroupGui::BuildGridAfterAFrame() {
    co_await Engine::Wait::NextFrame();
    // Both are checked after the wait, as the group may have been hidden during that frame.
    if (!m_IsAlive || !m_Grid) co_return;
    m_Grid->Initialize(
        static_cast<int>(m_Heroes.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// Returns an empty reference for an index out of range, a missing pool or a failed rent. The
// highlight is looked up here, when the record is handed to the grid.
Engine::Ref<Engine::GameObject> FilteredHeroGroupGui::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Heroes.size()) || !m_Pool) return {};
    auto record = m_Pool->Rent<HeroSelectRecord>(&m_Grid->transform());
    if (!record) return {};
    const auto& hero = m_Heroes[static_cast<size_t>(index)];
    const bool highlighted = hero && m_ScreenCache && m_ScreenCache->IsHeroForHighlight(hero->heroId());
    record->Initialize(hero, m_OpenScreen, false, highlighted);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void FilteredHeroGroupGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<HeroSelectRecord>(item);
}

// Refreshes just the records the grid has active now; others are filled by GetItem when they are
// needed. Passing false for the highlight means a refreshed record is drawn without it.
void FilteredHeroGroupGui::UpdateShownHeroes() {
    if (!m_Grid) return;
    for (const auto& [index, record] : m_Grid->GetActiveRecords<HeroSelectRecord>())
        record->Initialize(record->hero(), m_OpenScreen, false, false);
}

void FilteredHeroGroupGui::BeforeHide() {
    // Cleared first so that a grid build still waiting for its frame ends without filling the
    // hidden group.
    m_IsAlive = false;
    if (m_Grid) m_Grid->MakeEmpty();
}

}  // namespace Kelvo

/*
 * Draws one record of the VIP list by comparing the record's level with the player's. Initialize
 * sizes the record and picks its colours, then ShowRightPart sets the label on the right and
 * InitializeBonuses matches the rented lines to the bonuses. The lines belong to the pool and stay
 * in m_Lines between calls, so a record that is filled again reuses them.
 */
#include "game/menu/shop/vip/VipBonusGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shop/vip/VipBonusGuiLine.h"
#include "game/menu/shop/vip/VipLevelBonusesData.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Kelvo {

KELVO_REGISTER(VipBonusGuiRecord);

namespace {
// Applied to the lines of records more than one level above the player's.
constexpr float kFarAlpha = 0.5f;
}  // namespace

void VipBonusGuiRecord::Describe(Engine::Type<VipBonusGuiRecord>& type) {
    using R = VipBonusGuiRecord;
    type.Name("Kelvo::VipBonusGuiRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &R::m_RectTransform)
        .Field("m_BorderImage", &R::m_BorderImage)
        .Field("m_BackgroundImage", &R::m_BackgroundImage)
        .Field("m_LevelText", &R::m_LevelText)
        .Field("m_LinesParent", &R::m_LinesParent)
        .Field("m_RightPart", &R::m_RightPart)
        .Field("m_RightGlow", &R::m_RightGlow)
        .Field("m_RightText", &R::m_RightText);
}

void VipBonusGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Pool = std::move(pool.value);
    m_Localization = std::move(localization.value);
}

void VipBonusGuiRecord::Initialize(const VipLevelBonusesData& data, float width, int vipLevel) {
    if (m_RectTransform) m_RectTransform->SetSizeDelta({width, data.height()});
    // Sorts the record into one of three states. For a player at level 3, a record of level 3 is
    // current, level 4 is next and level 5 is far.
    const bool future = vipLevel < data.level();
    const bool next = future && data.level() == vipLevel + 1;
    const bool far = future && !next;
    if (m_BorderImage) m_BorderImage->SetColor(future ? KelvoColors::whiteHalf() : Engine::Color{1, 1, 1, 1});
    if (m_BackgroundImage) m_BackgroundImage->SetActive(!future);
    if (m_LevelText) {
        // Without localisation a built-in format is used, so level 4 still reads "VIP 4".
        const std::string format = m_Localization ? m_Localization->Localize("ID_VipLevelX") : "VIP {0}";
        m_LevelText->SetText(Tarnwick::Core::CompositeFormat::Format(format, {data.level()}));
        m_LevelText->SetColor(!future ? KelvoColors::yellowVipLevel()
                              : next  ? Engine::Color{1, 1, 1, 1}
                                      : KelvoColors::white134());
    }
    ShowRightPart(future, next);
    InitializeBonuses(&data.bonuses(), !future, far ? kFarAlpha : 1.f);
}

// Far records have no right part, so the method stops once it is hidden; the tint and text below
// only have to tell next from current.
void VipBonusGuiRecord::ShowRightPart(bool future, bool next) {
    const bool shown = !future || next;
    if (m_RightPart) m_RightPart->SetActive(shown);
    if (!shown) return;
    const Engine::Color tint = next ? KelvoColors::azure() : KelvoColors::yellowVipLevel();
    // Takes the hue from the tint but keeps the glow's present alpha, so the strength set on the
    // image survives.
    if (m_RightGlow) m_RightGlow->SetColor(tint.WithAlpha(m_RightGlow->color().a));
    if (!m_RightText) return;
    const std::string id = next ? "ID_VipNextLevel" : "ID_VipCurrentLevel";
    m_RightText->SetText(m_Localization ? m_Localization->Localize(id) : id);
    m_RightText->SetColor(next ? Engine::Color{1, 1, 1, 1} : KelvoColors::yellowVipLevel());
}

void VipBonusGuiRecord::InitializeBonuses(const std::vector<Engine::Ref<VipGuiBonus>>* bonuses, bool isCurrent,
                                          float alpha) {
    const size_t wanted = bonuses ? bonuses->size() : 0;
    // Stops early when there is no pool or parent, or when a rent fails. The record then shows
    // fewer lines, which the loop at the end allows for by running over m_Lines and not over the
    // bonuses.
    while (m_Lines.size() < wanted && m_Pool && m_LinesParent) {
        auto line = m_Pool->Rent<VipBonusGuiLine>(&m_LinesParent->transform());
        if (!line) break;
        m_Lines.push_back(line);
    }
    // After this m_Lines is never longer than the bonuses, which keeps the indexing below in
    // range. For a null list wanted is 0, so every line has gone by the time the method returns.
    while (m_Lines.size() > wanted) {
        if (m_Pool) m_Pool->ReturnItem(m_Lines.back());
        m_Lines.pop_back();
    }
    if (!bonuses) return;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        m_Lines[i]->Initialize(*(*bonuses)[i], isCurrent, alpha);
        // The first line sits at 0, the second at -60, the third at -120, matching the line height
        // that the data's height() counts with.
        m_Lines[i]->SetPosition(-VipLevelBonusesData::BONUS_TEXT_LINE_HEIGHT * static_cast<float>(i));
    }
}

}  // namespace Kelvo

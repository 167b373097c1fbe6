/*
 * Writes one member's name, points, VIP level, hero portrait and player level to the card's
 * widgets. Initialize keeps nothing of the member, so it has to be called again to show changed
 * values.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopMemberRecord.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightTopMemberRecord);

using Tarnwick::Core::NumberFormatting;

void AlliancePowerFightTopMemberRecord::Describe(Engine::Type<AlliancePowerFightTopMemberRecord>& type) {
    using R = AlliancePowerFightTopMemberRecord;
    type.Name("Kelvo::AlliancePowerFightTopMemberRecord")
        .Base<Engine::Component>()
        .Field("m_Name", &R::m_Name)
        .Field("m_PointsIcon", &R::m_PointsIcon)
        .Field("m_Points", &R::m_Points)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevel", &R::m_VipLevel)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevel", &R::m_PlayerLevel);
}

void AlliancePowerFightTopMemberRecord::Initialize(const Alliances::IAlliancePlayer& member) {
    // All seven widgets are required together: if one is missing, the card is left untouched
    // rather than half filled.
    if (!m_Name || !m_PointsIcon || !m_Points || !m_VipBackground || !m_VipLevel || !m_HeroImage || !m_PlayerLevel)
        return;
    m_Name->SetText(member.name());
    // The formatted points go to the helper along with the icon and the text, so there is no
    // separate SetText for them.
    Tarnwick::Core::GuiTools::CenterAmountAndIcon(*m_PointsIcon, *m_Points,
                                                  NumberFormatting::Format(member.rawPowerFightPoints()));
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), member.vipLevel());
    // A member without an icon hero leaves the portrait's sprite as it was.
    if (const auto hero = member.heroIcon()) {
        m_HeroImage->SetSprite(hero->cardSpriteName());
        // The size is reset after the sprite is set, because it follows the sprite in place; in
        // the other order it would be that of the previous portrait.
        m_HeroImage->SetNativeSize();
    }
    m_PlayerLevel->SetText(NumberFormatting::Format(member.playerLevel()));
}

}  // namespace Kelvo

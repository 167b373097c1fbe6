/*
 * Turns one submission entry into the look of one day's record. The entry's state picks the mark
 * and whether points are shown, while its age in days picks the label and, together with the
 * state, how faint the record is. Marks, points and alpha are set on each call, so a record can be
 * filled again with another entry.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightSubmissionRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightSubmission.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightSubmissionRecord);

using State = Alliances::AlliancePowerFightSubmission::State;
using Tarnwick::Core::NumberFormatting;

void AlliancePowerFightSubmissionRecord::Describe(Engine::Type<AlliancePowerFightSubmissionRecord>& type) {
    using R = AlliancePowerFightSubmissionRecord;
    type.Name("Kelvo::AlliancePowerFightSubmissionRecord")
        .Base<Engine::Component>()
        .Field("m_CheckMark", &R::m_CheckMark)
        .Field("m_FailedMark", &R::m_FailedMark)
        .Field("m_Background", &R::m_Background)
        .Field("m_PointsIcon", &R::m_PointsIcon)
        .Field("m_PointsText", &R::m_PointsText)
        .Field("m_BottomStrip", &R::m_BottomStrip)
        .Field("m_DayText", &R::m_DayText);
}

void AlliancePowerFightSubmissionRecord::Initialize(const Alliances::AlliancePowerFightSubmission& entry) {
    const State state = entry.currentState();
    m_CheckMark->SetActive(state == State::Submitted);
    m_FailedMark->SetActive(state == State::Failed);
    // A day in neither of these states shows "?" and no mark. Points are raised to at least 0
    // before formatting, so -5 is drawn as 0.
    const bool known = state == State::Failed || state == State::Submitted;
    m_PointsText->SetText(known ? NumberFormatting::Format(std::max(entry.points(), 0)) : "?");
    // Without localization the label keeps the text it had; the rest is still drawn.
    if (m_Localization)
        m_DayText->SetText(entry.daysAgo() == 0
                               ? m_Localization->Localize("ID_PowerFightToday")
                               : m_Localization->LocalizeFormat("ID_PowerFightDayX",
                                                                {NumberFormatting::Format(entry.powerFightDay())}));
    // Today is tested first, so it stays at 1.0 even once submitted. Another day gets 0.2 if it
    // was submitted or failed and 0.5 if its outcome is still open.
    const float alpha = entry.daysAgo() == 0 ? 1.0f : known ? 0.2f : 0.5f;
    m_Background->SetAlpha(alpha);
    m_PointsIcon->SetAlpha(alpha);
    m_PointsText->SetAlpha(alpha);
    m_BottomStrip->SetAlpha(alpha);
    m_DayText->SetAlpha(alpha);
}

}  // namespace Kelvo

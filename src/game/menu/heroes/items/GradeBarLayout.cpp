/*
 * Spreads the segments of a grade bar and the separators between them over a given width. Lay
 * first copies the missing pieces from the first segment and separator, then sizes, places and
 * shows the ones in use and hides the rest, so one bar can be laid out again for another count.
 * Colour works on segments that already exist and therefore comes after Lay.
 */
#include "game/menu/heroes/items/GradeBarLayout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

namespace {
// Names count from 1 with two digits: index 1 gives the suffix 02.
std::string Numbered(const std::string& name, size_t index) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, " %02zu", index + 1);
    return name + suffix;
}

template <class T>
Engine::Ref<T> CopyOf(const Engine::Ref<T>& first, size_t index) {
    auto* parent = first->transform().parent();
    auto copy = Engine::Instantiate(first->gameObject(), parent);
    if (!copy) return {};
    // Only scale and name are set here; Lay gives the copy its place.
    copy->transform().SetLocalScale({1, 1, 1});
    copy->SetName(Numbered(first->gameObject().name(), index));
    return copy->template GetComponent<T>();
}
}  // namespace

// The separators are taken off before dividing: a width of 96 with 5 segments leaves 96 - 16 = 80,
// so 16 each. A count of 0 or less gives the whole width and avoids dividing by zero.
float GradeBarLayout::SegmentWidth(float maxWidth, int32_t count) {
    if (count <= 0) return maxWidth;
    return (maxWidth - kSeparatorWidth * static_cast<float>(std::max(count - 1, 0))) / static_cast<float>(count);
}

// Gives the segment's centre, measured from the middle of the bar. With width 96 and segments of
// 16, index 0 lies at 8 - 48 = -40 and index 4 at 16 + 72 - 48 = 40.
float GradeBarLayout::SegmentX(float maxWidth, float width, int32_t index) {
    const auto i = static_cast<float>(index);
    return kSeparatorWidth * i + width * (i + 0.5f) - maxWidth / 2;
}

// Gives the middle of the gap after segment index: in the same bar, index 0 lies at 2 + 16 - 48 =
// -30, half a separator past the segment's edge at -32.
float GradeBarLayout::SeparatorX(float maxWidth, float width, int32_t index) {
    const auto i = static_cast<float>(index);
    return kSeparatorWidth * (i + 0.5f) + width * (i + 1) - maxWidth / 2;
}

void GradeBarLayout::InstantiateGrades(std::vector<Engine::Ref<Engine::Image>>& segments,
                                       std::vector<Engine::Ref<Engine::RectTransform>>& separators, int32_t count) {
    if (segments.empty() || !segments[0]) return;
    for (int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        if (index >= segments.size())
            if (auto copy = CopyOf(segments[0], index)) segments.push_back(copy);
        // Segment i needs i separators before it, so the last of 5 segments brings them to 4. A
        // layout without a first separator gets none.
        if (separators.size() < index && !separators.empty() && separators[0])
            if (auto copy = CopyOf(separators[0], separators.size())) separators.push_back(copy);
    }
}

float GradeBarLayout::Lay(std::vector<Engine::Ref<Engine::Image>>& segments,
                          std::vector<Engine::Ref<Engine::RectTransform>>& separators, float maxWidth, int32_t count) {
    InstantiateGrades(segments, separators, count);
    const float width = SegmentWidth(maxWidth, count);
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!segments[i]) continue;
        const bool used = static_cast<int32_t>(i) < count;
        segments[i]->gameObject().SetActive(used);
        if (!used) continue;
        auto& rect = segments[i]->rectTransform();
        rect.SetSizeDelta({width, rect.sizeDelta().y});
        rect.SetAnchoredPosition({SegmentX(maxWidth, width, static_cast<int32_t>(i)), rect.anchoredPosition().y});
    }
    for (size_t i = 0; i < separators.size(); ++i) {
        if (!separators[i]) continue;
        // There is one separator fewer than segments: with a count of 5, indices 0 to 3 are shown.
        const bool used = static_cast<int32_t>(i) + 1 < count;
        separators[i]->gameObject().SetActive(used);
        if (used)
            separators[i]->SetAnchoredPosition(
                {SeparatorX(maxWidth, width, static_cast<int32_t>(i)), separators[i]->anchoredPosition().y});
    }
    return width;
}

void GradeBarLayout::Colour(const std::vector<Engine::Ref<Engine::Image>>& segments, int32_t count, int32_t gradeNumber,
                            Engine::Color color, float reached, float ahead) {
    // Bounded by the list as well as by count, since a failed copy leaves fewer segments than
    // asked for.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(segments.size()); ++i) {
        if (!segments[static_cast<size_t>(i)]) continue;
        Engine::Color tinted = color;
        // With a gradeNumber of 2, segments 0 and 1 take the reached alpha and the later ones the
        // ahead alpha.
        tinted.a = i < gradeNumber ? reached : ahead;
        segments[static_cast<size_t>(i)]->SetColor(tinted);
    }
}

}  // namespace Kelvo

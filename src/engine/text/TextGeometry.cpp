/*
 * Answers questions about a finished layout by searching its links, lines and character places,
 * changing nothing. CaretAt turns an index into a position and CaretIndexAt turns a point back
 * into an index, in canvas units with y up.
 */
#include "engine/text/TextGeometry.h"

#include <cmath>

namespace Engine {

std::string TextGeometry::LinkAt(Vector2 point) const {
    for (const auto& link : links)
        if (link.rect.Contains(point)) return link.id;
    return {};
}

Vector2 TextGeometry::CaretAt(int index) const {
    int count = static_cast<int>(characters.size());
    if (index >= 0 && index < count && characters[static_cast<size_t>(index)].line >= 0) {
        const auto& place = characters[static_cast<size_t>(index)];
        return {place.left, lines[static_cast<size_t>(place.line)].baseline};
    }
    // Reached for the text's end and for a character that is not shown: the caret takes the right
    // edge of the nearest shown character before it. If characters 3 and 4 of 5 were cut, index 4
    // stands after character 2.
    for (int i = std::min(index, count) - 1; i >= 0; --i) {
        const auto& place = characters[static_cast<size_t>(i)];
        if (place.line >= 0) return {place.right, lines[static_cast<size_t>(place.line)].baseline};
    }
    if (lines.empty()) return {0, 0};
    return {lines.front().left, lines.front().baseline};
}

int TextGeometry::CaretIndexAt(Vector2 point) const {
    // The line whose band holds the point, or the nearest band.
    int line = -1;
    float nearest = INFINITY;
    for (size_t i = 0; i < lines.size(); ++i) {
        float top = lines[i].baseline + lines[i].ascent, bottom = lines[i].baseline - lines[i].descent;
        float distance = point.y > top ? point.y - top : point.y < bottom ? bottom - point.y : 0;
        if (distance < nearest) nearest = distance, line = static_cast<int>(i);
    }
    if (line < 0) return 0;
    int best = lines[static_cast<size_t>(line)].firstCharacter;
    nearest = INFINITY;
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto& place = characters[i];
        if (place.line != line) continue;
        // A character from x 10 to 20 offers its own index at 10 and the next at 20, so a tap at
        // 14 lands before it and one at 16 after it.
        for (auto [x, index] :
             {std::pair{place.left, static_cast<int>(i)}, std::pair{place.right, static_cast<int>(i) + 1}})
            if (std::abs(point.x - x) < nearest) nearest = std::abs(point.x - x), best = index;
    }
    return best;
}

}  // namespace Engine

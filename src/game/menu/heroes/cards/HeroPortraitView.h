#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A player's chosen hero in a small frame (beside a chat line, in the portrait choice): the hero's card picture at
/// its native size, placed at the hero's face offset, and cut to the frame by the mask on the view's object. Where
/// the offset is measured from is the face image's anchor and pivot in the layout.
class HeroPortraitView : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroPortraitView>& type);

    /// No hero leaves the picture as it was.
    void Show(const Hero* hero);
    void SetAlpha(float alpha);

private:
    Engine::Ref<Engine::Image> m_Face;
};

}  // namespace Kelvo

#pragma once

// The widgets a window's header holds references to, by name only: the header needs no more, and its includers
// pay for no widget's definition.
namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Engine

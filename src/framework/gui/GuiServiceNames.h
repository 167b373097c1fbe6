#pragma once

// The interface services a window's header holds references to, by name only.
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

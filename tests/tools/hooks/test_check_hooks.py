import importlib.util
import pathlib
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
spec = importlib.util.spec_from_file_location("check_hooks", ROOT / "tools" / "check-hooks.py")
check_hooks = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_hooks)

HEADERS = {
    "engine/Component.h": "class Component { public: virtual void Update(); virtual void LateUpdate(); };",
    "gui/Window.h": "class Window : public Component, public virtual IWindow { void Open(); };",
    "gui/Ticking.h": "class Ticking : public Window { protected: void Update() override; };",
    "gui/Tabs.h": "template <class W> class TabsOf : public W {};\nclass Tabs : public TabsOf<Window> {};",
}


class CheckHooksTest(unittest.TestCase):
    CASES = [
        # (an override's body, the fault expected or None)
        ("Window::Update();", "Window has no Update of its own"),
        ("Tabs::Update();", "Tabs has no Update of its own"),
        ("Engine::Component::LateUpdate();", "Component has no LateUpdate of its own"),
        ("Ticking::Update();", None),
        ("Ticking::LateUpdate();", "Ticking has no LateUpdate of its own"),
        ("m_Timer.Update();", None),
        ("Unknown::Update();", None),
    ]

    def test_cases(self):
        for body, expected in self.CASES:
            with self.subTest(body=body), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                for name, text in HEADERS.items():
                    (root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / "src" / name).write_text(text)
                (root / "src" / "gui" / "Screen.cpp").write_text(f"void Screen::Update() {{\n    {body}\n}}\n")
                faults = check_hooks.find_faults(root)
                self.assertEqual(faults, [f"src/gui/Screen.cpp:2: {expected}"] if expected else [])


if __name__ == "__main__":
    unittest.main()

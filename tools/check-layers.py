#!/usr/bin/env python3
"""Fails when an include points up a layer, or when framework or game code includes a third-party header.

Includes point one way: engine <- framework <- game <- apps. The local stand-ins may use the game's model
but never its live client state; framework and game reach third-party libraries only through the engine.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

ALLOWED = {
    "engine": ("engine/",),
    "framework": ("engine/", "framework/"),
    "game": ("engine/", "framework/", "game/"),
    "local": ("engine/", "framework/", "game/model/", "local/"),
    "apps": ("engine/", "framework/", "game/", "local/", "apps/"),
}
NO_THIRD_PARTY = {"framework", "game"}

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes climits
clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint
cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string string_view
syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
variant vector version
""".split())


def layer_of(root, path):
    parts = path.relative_to(root).parts
    tree, layer = parts[0], parts[1] if len(parts) > 1 else ""
    return layer if tree in ("src", "tests") and layer in ALLOWED else None


def problems(root, path):
    layer = layer_of(root, path)
    if layer is None:
        return
    text = path.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        quote, target = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        where = f"{path.relative_to(root)}:{line}"
        own = any(target.startswith(layer_dir) for layer_dir in ALLOWED["apps"])
        if own and not target.startswith(ALLOWED[layer]):
            yield f"{where}: {layer} may not include {target}"
        elif not own and layer in NO_THIRD_PARTY and target not in STANDARD and not is_test_header(root, path, target):
            yield f"{where}: {layer} reaches {target} directly; go through an engine header"


def is_test_header(root, path, target):
    # Tests use GoogleTest and their own fixtures, named beside them or by a relative path.
    in_tests = path.relative_to(root).parts[0] == "tests"
    return in_tests and (target.startswith(("gtest/", "gmock/", "../", "./")) or "/" not in target)


def check(root):
    """Every layering problem under root, as 'file:line: reason'."""
    found = [p for tree in ("src", "tests") for p in sorted((root / tree).rglob("*")) if p.suffix in (".h", ".cpp")]
    return [problem for path in found for problem in problems(root, path)]


def main():
    errors = check(pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT)
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())

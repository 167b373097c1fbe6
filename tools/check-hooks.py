#!/usr/bin/env python3
"""Fails when an override of a frame hook calls a base class that has no hook of its own.

The engine's own `Component::Update`, `FixedUpdate` and `LateUpdate` take the component's class off that update list
when they run, since a class that does not override a hook should cost nothing. An override that calls such a base
(`GUIDialog::Update();`, say, where no class between it and `Component` defines one) therefore runs once and never
again, for every object of its class.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HOOKS = ("Update", "FixedUpdate", "LateUpdate")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^;{]*))?\{")
DECLARED = re.compile(r"\bvoid\s+(Update|FixedUpdate|LateUpdate)\s*\(\s*\)")
CALL = re.compile(r"\b(\w+)(?:<[^;()]*>)?::(Update|FixedUpdate|LateUpdate)\s*\(\s*\)\s*;")


def body_end(text, start):
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index
    return len(text)


def base_names(bases):
    names = []
    for base in re.sub(r"<[^<>]*>", "", bases or "").split(","):
        words = re.findall(r"[\w:]+", base)
        if words:
            names.append(words[-1].split("::")[-1])
    return names


def read_classes(headers):
    """Each class's bases and the hooks its own body declares."""
    classes = {}
    for header in headers:
        text = header.read_text(errors="replace")
        for match in CLASS.finditer(text):
            end = body_end(text, match.end() - 1)
            hooks = set(DECLARED.findall(text[match.end():end]))
            known = classes.setdefault(match.group(1), (set(), set()))
            known[0].update(base_names(match.group(2)))
            known[1].update(hooks)
    return classes


def has_hook(classes, name, hook, seen=None):
    if name == "Component" or name not in classes:
        return False
    seen = seen or set()
    if name in seen:
        return False
    seen.add(name)
    bases, hooks = classes[name]
    return hook in hooks or any(has_hook(classes, base, hook, seen) for base in bases)


def find_faults(root):
    sources = sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp"))
    classes = read_classes([p for p in sources if p.suffix == ".h"])
    faults = []
    for source in sources:
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            for base, hook in CALL.findall(line):
                if base == "Component" or (base in classes and not has_hook(classes, base, hook)):
                    faults.append(f"{source.relative_to(root)}:{number}: {base} has no {hook} of its own")
    return faults


def main():
    faults = find_faults(ROOT)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

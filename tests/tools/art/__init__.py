"""Tests of the art recipes; they import the recipe modules from tools/art."""
import os
import sys

ART_TOOLS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "art"))
if ART_TOOLS not in sys.path:
    sys.path.insert(0, ART_TOOLS)

#!/usr/bin/env python3
"""The layer check on small trees of its own: it passes a clean tree and fails on an include into a
higher layer, on a file that no layer holds and on a malformed layers file."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

LAYERS = """\
# lowest first
engine/core
engine/render
game/core
game/ui
    game/shelter/Slot.h
game/shelter
navigation: game/ui/Controller*.cpp
    game/ui/TopMenu.cpp
app
"""

# A tree in which every include goes down or stays in its layer.
CLEAN = {
    "engine/core/log.h": "#pragma once\n",
    "engine/render/renderer.h": '#include "engine/core/log.h"\n',
    "game/core/Manager.h": '#include "engine/render/renderer.h"\n',
    "game/shelter/Cage.h": '#include "game/core/Manager.h"\n#include <vector>\n#include "Local.h"\n',
    "game/ui/Controller.h": '#include "game/core/Manager.h"\n',
    # A header a pattern puts below its folder's layer may be included from there.
    "game/shelter/Slot.h": '#include "game/core/Manager.h"\n',
    "game/ui/Bar.h": '#include "game/shelter/Slot.h"\n',
    "game/ui/Controller.cpp": '#include "game/ui/Controller.h"\n#include "game/shelter/Cage.h"\n',
    "game/ui/TopMenu.cpp": '#include "game/shelter/Cage.h"\n',
    "app/main.cpp": '#include "game/ui/Controller.h"\n',
    "app/notes.txt": '#include "app/ignored.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def run_check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "layers.txt"), "w", encoding="utf-8") as f:
                f.write(layers)
            done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_a_clean_tree_passes(self):
        code, out = self.run_check(CLEAN)
        self.assertEqual(code, 0, out)

    def test_an_include_into_a_higher_layer_fails_naming_the_file_line_and_layers(self):
        cases = [
            # (file, planted text, expected message)
            ("engine/core/log.h", '#pragma once\n#include "engine/render/renderer.h"\n',
             "engine/core/log.h:2: engine/core includes engine/render/renderer.h of engine/render"),
            ("engine/render/renderer.h", '#include "game/core/Manager.h"\n',
             "engine/render/renderer.h:1: engine/render includes game/core/Manager.h of game/core"),
            ("game/core/Manager.h", '  #  include "game/shelter/Cage.h"\n',
             "game/core/Manager.h:1: game/core includes game/shelter/Cage.h of game/shelter"),
            # A header of a folder stays in the folder's layer while a pattern lifts its .cpp files.
            ("game/shelter/Cage.h", '#include "game/ui/TopMenu.cpp"\n',
             "game/shelter/Cage.h:1: game/shelter includes game/ui/TopMenu.cpp of navigation"),
            ("game/ui/Controller.h", '#include "game/shelter/Cage.h"\n',
             "game/ui/Controller.h:1: game/ui includes game/shelter/Cage.h of game/shelter"),
            # A header a pattern puts lower may not reach back into its own folder's layer.
            ("game/shelter/Slot.h", '#include "game/shelter/Cage.h"\n',
             "game/shelter/Slot.h:1: game/ui includes game/shelter/Cage.h of game/shelter"),
            ("game/core/Manager.h", '#include "app/main.h"\n',
             "game/core/Manager.h:1: game/core includes app/main.h of app"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, text=text):
                code, out = self.run_check({**CLEAN, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_file_in_a_folder_of_no_layer_fails(self):
        code, out = self.run_check({**CLEAN, "game/rescue/Map.h": "#pragma once\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("game/rescue/Map.h: is in no layer", out)

    def test_a_malformed_layers_file_stops_the_check(self):
        for layers in ["    game/core\n", "game/core\ngame/core\n", "navigation:\n"]:
            with self.subTest(layers=layers):
                code, out = self.run_check(CLEAN, layers=layers)
                self.assertEqual(code, 2, out)


if __name__ == "__main__":
    unittest.main()

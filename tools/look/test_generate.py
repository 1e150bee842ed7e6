#!/usr/bin/env python3
"""The generator on small content folders: names become files, unknown names stop it, and
--check finds every kind of drift."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATE = os.path.join(HERE, "generate.py")


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(value, fh)


class Generator(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.content = self.dir.name
        self.scene({"sprite": "icon_heart_full", "TabActiveSprite": "btn_green", "MonsterAvatarList": ["avatar_ghost", ""]})
        write(os.path.join(self.content, "materials.json"),
              {"materials": [{"name": "plain"}, {"name": "tnt", "texture": "tnt", "mapping": "Faces"}]})
        write(os.path.join(self.content, "audio", "manifest.json"), {"clips": [{"name": "sfx_click", "length": 9}]})

    def tearDown(self):
        self.dir.cleanup()

    def materials(self, entries):
        write(os.path.join(self.content, "materials.json"), {"materials": entries})

    def scene(self, component):
        write(os.path.join(self.content, "scenes", "S.json"), {"objects": [{"name": "A", "components": [component]}]})

    def run_tool(self, *args):
        return subprocess.run([sys.executable, GENERATE, "--content", self.content, *args], capture_output=True, text=True)

    def files(self):
        found = set()
        for base, _, names in os.walk(self.content):
            for n in names:
                found.add(os.path.relpath(os.path.join(base, n), self.content))
        return found

    def test_names_become_files_and_the_manifest_gets_their_lengths(self):
        self.assertEqual(self.run_tool().returncode, 0)
        for f in ("sprites/icon_heart_full.png", "sprites/btn_green.png", "sprites/avatar_ghost.png",
                  "textures/tnt.png", "audio/sfx_click.wav"):
            self.assertIn(f, self.files())
        with open(os.path.join(self.content, "audio", "manifest.json"), encoding="utf-8") as fh:
            clip = json.load(fh)["clips"][0]
        self.assertEqual(clip["file"], "sfx_click.wav")
        self.assertEqual(clip["length"], 0.15)
        self.assertEqual(self.run_tool("--check").returncode, 0)

    def test_a_second_run_gives_the_same_bytes(self):
        self.run_tool()
        first = {f: open(os.path.join(self.content, f), "rb").read() for f in self.files()}
        self.run_tool()
        second = {f: open(os.path.join(self.content, f), "rb").read() for f in self.files()}
        self.assertEqual(first, second)

    def test_a_name_without_a_recipe_stops_the_run_and_says_where_to_add_it(self):
        cases = [
            ("sprite", lambda: self.scene({"sprite": "mystery_thing"}), "sprites.py"),
            ("texture", lambda: self.materials([{"name": "odd", "texture": "mystery_thing"}]), "textures.py"),
            ("clip", lambda: write(os.path.join(self.content, "audio", "manifest.json"),
                                   {"clips": [{"name": "mystery_thing", "length": 1}]}), "audio.py"),
        ]
        for kind, name_it, table in cases:
            with self.subTest(kind):
                self.tearDown()
                self.setUp()
                name_it()
                result = self.run_tool()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn('%s "mystery_thing"' % kind, result.stderr)
                self.assertIn(table, result.stderr)

    def test_the_figures_materials_follow_the_authored_ones_which_stay_as_they_are(self):
        self.materials([{"name": "plain"}, {"name": "pupil_creeper", "colour": [0, 1, 0, 1]}, {"name": "tnt", "texture": "tnt"}])
        self.assertEqual(self.run_tool().returncode, 0)
        with open(os.path.join(self.content, "materials.json"), encoding="utf-8") as fh:
            library = json.load(fh)["materials"]
        names = [m["name"] for m in library]
        self.assertEqual(names[:2], ["plain", "tnt"], "authored entries first, in their order")
        self.assertEqual(names.count("pupil_creeper"), 1, "a figure's material is the generator's, never a second one")
        creeper = next(m for m in library if m["name"] == "pupil_creeper")
        self.assertEqual(creeper["texture"], "pupils/creeper_body")
        for name in ("pupil_creeper_head", "pupil_steve_leg", "hero_skin_0", "hero_skin_19", "monster_zombie_skin"):
            self.assertIn(name, names)
        # A figure built on a pupil's material finds its other parts beside it (skins dress
        # the body alone, over the parts of the pupil that wears them).
        for kind in ("creeper", "elderman", "ghost", "skeleton", "wither", "zombie", "zombiepig", "steve"):
            for part in ("_head", "_arm", "_leg"):
                self.assertIn("pupil_" + kind + part, names)
        for m in library:
            if m.get("texture"):
                self.assertIn("textures/%s.png" % m["texture"], self.files())

    def test_check_finds_changed_missing_and_unnamed_files(self):
        self.run_tool()
        with open(os.path.join(self.content, "textures", "tnt.png"), "ab") as fh:
            fh.write(b"x")
        os.remove(os.path.join(self.content, "sprites", "btn_green.png"))
        self.scene({"sprite": "icon_heart_full", "MonsterAvatarList": ["avatar_ghost"], "TabActiveSprite": "btn_green"})
        os.makedirs(os.path.join(self.content, "sprites", "old"), exist_ok=True)
        with open(os.path.join(self.content, "sprites", "old", "gone.png"), "wb") as fh:
            fh.write(b"")
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("differs from its generator: textures/tnt.png", result.stdout)
        self.assertIn("missing: sprites/btn_green.png", result.stdout)
        self.assertIn("not named by any content: sprites/old/gone.png", result.stdout)
        # A real run mends all three.
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertNotIn("sprites/old/gone.png", self.files())
        self.assertEqual(self.run_tool("--check").returncode, 0)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Makes the game's pictures and sounds from the names its content uses.

    tools/look/generate.py [--content DIR] [--check]

Reads the names content/ uses: sprites (any field whose name holds "sprite", and the lists in
SPRITE_LIST_FIELDS) in every scene and template, textures in materials.json, and clips in
audio/manifest.json. It writes content/sprites/<name>.png, content/textures/<name>.png and
content/audio/<clip>.wav, sets each clip's file and length in the manifest, writes the
figures' materials into materials.json (tools/look/materials.py), and removes
pictures and sounds that nothing names any more. The same content always gives the same bytes.

--check writes nothing: it fails (exit 1) when a file differs from what would be made, is
missing, or is not named, so a change to a name or a recipe without re-running shows up.
A name no recipe knows stops the run (exit 2) with the table to add it to.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio  # noqa: E402
import materials  # noqa: E402
import sprites  # noqa: E402
import textures  # noqa: E402

# The window tests' scene lives with the tests but draws with the game's sprites, so its names
# count as named too.
TEST_SCENE_DIRS = [os.path.join("tests", "engine", "frontend", "data", "scenes")]

# Fields that hold sprites without saying so in their name.
SPRITE_LIST_FIELDS = {"MonsterAvatarList", "IconList"}
OWNED = [("sprites", ".png"), ("textures", ".png"), ("audio", ".wav")]


def sprite_names(content):
    names = set()

    def walk(value):
        if isinstance(value, dict):
            for key, v in value.items():
                if "sprite" in key.lower() or key in SPRITE_LIST_FIELDS:
                    for s in v if isinstance(v, list) else [v]:
                        if isinstance(s, str) and s:
                            names.add(s)
                else:
                    walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)

    folders = [os.path.join(content, f) for f in ("scenes", "resources")]
    folders += [os.path.join(content, "..", d) for d in TEST_SCENE_DIRS]
    for folder in folders:
        for base, _, files in os.walk(folder):
            for f in sorted(files):
                if f.endswith(".json"):
                    with open(os.path.join(base, f), encoding="utf-8") as fh:
                        walk(json.load(fh))
    return sorted(names)


def material_library(content):
    """materials.json with the figures' entries as the generator makes them."""
    with open(os.path.join(content, "materials.json"), encoding="utf-8") as fh:
        return materials.library(json.load(fh)["materials"])


def texture_names(library):
    return sorted({m["texture"] for m in library if m.get("texture")})


def listing(key, entries):
    """A file of one list under `key`, an entry a line, as the manifest and materials.json are."""
    lines = ['{', '  "%s": [' % key]
    for i, e in enumerate(entries):
        lines.append("    " + json.dumps(e, ensure_ascii=False) + ("," if i + 1 < len(entries) else ""))
    lines += ["  ]", "}", ""]
    return "\n".join(lines)


def build(content):
    """Every output file: relative path -> bytes. Raises SystemExit on names without recipes."""
    out, unknown = {}, []
    library = material_library(content)
    out["materials.json"] = listing("materials", library).encode("utf-8")
    pictures = [("sprite", "sprites", sprite_names(content), sprites.make, "sprites.py: RECIPES or RULES"),
                ("texture", "textures", texture_names(library), textures.make, "textures.py: RECIPES or PATTERNS")]
    for kind, folder, names, make, table in pictures:
        for name in names:
            picture = make(name)
            if picture is None:
                unknown.append("%s \"%s\" (tools/look/%s)" % (kind, name, table))
            else:
                out["%s/%s.png" % (folder, name)] = picture.png()
    manifest_path = os.path.join(content, "audio", "manifest.json")
    with open(manifest_path, encoding="utf-8") as fh:
        manifest = json.load(fh)
    clips = []
    for clip in manifest["clips"]:
        samples = audio.make(clip["name"])
        if samples is None:
            unknown.append("clip \"%s\" (tools/look/audio.py: EFFECTS, MUSIC or the patterns in make)" % clip["name"])
            clips.append(clip)
            continue
        file = clip["name"] + ".wav"
        out["audio/" + file] = audio.wav(samples)
        clips.append({"name": clip["name"], "length": round(len(samples) / audio.RATE, 4), "file": file})
    out["audio/manifest.json"] = listing("clips", clips).encode("utf-8")
    if unknown:
        sys.exit("no recipe for:\n  " + "\n  ".join(unknown))
    return out


def owned_files(content):
    found = set()
    for folder, extension in OWNED:
        for base, _, files in os.walk(os.path.join(content, folder)):
            for f in files:
                if f.endswith(extension):
                    found.add(os.path.relpath(os.path.join(base, f), content).replace(os.sep, "/"))
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(here, "..", "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    content = os.path.normpath(args.content)
    out = build(content)
    stale = sorted(owned_files(content) - set(out))
    if args.check:
        problems = ["not named by any content: " + p for p in stale]
        for path, data in sorted(out.items()):
            full = os.path.join(content, path)
            if not os.path.isfile(full):
                problems.append("missing: " + path)
            else:
                with open(full, "rb") as fh:
                    if fh.read() != data:
                        problems.append("differs from its generator: " + path)
        if problems:
            print("content/ is not what tools/look/generate.py makes (run it and commit):\n  " + "\n  ".join(problems))
            return 1
        print("%d generated files match" % len(out))
        return 0
    for path in stale:
        os.remove(os.path.join(content, path))
    for path, data in out.items():
        full = os.path.join(content, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        old = None
        if os.path.isfile(full):
            with open(full, "rb") as fh:
                old = fh.read()
        if old != data:
            with open(full, "wb") as fh:
                fh.write(data)
    print("%d files made, %d removed" % (len(out), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

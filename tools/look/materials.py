"""The figures' materials in content/materials.json: every part of every pupil, the 20 hero
skins and the monster skins, each a texture set of its own. The rest of the file is authored
by hand and kept as it stands, in its order; these entries follow it.

A pupil's body is "pupil_<kind>" (the material the skin switches replace); its other parts are
"pupil_<kind>_head", "_arm" and "_leg".
"""

import figures


def faces(name, texture):
    return {"name": name, "colour": [1, 1, 1, 1], "texture": texture, "mapping": "Faces"}


def figure_materials():
    out = []
    for kind in figures.PUPIL_KINDS:
        parts = ("body",) if kind == "slime" else figures.JOINTED_PARTS
        for part in parts:
            name = "pupil_" + kind + ("" if part == "body" else "_" + part)
            out.append(faces(name, "pupils/%s_%s" % (kind, part)))
    for skin_id in range(len(figures.HERO_SKINS)):
        out.append(faces("hero_skin_%d" % skin_id, "skins/hero_skin_%d" % skin_id))
    for kind in figures.MONSTER_SKINS:
        out.append(faces("monster_%s_skin" % kind, "monsters/monster_%s_skin" % kind))
    return out


def library(authored):
    """The whole library: the authored entries (any generated name among them dropped), then
    the generated ones."""
    generated = figure_materials()
    names = {m["name"] for m in generated}
    return [m for m in authored if m.get("name") not in names] + generated


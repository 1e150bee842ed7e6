"""The figures' materials in content/materials.json: every part of every pupil, the 20 hero
skins and the monster skins, each a texture set of its own. The rest of the file is authored
by hand and kept as it stands, in its order; these entries follow it.

A pupil's body is "pupil_<kind>" (the material the skin switches replace); its other parts are
"pupil_<kind>_head", "_arm" and "_leg"; the skins and the monsters' figures ("hero_skin_<id>",
"monster_<kind>", "monster_<kind>_skin") name their parts the same way.
"""

import figures


def faces(name, texture):
    return {"name": name, "colour": [1, 1, 1, 1], "texture": texture, "mapping": "Faces"}


def figure(name, kind, textures):
    """A jointed figure's materials: `name` for the body, "<name>_head", "_arm" and "_leg" for
    the rest (the slime is its body alone); textures(part) names each part's picture."""
    parts = ("body",) if kind == "slime" else figures.JOINTED_PARTS
    return [faces(name + ("" if part == "body" else "_" + part), textures(part)) for part in parts]


def figure_materials():
    out = []
    for kind in figures.PUPIL_KINDS:
        out += figure("pupil_" + kind, kind, lambda part, k=kind: "pupils/%s_%s" % (k, part))
    for skin_id in range(len(figures.HERO_SKINS)):
        hair = skin_id % len(figures.HERO_HAIR)
        out += figure("hero_skin_%d" % skin_id, "steve",
                      lambda part, i=skin_id, h=hair: "skins/hero_head_%d" % h if part == "head"
                      else "skins/hero_skin_%d%s" % (i, "" if part == "body" else "_" + part))
    # The monsters as the classroom and the levels show them wear their pupils' looks.
    for kind in figures.PUPIL_KINDS:
        if kind != "steve":
            out += figure("monster_" + kind, kind, lambda part, k=kind: "pupils/%s_%s" % (k, part))
    for kind in figures.MONSTER_SKINS:
        out += figure("monster_%s_skin" % kind, kind,
                      lambda part, k=kind: "pupils/%s_head" % k if part == "head"
                      else "monsters/monster_%s_skin%s" % (k, "" if part == "body" else "_" + part))
    return out


def library(authored):
    """The whole library: the authored entries (any generated name among them dropped), then
    the generated ones."""
    generated = figure_materials()
    names = {m["name"] for m in generated}
    return [m for m in authored if m.get("name") not in names] + generated


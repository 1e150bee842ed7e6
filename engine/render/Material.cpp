/*
 * Keeps the material library behind the static Materials calls and reads and writes material
 * fields by name. A lookup goes to a single NamedCatalogue, which is given ParseLibrary to turn
 * JSON text into entries, and the result is wrapped in a Material handle. Handles share ownership
 * of their data, so those already given out stay valid after Parse or Reset.
 */
#include "engine/render/Material.h"

#include "engine/content/NamedCatalogue.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// name() and texture() return references, so an empty material needs a string that outlives the
// call.
const std::string kEmpty;

using Library = NamedCatalogue<MaterialData>::Entries;

Library ParseLibrary(std::string_view text, const std::string& file) {
    return ParseNamedList<MaterialData>(text, file, "materials", "material", {},
                                        [](MaterialData& m, const std::string& key, const nlohmann::json& v, LoadContext& ctx) {
                                            // Returning true means the key was known; the last
                                            // else returns false for any other.
                                            if (key == "colour") FieldCodec<glm::vec4>::Read(m.colour, v, ctx);
                                            else if (key == "texture") FieldCodec<std::string>::Read(m.texture, v, ctx);
                                            else if (key == "unlit") FieldCodec<bool>::Read(m.unlit, v, ctx);
                                            else if (key == "mapping") FieldCodec<TextureMapping>::Read(m.mapping, v, ctx);
                                            else if (key == "tiling") {
                                                FieldCodec<float>::Read(m.tiling, v, ctx);
                                                // Written as a negated comparison so that NaN fails
                                                // too, along with zero and negative values.
                                                if (!(m.tiling > 0.0f)) ctx.Fail("the tiling must be above 0");
                                            }
                                            else return false;
                                            return true;
                                        });
}

NamedCatalogue<MaterialData>& TheLibrary() {
    // Built on first use and shared by every Materials call, so Parse and Reset affect all later
    // lookups.
    static NamedCatalogue<MaterialData> library("materials.json", "material", ParseLibrary);
    return library;
}

} // namespace

const std::string& Material::name() const { return data_ ? data_->name : kEmpty; }
const std::string& Material::texture() const { return data_ ? data_->texture : kEmpty; }

Material Materials::Get(std::string_view name, std::string& error) { return Material(TheLibrary().Get(name, error)); }

Material Materials::Find(std::string_view name) {
    std::string error;
    Material m = Get(name, error);
    // An empty material is still returned after logging, so callers can carry on with the default
    // look.
    if (!m) Log::Error(error);
    return m;
}

void Materials::Parse(std::string_view text, const std::string& file) { TheLibrary().Parse(text, file); }

void Materials::Reset() { TheLibrary().Reset(); }

void FieldCodec<Material>::Read(Material& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadNamedAsset(out, v, ctx, "a material", Materials::Get);
}

nlohmann::json FieldCodec<Material>::Write(const Material& m) {
    // An empty material has no name to store, so it is written as null.
    if (!m) return nullptr;
    return m.name();
}

} // namespace engine

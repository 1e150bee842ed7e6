#include "engine/render/Material.h"

#include "engine/content/NamedCatalogue.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const std::string kEmpty;

using Library = NamedCatalogue<MaterialData>::Entries;

Library ParseLibrary(std::string_view text, const std::string& file) {
    nlohmann::json doc = ParseContentJson(text, file);
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("materials") || !doc["materials"].is_array())
        throw ContentError(file + ": a material file is {\"materials\": [material, ...]}");
    Library library;
    LoadContext ctx(file);
    for (const nlohmann::json& entry : doc["materials"]) {
        ctx.objectPath.clear();
        ctx.field.clear();
        if (!entry.is_object()) ctx.Fail("each material is an object");
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            ctx.Fail("a material needs a \"name\"");
        auto data = std::make_shared<MaterialData>();
        data->name = entry["name"].get<std::string>();
        ctx.objectPath = data->name;
        for (const auto& [key, value] : entry.items()) {
            ctx.field = key;
            if (key == "name") continue;
            if (key == "colour") FieldCodec<glm::vec4>::Read(data->colour, value, ctx);
            else if (key == "texture") FieldCodec<std::string>::Read(data->texture, value, ctx);
            else if (key == "unlit") FieldCodec<bool>::Read(data->unlit, value, ctx);
            else ctx.Fail("unknown key (a material has name, colour, texture and unlit)");
        }
        ctx.field.clear();
        if (!library.emplace(data->name, data).second) ctx.Fail("the name is used twice");
    }
    return library;
}

NamedCatalogue<MaterialData>& TheLibrary() {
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
    if (!m) Log::Error(error);
    return m;
}

void Materials::Parse(std::string_view text, const std::string& file) { TheLibrary().Parse(text, file); }

void Materials::Reset() { TheLibrary().Reset(); }

void FieldCodec<Material>::Read(Material& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadNamedAsset(out, v, ctx, "a material", Materials::Get);
}

nlohmann::json FieldCodec<Material>::Write(const Material& m) {
    if (!m) return nullptr;
    return m.name();
}

} // namespace engine

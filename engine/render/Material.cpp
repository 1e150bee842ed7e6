#include "engine/render/Material.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {

namespace {

const std::string kEmpty;

struct Library {
    bool loaded = false;
    std::string error;  // why the file could not be used, when it could not
    std::map<std::string, std::shared_ptr<const MaterialData>, std::less<>> byName;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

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
        if (!library.byName.emplace(data->name, data).second) ctx.Fail("the name is used twice");
    }
    library.loaded = true;
    return library;
}

Library& LoadedLibrary() {
    Library& library = TheLibrary();
    if (library.loaded) return library;
    std::string error;
    if (auto text = ContentRoot::ReadText("materials.json", error)) {
        try {
            library = ParseLibrary(*text, "materials.json");
            return library;
        } catch (const ContentError& e) {
            error = e.what();
        }
    }
    library.loaded = true;
    library.error = error;
    return library;
}

} // namespace

const std::string& Material::name() const { return data_ ? data_->name : kEmpty; }
const std::string& Material::texture() const { return data_ ? data_->texture : kEmpty; }

Material Materials::Get(std::string_view name, std::string& error) {
    Library& library = LoadedLibrary();
    if (!library.error.empty()) {
        error = library.error;
        return {};
    }
    auto it = library.byName.find(name);
    if (it == library.byName.end()) {
        error = "no material named \"" + std::string(name) + "\" in materials.json";
        return {};
    }
    return Material(it->second);
}

Material Materials::Find(std::string_view name) {
    std::string error;
    Material m = Get(name, error);
    if (!m) Log::Error(error);
    return m;
}

void Materials::Parse(std::string_view text, const std::string& file) { TheLibrary() = ParseLibrary(text, file); }

void Materials::Reset() { TheLibrary() = Library{}; }

void FieldCodec<Material>::Read(Material& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = Material();
        return;
    }
    if (!v.is_string()) ctx.Fail("expected a material name");
    std::string error;
    out = Materials::Get(v.get<std::string>(), error);
    if (!out) ctx.Fail(error);
}

nlohmann::json FieldCodec<Material>::Write(const Material& m) {
    if (!m) return nullptr;
    return m.name();
}

} // namespace engine

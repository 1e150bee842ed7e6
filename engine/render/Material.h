#pragma once

#include "engine/content/TypeRegistry.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// How a material's texture lies on a mesh.
enum class TextureMapping {
    Stretch,  // the whole picture over each face (the mesh's own coordinates)
    Faces,    // a box's six faces from a 3 x 2 sheet: front (+Z), back, top / right (+X), left, bottom
    World,    // repeated every `tiling` world units, whatever the object's size (ground, walls)
};

// One entry of content/materials.json.
struct MaterialData {
    std::string name;
    glm::vec4 colour{1.0f};
    std::string texture;  // a picture under content/textures/, tinted by the colour; empty for a plain colour
    bool unlit = false;   // drawn at its full colour, without lighting (glowing, sky)
    TextureMapping mapping = TextureMapping::Stretch;
    float tiling = 1.0f;  // world units per repeat of a World-mapped texture
};

// A shared, immutable material. Cheap to copy; an empty material reads as false and the
// frontend draws it in its default colour.
class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<const MaterialData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    const MaterialData* data() const { return data_.get(); }
    const std::string& name() const;
    glm::vec4 colour() const { return data_ ? data_->colour : glm::vec4(1.0f); }
    const std::string& texture() const;
    bool unlit() const { return data_ && data_->unlit; }
    TextureMapping mapping() const { return data_ ? data_->mapping : TextureMapping::Stretch; }
    float tiling() const { return data_ ? data_->tiling : 1.0f; }

    bool operator==(const Material& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const MaterialData> data_;
};

// The material library, read from content/materials.json on first use:
//   {"materials": [{"name": "grass", "colour": [1, 1, 1, 1], "texture": "grass", "mapping": "World", "tiling": 2}, ...]}
// "name" is required and unique; "colour" (RGBA, default white), "texture", "unlit", "mapping"
// (Stretch, Faces or World) and "tiling" (above 0) are optional; any other key refuses the file.
class Materials {
public:
    // The named material, or an empty one (with the reason in error) when the library cannot
    // be read or holds no such name.
    static Material Get(std::string_view name, std::string& error);
    // As Get, logging the reason.
    static Material Find(std::string_view name);
    // Replaces the library with the given text; throws ContentError naming what is wrong.
    static void Parse(std::string_view text, const std::string& file = "materials.json");
    // Forgets the library; the next use reads it again from the content root.
    static void Reset();
};

// Materials are authored by name.
template <>
struct FieldCodec<Material> {
    static std::string TypeName() { return "material"; }
    static void Read(Material& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const Material& m);
};

} // namespace engine

template <>
struct engine::EnumNames<engine::TextureMapping> {
    static std::span<const std::string_view> Names() {
        static constexpr std::string_view names[] = {"Stretch", "Faces", "World"};
        return names;
    }
};

#pragma once

#include "engine/content/TypeRegistry.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One entry of content/materials.json.
struct MaterialData {
    std::string name;
    glm::vec4 colour{1.0f};
    std::string texture;  // texture or sprite name; empty for a plain colour
    bool unlit = false;   // drawn at its full colour, without lighting (glowing, sky)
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

    bool operator==(const Material& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const MaterialData> data_;
};

// The material library, read from content/materials.json on first use:
//   {"materials": [{"name": "grass", "colour": [0.3, 0.7, 0.2, 1], "texture": "grass", "unlit": false}, ...]}
// "name" is required and unique; "colour" (RGBA, default white), "texture" and "unlit" are
// optional; any other key refuses the file.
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

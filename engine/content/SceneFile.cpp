/*
 * Turns scene and template JSON into object trees. Text is checked for depth and parsed, then a
 * Builder walks it, creating detached objects, reading their fields and registering ids in a
 * LoadContext; references are wired once the walk is over, and Instantiate activates the finished
 * root last. Templates are cached by path after a trial build in a scratch world, and each
 * instance resolves its ids in a context of its own. Errors travel as ContentError up to the
 * loading functions, which log them or hand back the text.
 */
#include "engine/content/SceneFile.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int kMaxJsonDepth = 64;
constexpr int kMaxTemplateDepth = 16;

using nlohmann::json;

// The parser itself is iterative, but nothing authored needs deep nesting, and refusing it
// early keeps every later walk shallow.
void CheckDepth(std::string_view text, const std::string& file) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets in the
            // rest of the text are not miscounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            // Braces and brackets count together: 64 open at once pass, the 65th is refused.
            // Unbalanced closers are left for the parser to refuse.
            if (++depth > kMaxJsonDepth)
                throw ContentError(file + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        } else if (c == '}' || c == ']') --depth;
    }
}

// Templates whose check on loading is under way, innermost last: meeting one of them again
// means it includes itself.
std::vector<std::string>& TemplatesBeingChecked() {
    static std::vector<std::string> paths;
    return paths;
}

// Builds the objects of one file into a world. A template instance gets a nested Builder with its
// own LoadContext, one template level deeper.
class Builder {
public:
    Builder(World& world, LoadContext& ctx, int templateDepth = 0) : world_(world), ctx_(ctx), templateDepth_(templateDepth) {}

    // Builds one object and, by recursion, its children. Without a "name", an instance is called
    // after its template: "items/Coin" gives "Coin". Under the parent path "Room" that makes the
    // error path "Room/Coin".
    GameObject& Object(const json& spec, GameObject* parent, Scene* scene, const std::string& parentPath) {
        if (!spec.is_object()) ctx_.Fail("an object must be a JSON object");
        std::string name = spec.contains("name") && spec["name"].is_string() ? spec["name"].get<std::string>()
                           : spec.contains("template") && spec["template"].is_string()
                               ? LastSegment(spec["template"].get<std::string>())
                               : "";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;
        ctx_.component.clear();
        ctx_.field.clear();
        if (name.empty()) ctx_.Fail("an object needs a \"name\"");

        // Checked before anything is created, so a misspelt key in this object leaves no half-made
        // object behind.
        for (auto& [key, value] : spec.items())
            if (!IsObjectKey(key)) ctx_.Fail("unknown object key \"" + key + "\"");

        GameObject* object;
        if (spec.contains("template")) {
            if (spec.contains("components")) ctx_.Fail("a template instance takes \"overrides\", not \"components\"");
            object = &Instance(spec, parent, scene);
            // The template's root was built under the name in its own file; the instance's name
            // replaces it.
            object->SetName(name);
        } else {
            if (spec.contains("overrides")) ctx_.Fail("\"overrides\" need a \"template\"");
            object = &world_.CreateDetached(name, parent, scene);
            // Recorded before the components are read, since a failure in them must still find the
            // object to take back.
            if (!first_) first_ = object;
            if (spec.contains("components")) Components(*object, spec["components"]);
        }
        ctx_.objectPath = path;
        ctx_.component.clear();
        // Runs after the instance is built, so a position or tag given here replaces the template
        // root's own, and a key left out keeps it.
        Properties(*object, spec);
        if (spec.contains("id")) {
            if (!spec["id"].is_string()) ctx_.Fail("\"id\" must be a string");
            // Goes into this file's context. An id the template gives its own root stays in the
            // template's context, so the two never clash.
            ctx_.RegisterObject(spec["id"].get<std::string>(), *object);
        }
        if (spec.contains("children")) {
            if (!spec["children"].is_array()) ctx_.Fail("\"children\" must be a list");
            // For an instance, these children join the ones the template already built. The
            // recursion moves the context's path, so nothing after it may rely on that.
            for (const json& child : spec["children"]) Object(child, object, nullptr, path);
        }
        return *object;
    }

private:
    static std::string LastSegment(const std::string& path) {
        auto slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    static bool IsObjectKey(const std::string& key) {
        static const char* keys[] = {"name", "id", "tag", "layer", "active", "position", "rotation", "scale",
                                     "components", "children", "template", "overrides"};
        for (const char* k : keys)
            if (key == k) return true;
        return false;
    }

    void Properties(GameObject& object, const json& spec) {
        // The type of out picks the codec. An absent key gives false, so the setter is not called
        // and the object keeps its present value. The field name is set around the read for any
        // error it raises.
        auto read = [&](const char* key, auto& out) {
            if (!spec.contains(key)) return false;
            ctx_.field = key;
            FieldCodec<std::remove_reference_t<decltype(out)>>::Read(out, spec[key], ctx_);
            ctx_.field.clear();
            return true;
        };
        std::string tag;
        if (read("tag", tag)) object.SetTag(tag);
        int layer = 0;
        if (read("layer", layer)) {
            if (layer < 0 || layer > 31) ctx_.Fail("\"layer\" must be 0 to 31");
            object.SetLayer(layer);
        }
        bool active = true;
        if (read("active", active)) object.SetActive(active);
        glm::vec3 v;
        if (read("position", v)) object.transform().SetLocalPosition(v);
        if (read("rotation", v)) object.transform().SetLocalEulerAngles(v);
        if (read("scale", v)) object.transform().SetLocalScale(v);
    }

    void Components(GameObject& object, const json& list) {
        if (!list.is_array()) ctx_.Fail("\"components\" must be a list");
        for (const json& spec : list) {
            ctx_.component.clear();
            if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
                ctx_.Fail("a component needs a \"type\"");
            std::string typeName = spec["type"].get<std::string>();
            ctx_.component = typeName;
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (!type) ctx_.Fail("unknown component type");
            // A type may be registered without a factory. It is refused here, yet an override can
            // still reach such a component, since that needs no creation.
            if (!type->factory) ctx_.Fail("this type cannot be created from content");
            Component& c = object.AddComponent(type->factory());
            Fields(c, *type, spec, false);
            // Checked once the given fields are read. An explicit null counts as not given.
            // Overrides do not pass through this check.
            for (const FieldInfo& field : type->fields)
                if (field.required && (!spec.contains(field.name) || spec[field.name].is_null())) {
                    ctx_.field = field.name;
                    ctx_.Fail("required, and not given");
                }
        }
        ctx_.component.clear();
    }

    // The fields of a component entry, or of an override (which names its object by "path"
    // and cannot give the component an id).
    void Fields(Component& c, const TypeInfo& type, const json& spec, bool fromOverride) {
        for (auto& [key, value] : spec.items()) {
            if (key == "type" || (key == "path" && fromOverride)) continue;
            // In an override "id" falls through to the field look-up below, and is refused unless
            // the type has a field of that name.
            if (key == "id" && !fromOverride) {
                if (!value.is_string()) ctx_.Fail("\"id\" must be a string");
                ctx_.RegisterComponent(value.get<std::string>(), c);
                continue;
            }
            if (key == "enabled") {
                if (!value.is_boolean()) ctx_.Fail("\"enabled\" must be true or false");
                c.SetEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = type.FindField(key);
            // Set before the check, so that the error for an unknown field names the key.
            ctx_.field = key;
            if (!field) ctx_.Fail("unknown field");
            field->read(c, value, ctx_);
            ctx_.field.clear();
        }
    }

    GameObject& Instance(const json& spec, GameObject* parent, Scene* scene) {
        if (!spec["template"].is_string()) ctx_.Fail("\"template\" must be a content path");
        // The outermost builder is at level 0 and each instance adds one, so 16 templates can nest
        // inside one another and the 17th is refused.
        if (templateDepth_ >= kMaxTemplateDepth) ctx_.Fail("templates nest too deep (a template includes itself?)");
        std::string path = spec["template"].get<std::string>();
        // Must come before Load: a template under check is not in the cache yet, so loading it
        // again would start the same check over without end.
        if (std::ranges::find(TemplatesBeingChecked(), path) != TemplatesBeingChecked().end())
            ctx_.Fail("template \"" + path + "\" includes itself");
        const Template* tmpl = Resources::Load(path);
        if (!tmpl) ctx_.Fail("template \"" + path + "\" cannot be loaded");
        // A fresh context keeps the template's ids to this one instance, so a scene can hold the
        // same template many times without an id being used twice.
        LoadContext inner("resources/" + path + ".json");
        Builder builder(world_, inner, templateDepth_ + 1);
        GameObject* built = nullptr;
        try {
            built = &builder.Object(tmpl->root(), parent, scene, "");
        } catch (const ContentError&) {
            // When Object throws there is no returned root, so the inner builder's first object is
            // the way to reach the partial tree.
            if (!first_) first_ = builder.first(); // so a failed build can take it back
            throw;
        }
        GameObject& root = *built;
        if (!first_) first_ = &root;
        // Wired before the overrides are read, so the template's own references cannot overwrite
        // what an override sets. References in the overrides go to the outer context and are
        // looked up among the outer file's ids. The root is recorded first because this can throw.
        inner.ResolveAll();
        if (spec.contains("overrides")) Overrides(root, spec["overrides"]);
        return root;
    }

    void Overrides(GameObject& root, const json& list) {
        if (!list.is_array()) ctx_.Fail("\"overrides\" must be a list");
        std::string where = ctx_.objectPath;
        // Entries for one component are merged, later ones winning, and its fields read once:
        // a list read twice would leave the first read's references pointing into freed storage.
        struct Target {
            Component* component;
            const TypeInfo* type;
            std::string objectPath;
            json fields;
        };
        std::vector<Target> targets;
        for (const json& o : list) {
            ctx_.objectPath = where;
            ctx_.component.clear();
            if (!o.is_object() || !o.contains("type") || !o["type"].is_string())
                ctx_.Fail("an override needs a \"type\" (and an optional \"path\")");
            if (o.contains("path") && !o["path"].is_string()) ctx_.Fail("an override's \"path\" must be a string");
            std::string path = o.contains("path") ? o["path"].get<std::string>() : "";
            // An empty or absent "path" means the instance's root itself.
            GameObject* target = path.empty() ? &root : root.Find(path);
            ctx_.objectPath = where + (path.empty() ? "" : "/" + path);
            if (!target) ctx_.Fail("the template has no object at this path");
            std::string typeName = o["type"].get<std::string>();
            ctx_.component = typeName;
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (!type) ctx_.Fail("unknown component type");
            Component* c = nullptr;
            for (auto& candidate : target->components())
                if (const Component& held = *candidate; std::type_index(typeid(held)) == type->type) {
                    c = candidate.get();
                    break;
                }
            if (!c) ctx_.Fail("the object has no such component to override");
            // Entries are matched by component, not by path text. Insert may move the vector's
            // storage, so the iterator it returns replaces the old one.
            auto entry = std::ranges::find(targets, c, &Target::component);
            if (entry == targets.end()) entry = targets.insert(entry, {c, type, ctx_.objectPath, json::object()});
            // With {"type": T, "a": 1, "b": 2} followed by {"type": T, "b": 3}, the merged fields
            // are a = 1 and b = 3. "type" and "path" are copied too, and Fields skips them.
            for (auto& [key, value] : o.items()) entry->fields[key] = value;
        }
        for (const Target& t : targets) {
            // The first loop left the context at the last entry, so each target brings back its
            // own place for errors.
            ctx_.objectPath = t.objectPath;
            ctx_.component = t.type->name;
            Fields(*t.component, *t.type, t.fields, true);
        }
        ctx_.objectPath = where;
        ctx_.component.clear();
    }

public:
    // The first object this builder made: the root of a template's tree, so a failed build can
    // take back everything it made.
    GameObject* first() const { return first_; }

private:
    World& world_;
    LoadContext& ctx_;
    int templateDepth_;
    // Null until something is built, then never changed.
    GameObject* first_ = nullptr;
};

// A null entry records a path that could not be read or was refused, so it is not tried again
// until the cache is cleared.
struct Cache {
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
};
Cache& GetCache() {
    static Cache cache;
    return cache;
}

// Builds a template once into a scratch world, so a bad file is refused when loaded rather
// than half-built later.
void DryBuild(const Template& tmpl) {
    // The scratch world makes itself current; give the caller's world back however it ends.
    struct RestoreCurrent {
        World* world = World::Current();
        ~RestoreCurrent() {
            if (world) world->MakeCurrent();
        }
    } restore;
    // Declared after restore and so destroyed before it: the scratch world is gone by the time the
    // caller's world is made current again.
    World scratch;
    LoadContext ctx("resources/" + tmpl.path() + ".json");
    Builder builder(scratch, ctx);
    // Builds and wires just as a real instance would, but never activates the tree.
    builder.Object(tmpl.root(), nullptr, nullptr, "");
    ctx.ResolveAll();
}

} // namespace

nlohmann::json ParseContentJson(std::string_view text, const std::string& file) {
    // Runs before the parser, so text that is nested too deep is never turned into a document.
    CheckDepth(text, file);
    try {
        return json::parse(text);
    } catch (const json::exception& e) { // a syntax error, or a number too big for a double
        // Rethrown as ContentError, so that callers have one type to catch for both bad syntax and
        // bad content.
        throw ContentError(file + ": not valid JSON: " + e.what());
    }
}

const Template* Resources::Load(std::string_view path) {
    Cache& cache = GetCache();
    // A cached failure is found here too and gives null.
    if (auto it = cache.templates.find(path); it != cache.templates.end()) return it->second.get();
    std::string file = "resources/" + std::string(path) + ".json";
    std::unique_ptr<Template> loaded;
    std::string error;
    if (auto text = ContentRoot::ReadText(file, error)) {
        try {
            json doc = ParseContentJson(*text, file);
            if (!doc.is_object() || !doc.contains("root") || doc.size() != 1)
                throw ContentError(file + ": a template file is {\"root\": object}");
            loaded = std::make_unique<Template>(std::string(path), std::move(doc["root"]));
            struct Checking {
                explicit Checking(std::string_view path) { TemplatesBeingChecked().emplace_back(path); }
                // Popping in the destructor keeps the stack right when the check throws.
                ~Checking() { TemplatesBeingChecked().pop_back(); }
            } checking(path);
            // Templates used inside this one are loaded, checked and cached by nested calls to
            // Load during this build.
            DryBuild(*loaded);
        } catch (const ContentError& e) {
            Log::Error(e.what());
            loaded.reset();
        }
    }
    // Taken before the move below, which leaves loaded empty.
    const Template* result = loaded.get();
    cache.templates.emplace(std::string(path), std::move(loaded));
    return result;
}

// Destroys the templates, so pointers that Load gave out earlier must not be used after this. The
// next Load of a path reads its file again.
void Resources::ClearCache() { GetCache().templates.clear(); }

namespace {
GameObject* InstantiateAt(const Template& tmpl, GameObject* parent, const glm::vec3* position, const glm::quat* rotation) {
    // A parent decides the world; the current world is used just for a tree without one.
    World* world = parent ? &parent->world() : World::Current();
    if (!world) return nullptr;
    // It would be destroyed at once, and its ids would read absent.
    if (parent ? parent->IsDestroyed() : world->sceneUnloading()) return nullptr;
    LoadContext ctx("resources/" + tmpl.path() + ".json");
    Builder builder(*world, ctx);
    GameObject* root = nullptr;
    try {
        root = &builder.Object(tmpl.root(), parent, nullptr, "");
        ctx.ResolveAll();
    } catch (const ContentError& e) {
        Log::Error(e.what());
        // Nothing has been activated yet, so destroying the first object built takes the partial
        // tree back.
        world->Destroy(builder.first());
        return nullptr;
    }
    // Both pointers are set or both are null. Done before activation, so the tree comes to life
    // already in its place, whatever position the template gives its root.
    if (position) root->transform().SetPositionAndRotation(*position, *rotation);
    world->Activate(*root);
    return root;
}
} // namespace

GameObject* Instantiate(const Template& tmpl, GameObject* parent) { return InstantiateAt(tmpl, parent, nullptr, nullptr); }

GameObject* Instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    return InstantiateAt(tmpl, parent, &position, &rotation);
}

void BuildSceneObjects(World& world, Scene& scene, const json& document, LoadContext& ctx) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        ctx.Fail("a scene file is {\"objects\": [...]}");
    for (auto& [key, value] : document.items())
        if (key != "objects") ctx.Fail("unknown scene key \"" + key + "\"");
    Builder builder(world, ctx);
    // One builder and one context serve the whole list, so a reference in one top-level object can
    // name an id in another, whichever comes first.
    for (const json& spec : document["objects"]) builder.Object(spec, nullptr, &scene, "");
    // The walk leaves the context at the last object, which later errors must not name.
    ctx.objectPath.clear();
    ctx.component.clear();
    ctx.field.clear();
    ctx.ResolveAll();
}

bool LoadSceneFile(World& world, Scene& scene, const std::string& name, std::string& error) {
    std::string file = "scenes/" + name + ".json";
    auto text = ContentRoot::ReadText(file, error);
    if (!text) return false;
    try {
        LoadContext ctx(file);
        // On success the objects are built and wired but still detached; nothing here activates
        // them.
        BuildSceneObjects(world, scene, ParseContentJson(*text, file), ctx);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    return true;
}

} // namespace engine

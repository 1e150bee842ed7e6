#pragma once

#include "engine/content/ContentRoot.h"
#include "engine/content/LoadContext.h"
#include "engine/content/SceneFile.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Named, immutable assets listed in one content file (materials, audio clips), read on first
// use. A file that cannot be read or is refused leaves the catalogue empty with the reason,
// which every look-up then reports.
template <class Data>
class NamedCatalogue {
public:
    using Entries = std::map<std::string, std::shared_ptr<const Data>, std::less<>>;
    // Reads the whole file; throws ContentError naming what is wrong.
    using Parser = Entries (*)(std::string_view text, const std::string& file);

    NamedCatalogue(std::string file, std::string kind, Parser parse)
        : file_(std::move(file)), kind_(std::move(kind)), parse_(parse) {}

    std::shared_ptr<const Data> Get(std::string_view name, std::string& error) {
        Load();
        if (!error_.empty()) {
            error = error_;
            return nullptr;
        }
        auto it = entries_.find(name);
        if (it == entries_.end()) {
            error = "no " + kind_ + " named \"" + std::string(name) + "\" in " + file_;
            return nullptr;
        }
        return it->second;
    }

    void Parse(std::string_view text, const std::string& file) {
        entries_ = parse_(text, file);
        error_.clear();
        loaded_ = true;
    }

    void Reset() {
        entries_.clear();
        error_.clear();
        loaded_ = false;
    }

private:
    void Load() {
        if (loaded_) return;
        loaded_ = true;
        if (auto text = ContentRoot::ReadText(file_, error_)) {
            try {
                entries_ = parse_(*text, file_);
            } catch (const ContentError& e) {
                error_ = e.what();
            }
        }
    }

    std::string file_;
    std::string kind_;
    Parser parse_;
    Entries entries_;
    std::string error_;
    bool loaded_ = false;
};

// Reads a catalogue file {"<list>": [{"name": "...", ...}, ...]}: each entry an object with a
// unique, non-empty name and every required key; read(data, key, value, ctx) reads each other
// key and gives false for one it does not know. Throws ContentError naming what is wrong.
template <class Data, class Read>
typename NamedCatalogue<Data>::Entries ParseNamedList(std::string_view text, const std::string& file,
                                                      const std::string& list, const std::string& kind,
                                                      std::initializer_list<std::string_view> required, Read read) {
    nlohmann::json doc = ParseContentJson(text, file);
    if (!doc.is_object() || doc.size() != 1 || !doc.contains(list) || !doc[list].is_array())
        throw ContentError(file + ": expected {\"" + list + "\": [" + kind + ", ...]}");
    typename NamedCatalogue<Data>::Entries entries;
    LoadContext ctx(file);
    for (const nlohmann::json& entry : doc[list]) {
        ctx.objectPath.clear();
        ctx.field.clear();
        if (!entry.is_object()) ctx.Fail("each " + kind + " is an object");
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            ctx.Fail("every " + kind + " needs a \"name\"");
        auto data = std::make_shared<Data>();
        data->name = entry["name"].get<std::string>();
        ctx.objectPath = data->name;
        for (std::string_view key : required)
            if (!entry.contains(key)) ctx.Fail("needs a \"" + std::string(key) + "\"");
        for (const auto& [key, value] : entry.items()) {
            ctx.field = key;
            if (key != "name" && !read(*data, key, value, ctx)) ctx.Fail("unknown key");
        }
        ctx.field.clear();
        if (!entries.emplace(data->name, data).second) ctx.Fail("the name is used twice");
    }
    return entries;
}

// Reads an asset authored by name (null for none) through get(name, error), failing the
// content file with get's reason.
template <class Asset, class Get>
void ReadNamedAsset(Asset& out, const nlohmann::json& v, LoadContext& ctx, const char* what, Get get) {
    if (v.is_null()) {
        out = Asset();
        return;
    }
    if (!v.is_string()) ctx.Fail(std::string("expected ") + what + " name");
    std::string error;
    out = get(v.get<std::string>(), error);
    if (!out) ctx.Fail(error);
}

} // namespace engine

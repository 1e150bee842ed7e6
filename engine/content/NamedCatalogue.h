#pragma once

#include "engine/content/ContentRoot.h"
#include "engine/content/LoadContext.h"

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

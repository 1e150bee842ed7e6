/*
 * Holds typed preferences in a map in memory and passes the whole map to a backend when flushed.
 * Reads look only at the map; changes go to the map and raise dirty_, which Flush needs to see
 * before it writes. The backend is read on construction and again by DropUnflushed. PlayerPrefs
 * sends its static calls to one shared store, which can be swapped at run time.
 */
#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <cstdint>

namespace engine {

bool MemoryPrefsBackend::Save(const PrefEntries& entries, std::string& error) {
    // Each failure uses up one count and leaves saved_ alone: after FailNextSaves(2) two saves
    // fail and the third stores.
    if (failSaves_ > 0) {
        --failSaves_;
        error = "memory backend: scripted failure";
        return false;
    }
    saved_ = entries;
    return true;
}

PreferenceStore::PreferenceStore(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
    entries_ = backend_->Load();
    // Asked only after Load, because the answer describes that load. A recovered load starts out
    // dirty, so the next Flush writes even if nothing is set.
    dirty_ = backend_->NeedsRewriteAfterLoad();
}

namespace {
template <class T>
const T* Find(const PrefEntries& entries, std::string_view key) {
    auto it = entries.find(key);
    // get_if gives null when the entry holds another type, so a wrong type and a missing key look
    // the same to the getters.
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by bits: -0 over 0 is a change worth saving, and NaN over the
// same NaN is not.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}
} // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(entries_, key);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(entries_, key);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(entries_, key);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

bool PreferenceStore::Flush() {
    // A clean store reports success without touching the backend.
    if (!dirty_) return true;
    std::string error;
    if (!backend_->Save(entries_, error)) {
        lastError_ = std::move(error);
        if (!failing_) {
            // Set before the sink is called, so a sink that asks SavingFails() sees the new state.
            // dirty_ stays true, which makes the next Flush try again.
            failing_ = true;
            if (saveStateSink_) saveStateSink_(true, lastError_);
        }
        return false;
    }
    lastError_.clear();
    dirty_ = false;
    if (failing_) {
        failing_ = false;
        if (saveStateSink_) saveStateSink_(false, {});
    }
    return true;
}

void PreferenceStore::DropUnflushed() {
    entries_ = backend_->Load();
    dirty_ = backend_->NeedsRewriteAfterLoad();
}

namespace {
// The function-local static is built on first use, so calls made during static initialization find
// a store too.
std::shared_ptr<PreferenceStore>& Installed() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
    return store;
}
} // namespace

void PlayerPrefs::Install(std::shared_ptr<PreferenceStore> store) {
    // Null installs a fresh memory store, so Store() can always dereference. A reference taken
    // from Store() earlier dies with the old store unless someone else owns it.
    Installed() = store ? std::move(store) : std::make_shared<PreferenceStore>();
}

PreferenceStore& PlayerPrefs::Store() { return *Installed(); }

} // namespace engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::map<std::string, PrefValue, std::less<>>;

// Where a store's entries persist. Load gives what was last stored well;
// Save replaces it whole and reports failure without partial effect.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual PrefEntries Load() = 0;
    virtual bool Save(const PrefEntries& entries, std::string& error) = 0;
    // True when the last Load had to recover (from a backup, say) and the entries
    // should be written again even though nothing changed.
    virtual bool NeedsRewriteAfterLoad() const { return false; }
};

// Keeps every entry in memory only. DropUnflushed() forgets what was set since
// the last good save, the way a crash would.
class MemoryPrefsBackend final : public PrefsBackend {
public:
    PrefEntries Load() override { return saved_; }
    bool Save(const PrefEntries& entries, std::string& error) override;
    const PrefEntries& Saved() const { return saved_; }
    void FailNextSaves(int count) { failSaves_ = count; }

private:
    PrefEntries saved_;
    int failSaves_ = 0;
};

// Typed key-value entries with defaults. Reading an entry as another type gives the default.
class PreferenceStore {
public:
    explicit PreferenceStore(std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>());

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the entries through the backend. On failure the error is kept,
    // the entries stay dirty and false is returned.
    bool Flush();
    bool IsDirty() const { return dirty_; }
    const std::string& LastError() const { return lastError_; }

    // Told once when flushing starts to fail (true, with the error) and once when a flush
    // works again (false), however often a failing flush is retried in between.
    using SaveStateSink = std::function<void(bool failing, const std::string& error)>;
    void OnSaveStateChange(SaveStateSink sink) { saveStateSink_ = std::move(sink); }
    // The last flush that wrote anything failed.
    bool SavingFails() const { return failing_; }

    // Forgets unflushed changes and reloads what the backend holds (a crash, for tests).
    void DropUnflushed();

    PrefsBackend& Backend() { return *backend_; }
    const PrefEntries& Entries() const { return entries_; }

private:
    void Set(std::string_view key, PrefValue value);

    std::unique_ptr<PrefsBackend> backend_;
    PrefEntries entries_;
    bool dirty_ = false;
    bool failing_ = false;
    std::string lastError_;
    SaveStateSink saveStateSink_;
};

// The process-wide store the game reads through class-level calls. A memory store
// serves until the executable or a test installs another.
class PlayerPrefs {
public:
    static void Install(std::shared_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) { return Store().GetString(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Flush(); }
};

} // namespace engine

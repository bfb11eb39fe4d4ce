// A typed key-value map kept in one JSON file: the common body of the save store and the older
// preference store.
#pragma once

#include "engine/store/AtomicFile.h"
#include "engine/store/BackgroundSync.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueFile {
public:
    using Value = std::variant<int, float, std::string, bool>;

    KeyValueFile(std::filesystem::path file, FileSync sync);
    // Finishes the syncs still owed and removes the swap file, which holds only the state before.
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // Reads the file. A missing file is an empty map; a damaged or unreadable one is moved aside, logged
    // as an error, and the map starts empty. A temporary file left by an interrupted write is dropped.
    void Load();
    // Writes the whole map atomically; false (and logged) when the file could not be written. The file is
    // renamed into place before the call returns; the sync its FileSync asks for follows on a worker. Once
    // the text has reached its size, a save allocates nothing.
    bool Save() const;
    // Waits until every saved state has been synced as the FileSync asks.
    void Flush() const;

    bool Has(std::string_view key) const;
    // The value under `key` when it exists and holds a T; otherwise none.
    template <typename T> const T* Get(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    // The value under `key`, or `defaultValue` when it is absent or holds another type.
    template <typename T> T GetOr(std::string_view key, T defaultValue) const {
        const T* v = Get<T>(key);
        return v ? *v : std::move(defaultValue);
    }
    void Set(std::string_view key, Value value);
    bool Erase(std::string_view key);
    void Clear() { values_.clear(); }
    size_t Size() const { return values_.size(); }

    const std::filesystem::path& Path() const { return file_; }
    FileSync Sync() const { return sync_; }
    void SetSync(FileSync sync);

private:
    std::filesystem::path file_;
    std::filesystem::path temp_;
    FileSync sync_;
    std::map<std::string, Value, std::less<>> values_;
    // The serialised text, kept so that its storage is reused by every save.
    mutable std::string text_;
    mutable std::unique_ptr<BackgroundSync> syncer_;
};

} // namespace engine

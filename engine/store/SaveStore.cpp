/*
 * Answers reads from a map in memory and writes the whole file after a change. Setters go through
 * Write, or fill the map themselves as SetInts does, and they all end in Commit, which saves and
 * tracks whether saving currently fails.
 */
#include "engine/store/SaveStore.h"

namespace engine {

SaveStore::SaveStore(std::filesystem::path folder, std::string_view fileName, FileSync sync)
    : file_(folder / fileName, sync) {
    AtomicFile::EnsureFolder(folder);
    file_.Load();
}

bool SaveStore::HasKey(std::string_view key) const {
    return file_.Has(key);
}

int SaveStore::GetInt(std::string_view key, int defaultValue) const {
    return file_.GetOr(key, defaultValue);
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
    return file_.GetOr(key, defaultValue);
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return file_.GetOr(key, std::string(defaultValue));
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) const {
    return file_.GetOr(key, defaultValue);
}

bool SaveStore::SetInt(std::string_view key, int value) {
    return Write(key, value);
}
bool SaveStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}
bool SaveStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}
bool SaveStore::SetBool(std::string_view key, bool value) {
    return Write(key, value);
}

bool SaveStore::SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
    // All values enter the map before the single save. An empty list still writes the file.
    for (const auto& [key, value] : values)
        file_.Set(key, value);
    return Commit();
}

bool SaveStore::DeleteKey(std::string_view key) {
    // Erase tells whether the key existed; for an absent key the result is true and Commit is not
    // reached.
    return !file_.Erase(key) || Commit();
}

bool SaveStore::DeleteAll() {
    file_.Clear();
    return Commit();
}

bool SaveStore::Write(std::string_view key, KeyValueFile::Value value) {
    file_.Set(key, std::move(value));
    return Commit();
}

bool SaveStore::Commit() {
    const bool saved = file_.Save();
    const bool newFailure = !saved && !failing_;
    // Updated before the handler runs, so a handler that saves and fails again does not call
    // itself. For fail, fail, success, fail it runs on the first and the fourth.
    failing_ = !saved;
    if (newFailure && onWriteFailure_) onWriteFailure_();
    return saved;
}

} // namespace engine

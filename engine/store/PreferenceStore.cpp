/*
 * Keeps preferences in an in-memory map that is read once in the constructor and reaches the disk
 * only through Save(), so changes made since the last Save() are lost when the store goes away.
 * Saves ask for no sync.
 */
#include "engine/store/PreferenceStore.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path folder, std::string_view fileName)
    : file_(folder / fileName, FileSync::None) {
    AtomicFile::EnsureFolder(folder);
    file_.Load();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return file_.Has(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return file_.GetOr(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return file_.GetOr(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // The default becomes a std::string because GetOr looks up exactly the type of its default,
    // and string_view is not one the map can hold.
    return file_.GetOr(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    file_.Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    file_.Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    file_.Set(key, std::string(value));
}
void PreferenceStore::DeleteKey(std::string_view key) {
    file_.Erase(key);
}
void PreferenceStore::DeleteAll() {
    file_.Clear();
}

bool PreferenceStore::Save() {
    return file_.Save();
}

} // namespace engine

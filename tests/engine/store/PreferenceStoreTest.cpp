/*
 * Checks the preference store, which holds changes in memory until Save is called. A second store
 * opened on the same folder shows what has really reached the file.
 */
#include "engine/store/PreferenceStore.h"

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::TempFolder;

TEST(PreferenceStore, ValuesReachTheFileOnlyOnSave) {
    TempFolder folder;
    PreferenceStore prefs(folder.Path());
    prefs.SetInt("qv58gold", 120);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("qv58allycharacterInven", "13");
    EXPECT_FALSE(PreferenceStore(folder.Path()).HasKey("qv58gold"));

    ASSERT_TRUE(prefs.Save());
    PreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("qv58gold"), 120);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("qv58allycharacterInven"), "13");
    // The key holds the text "13"; asking for an int gives the default instead of converting it.
    EXPECT_EQ(reopened.GetInt("qv58allycharacterInven", -1), -1);
    EXPECT_EQ(reopened.GetInt("absent", 4), 4);
}

TEST(PreferenceStore, DeleteAllThenSaveLeavesItEmptyAndSparesTheSaveStore) {
    TempFolder folder;
    SaveStore save(folder.Path());
    save.SetInt("qv58gold", 7);
    PreferenceStore prefs(folder.Path());
    prefs.SetInt("qv58gold", 120);
    prefs.Save();

    PreferenceStore again(folder.Path());
    again.DeleteAll();
    EXPECT_FALSE(again.HasKey("qv58gold"));
    // The deletion above changed only this object, so it needs a save like any other change.
    again.Save();
    EXPECT_FALSE(PreferenceStore(folder.Path()).HasKey("qv58gold"));
    // Both stores use the same folder and the same key, so this fails if clearing one touches the
    // other's data.
    EXPECT_EQ(SaveStore(folder.Path()).GetInt("qv58gold"), 7);
}

TEST(PreferenceStore, DamagedFileIsMovedAsideAndReadsEmpty) {
    TempFolder folder;
    // The text breaks off inside an object, so it cannot be parsed.
    folder.Write("preferences.json", "{\"entries\":{\"qv58gold\":");
    LogCapture log;
    PreferenceStore prefs(folder.Path());
    EXPECT_FALSE(prefs.HasKey("qv58gold"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
    EXPECT_EQ(folder.CountStartingWith("preferences.json.corrupt-"), 1);
}

} // namespace
} // namespace engine

/*
 * Checks that the save store puts each change on disk at once and survives damaged, unreadable or
 * half-written files. A test typically changes or damages a folder, opens a new SaveStore on it
 * and compares what that store reads, since the constructor is where the file is loaded and bad
 * files are moved aside. Writes go to save.json.tmp, which then replaces save.json, so a failed
 * write leaves the earlier state in place. The last test covers the choice of the default data
 * folder from environment variables.
 */
#include "engine/store/SaveStore.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/StorePaths.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

using testing::FileSizeLimit;
using testing::TempFolder;

TEST(SaveStore, EveryValueSurvivesANewStoreOnTheSameFolder) {
    TempFolder folder;
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity()};
    SaveStore store(folder.Path());
    store.SetInt("gold", 120);
    store.SetInt("min", std::numeric_limits<int>::min());
    for (size_t i = 0; i < std::size(floats); ++i)
        store.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because NaN is checked only for being NaN, not for its exact bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("inventory", "35");
    store.SetString("odd", "quote \" slash \\ tab \t line\n \xC3\xA9");
    store.SetString("empty", "");
    store.SetBool("flag", true);

    // The first store is still open: everything must already be in the file.
    SaveStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("gold"), 120);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int>::min());
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default 42 is none of the stored values, so a lost key cannot pass as a match.
        const float read = reopened.GetFloat("f" + std::to_string(i), 42.0f);
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof(float)), 0) << i << ": " << read;
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("inventory"), "35");
    EXPECT_EQ(reopened.GetString("odd"), "quote \" slash \\ tab \t line\n \xC3\xA9");
    EXPECT_TRUE(reopened.HasKey("empty"));
    // The default differs from the stored empty text, which shows that an empty value is not taken
    // for an absent one.
    EXPECT_EQ(reopened.GetString("empty", "x"), "");
    EXPECT_TRUE(reopened.GetBool("flag"));
}

TEST(SaveStore, InvalidUtf8IsWrittenAsReplacementCharacters) {
    // EF BF BD is the replacement character U+FFFD. In these cases each offending byte gets one of
    // its own, so the three bytes of a surrogate become three characters.
    const struct {
        std::string stored, read;
    } cases[] = {
        {"caf\xE9", "caf\xEF\xBF\xBD"},                 // a lone Latin-1 byte
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // an encoded surrogate
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // an overlong form
        {"\xF0\x9F\x98", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // cut short
        {"\xF0\x9F\x98\x80 ok", "\xF0\x9F\x98\x80 ok"},     // valid, kept as it is
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // The text serves as key and value alike, so keys must be repaired too; the lookup below
        // uses the repaired form.
        ASSERT_TRUE(SaveStore(folder.Path()).SetString(c.stored, c.stored));
        SaveStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetString(c.read), c.read) << c.stored;
    }
}

TEST(SaveStore, AbsentKeyGivesTheDefaultAndCreatesNothing) {
    TempFolder folder;
    SaveStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("qv58stage"));
    EXPECT_EQ(store.GetInt("qv58stage", 1), 1);
    EXPECT_EQ(store.GetFloat("qv58currhp", std::numeric_limits<float>::max()),
              std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetString("qv58currbuff", "none"), "none");
    EXPECT_TRUE(store.GetBool("b", true));
    EXPECT_FALSE(store.HasKey("qv58stage"));
    // Reading with defaults must not create the save file.
    EXPECT_FALSE(std::filesystem::exists(store.FilePath()));
}

TEST(SaveStore, ValueOfAnotherTypeReadsAsTheDefault) {
    TempFolder folder;
    SaveStore store(folder.Path());
    // The values all amount to one, so a getter that converted between types would return 1 or
    // true instead of the default.
    store.SetInt("i", 1);
    store.SetFloat("f", 1.0f);
    store.SetString("s", "1");
    store.SetBool("b", true);
    for (const char* key : {"f", "s", "b"})
        EXPECT_EQ(store.GetInt(key, -7), -7) << key;
    for (const char* key : {"i", "s", "b"})
        EXPECT_EQ(store.GetFloat(key, -7.0f), -7.0f) << key;
    for (const char* key : {"i", "f", "b"})
        EXPECT_EQ(store.GetString(key, "d"), "d") << key;
    for (const char* key : {"i", "f", "s"})
        EXPECT_FALSE(store.GetBool(key, false)) << key;
    // A new write of another type replaces the value.
    store.SetString("i", "now text");
    EXPECT_EQ(SaveStore(folder.Path()).GetString("i"), "now text");
}

TEST(SaveStore, DeletedKeysStayDeletedInANewStore) {
    TempFolder folder;
    SaveStore store(folder.Path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never there"));
    SaveStore reopened(folder.Path());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetInt("b"), 2);
    reopened.DeleteAll();
    // The store that deleted everything is still open, so the deletion must already be in the
    // file.
    EXPECT_FALSE(SaveStore(folder.Path()).HasKey("b"));
}

TEST(SaveStore, UnfinishedTemporaryFileLeavesThePreviousValueReadable) {
    TempFolder folder;
    SaveStore(folder.Path()).SetInt("gold", 300);
    // A crash after writing half of the next state, before the rename.
    folder.Write("save.json.tmp", "{\"version\":1,\"entries\":{\"gold\":{\"type\":\"int\",\"va");

    LogCapture log;
    SaveStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("gold"), 300);
    // A leftover temporary file is an expected trace of a crash: it is removed on opening without
    // an error being logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.json.tmp"));
}

TEST(SaveStore, FailedWriteKeepsTheLastWrittenStateOnDisk) {
    TempFolder folder;
    SaveStore store(folder.Path());
    store.SetInt("gold", 300);

    LogCapture log;
    {
        // Eight bytes are too few for any saved state, so the write fails partway. The inner scope
        // lifts the limit before the checks that follow.
        FileSizeLimit full(8);
        EXPECT_FALSE(store.SetInt("gold", 301));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write"));
    EXPECT_EQ(store.GetInt("gold"), 301); // this session keeps the value
    // The failed write touched only the temporary file, so a new store still finds 300.
    EXPECT_EQ(SaveStore(folder.Path()).GetInt("gold"), 300);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.json.tmp"));
}

TEST(SaveStore, SomethingInTheTemporaryFilesPlaceIsMovedAsideAndTheSaveGoesThrough) {
    // The folder has a child, so a plain remove would fail on it. The dangling link is easy to
    // miss, because an existence check that follows links reports nothing there.
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path& temp);
    } cases[] = {
        {"folder",
         [](const std::filesystem::path& temp) { std::filesystem::create_directories(temp / "x"); }},
        {"dangling link",
         [](const std::filesystem::path& temp) {
             std::filesystem::create_symlink("/nonexistent/dir/x", temp);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        SaveStore store(folder.Path());
        // Placed after the store is opened, so it is the save that meets the obstacle and not the
        // clean-up on opening.
        c.make(folder.Path() / "save.json.tmp");
        EXPECT_TRUE(store.SetInt("gold", 1));
        // The second save finds the place free again, which is why only one moved-aside copy is
        // expected at the end.
        EXPECT_TRUE(store.SetInt("gold", 2));
        EXPECT_EQ(SaveStore(folder.Path()).GetInt("gold"), 2);
        EXPECT_EQ(folder.CountStartingWith("save.json.tmp.corrupt-"), 1);
    }
}

TEST(SaveStore, DamagedFileIsMovedAsideAndDefaultsAreServed) {
    const std::string valid = "{\"version\":1,\"entries\":{\"gold\":{\"type\":\"int\",\"value\":5}}}";
    // Damage ranges from broken JSON to valid JSON of the wrong shape. The binary case passes its
    // length of 11, since its first byte is zero and would otherwise end the string.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"binary", std::string("\x00\xff\xfe garbage", 11)},
        {"not an object", "[1, 2]"},
        {"no entries", "{\"version\":1}"},
        {"entries not an object", "{\"entries\":7}"},
        // Too deep for anything that writes or walks the value recursively (the version warning did).
        {"deeply nested version",
         "{\"version\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"entries\":{}}"},
        {"deeply nested value", "{\"entries\":{\"gold\":" + std::string(100000, '{') + "}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("save.json", c.bytes);
        LogCapture log;
        SaveStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("gold"));
        EXPECT_EQ(store.GetInt("gold", 9), 9);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
        // Must stop the test on failure: with no copy in the folder, the loop below would compare
        // nothing and still pass.
        ASSERT_EQ(folder.CountStartingWith("save.json.corrupt-"), 1);
        for (const auto& e : std::filesystem::directory_iterator(folder.Path())) {
            if (e.path().filename().string().starts_with("save.json.corrupt-")) {
                // The copy has to match byte for byte, so that whatever can be recovered from it
                // is kept.
                EXPECT_EQ(folder.Read(e.path().filename().string()), c.bytes);
            }
        }
        // The store works from defaults and writes a fresh file.
        EXPECT_TRUE(store.SetInt("gold", 1));
        EXPECT_EQ(SaveStore(folder.Path()).GetInt("gold"), 1);
    }
}

TEST(SaveStore, SecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    TempFolder folder;
    // Opening the store is enough to move the file aside, so the blocks do nothing else. The two
    // openings follow each other at once, and the copies still need different names.
    folder.Write("save.json", "{");
    { SaveStore store(folder.Path()); }
    folder.Write("save.json", "[");
    { SaveStore store(folder.Path()); }
    EXPECT_EQ(folder.CountStartingWith("save.json.corrupt-"), 2);
}

TEST(SaveStore, UnreadableFileIsMovedAside) {
    TempFolder folder;
    // Permissions do not stop root, so unreadability is made with a folder where the file should be.
    std::filesystem::create_directory(folder.Path() / "save.json");
    LogCapture log;
    SaveStore store(folder.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_EQ(folder.CountStartingWith("save.json.corrupt-"), 1);
    // Moving the folder aside frees the name, so saving works again in the same session.
    EXPECT_TRUE(store.SetInt("gold", 1));
    EXPECT_EQ(SaveStore(folder.Path()).GetInt("gold"), 1);
}

TEST(SaveStore, DamagedValueReadsAsAbsentAndTheOthersSurvive) {
    TempFolder folder;
    // Only "gold" is good. The bad numbers must be refused, not bent to fit: 18446744073709551615
    // would become -1 if cut down to an int, and 1e-400 would become 0. "long" is a 1 followed by
    // 400 zeros.
    folder.Write("save.json", R"({"version":1,"entries":{
        "gold":{"type":"int","value":5},
        "big":{"type":"int","value":99999999999},
        "huge":{"type":"int","value":18446744073709551615},
        "over":{"type":"int","value":1e400},
        "under":{"type":"int","value":-1E+400},
        "long":{"type":"int","value":1)" +
                                  std::string(400, '0') + R"(},
        "tiny":{"type":"int","value":1e-400},
        "hp":{"type":"float","value":"1,5"},
        "odd":{"type":"colour","value":1},
        "flat":7}})");
    LogCapture log;
    SaveStore store(folder.Path());
    EXPECT_EQ(store.GetInt("gold"), 5);
    for (const char* key : {"big", "huge", "over", "under", "long", "tiny", "hp", "odd", "flat"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    // One error for each of the nine bad entries. The count is taken after the lookups, so asking
    // for a bad key must not log again.
    EXPECT_EQ(log.Count(LogLevel::Error), 9);
    // The file as a whole can be parsed, so it stays in place and only the bad entries are
    // dropped.
    EXPECT_EQ(folder.CountStartingWith("save.json.corrupt-"), 0);
}

TEST(SaveStore, FloatsUseTheInvariantFormatWhateverTheLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR", "ru_RU.UTF-8"};
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // No locale was changed if none could be set, so skipping here leaves nothing to restore.
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    TempFolder folder;
    {
        SaveStore store(folder.Path());
        store.SetFloat("hp", 1.5f);
        SaveStore reopened(folder.Path());
        // Writing and reading both happen under the comma locale, where locale-aware conversion
        // would produce or expect "1,5".
        EXPECT_EQ(reopened.GetFloat("hp"), 1.5f);
    }
    std::setlocale(LC_ALL, previous.c_str());
    // The float is stored as quoted text with a point.
    EXPECT_NE(folder.Read("save.json").find("\"1.5\""), std::string::npos);
}

TEST(SaveStore, MissingFolderIsCreated) {
    TempFolder folder;
    // Two levels are missing, so creating just the last folder would not be enough.
    const auto nested = folder.Path() / "a" / "b";
    SaveStore store(nested);
    EXPECT_TRUE(store.SetInt("x", 1));
    EXPECT_TRUE(std::filesystem::exists(nested / "save.json"));
}

TEST(StorePaths, DataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are needed because setenv may invalidate what getenv returned; the old pointers are
    // used afterwards only as null tests.
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(StorePaths::DefaultDataFolder("Game"), std::filesystem::path("/xdg/data/Game"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules accept only absolute paths, so a relative one is ignored and the folder under
    // HOME is used.
    EXPECT_EQ(StorePaths::DefaultDataFolder("Game"), std::filesystem::path("/home/player/.local/share/Game"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(StorePaths::DefaultDataFolder("Game"), std::filesystem::path("/home/player/.local/share/Game"));

    // The variable is unset at this point, so if it was absent at the start there is nothing to
    // put back.
    if (oldXdg) ::setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", keepHome.c_str(), 1);
}

} // namespace
} // namespace engine

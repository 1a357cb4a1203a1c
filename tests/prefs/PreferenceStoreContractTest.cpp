// What every preference store promises, run against the in-memory store and the SQLite store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "engine/PreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/prefs/PrefsTestSupport.h"

namespace {

using engine::PreferenceStore;
using engine::PrefValue;

// Pairs a store's name with the function that opens it. The folder is passed to both kinds, though
// the in-memory one ignores it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const prefs_test::TempDir&)> open;
};

// Test names and failure messages show the store by name rather than as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    // Runs before each test on a new fixture, so a test starts with an empty store in a scratch
    // folder of its own.
    void SetUp() override { store_ = GetParam().open(dir_); }

    // Must stay declared before `store_`: members are destroyed in reverse order, so the store
    // closes its file before the folder is removed.
    prefs_test::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

// None of these defaults equals a value stored in the cases below, so a read that falls back
// cannot be mistaken for one that found something.
constexpr std::int32_t kIntDefault = -7;
constexpr float kFloatDefault = 2.5f;
constexpr const char* kStringDefault = "fallback";

struct TypedReadCase {
    const char* name;
    std::optional<PrefValue> stored;  // nothing: the key is never written
    std::int32_t expectInt;
    float expectFloat;
    std::string expectString;
};

TEST_P(PreferenceStoreContract, TypedReadsGiveTheValueOrTheDefault) {
    // A read answers for the stored type alone and does not convert: the string "42" read as an
    // int gives -7, and the int 42 read as a float gives 2.5. Zero and the empty string count as
    // stored values, not as absent ones.
    const TypedReadCase cases[] = {
        {"absent", std::nullopt, kIntDefault, kFloatDefault, kStringDefault},
        {"int", PrefValue(std::int32_t{42}), 42, kFloatDefault, kStringDefault},
        {"float", PrefValue(0.75f), kIntDefault, 0.75f, kStringDefault},
        {"string", PrefValue(std::string("42")), kIntDefault, kFloatDefault, "42"},
        {"empty string", PrefValue(std::string()), kIntDefault, kFloatDefault, ""},
        {"zero int", PrefValue(std::int32_t{0}), 0, kFloatDefault, kStringDefault},
    };
    for (const TypedReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("key ") + c.name;
        if (c.stored) {
            // `get_if` gives null for the types the variant does not hold, so exactly one of the
            // three setters runs.
            if (const auto* i = std::get_if<std::int32_t>(&*c.stored)) store_->SetInt(key, *i);
            if (const auto* f = std::get_if<float>(&*c.stored)) store_->SetFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&*c.stored)) store_->SetString(key, *s);
        }
        EXPECT_EQ(store_->GetInt(key, kIntDefault), c.expectInt);
        EXPECT_EQ(store_->GetFloat(key, kFloatDefault), c.expectFloat);
        EXPECT_EQ(store_->GetString(key, kStringDefault), c.expectString);
        EXPECT_EQ(store_->HasKey(key), c.stored.has_value());
        EXPECT_EQ(store_->Get(key), c.stored);
    }
}

TEST_P(PreferenceStoreContract, WritingAnotherTypeReplacesTheValue) {
    store_->SetInt("coins", 10);
    store_->SetString("coins", "ten");
    // A key holds one value whatever its type, so the string has pushed out the 10 and the int
    // read falls back to its default.
    EXPECT_EQ(store_->GetInt("coins", -1), -1);
    EXPECT_EQ(store_->GetString("coins", ""), "ten");
    store_->SetFloat("coins", 10.5f);
    EXPECT_EQ(store_->Get("coins"), PrefValue(10.5f));
    EXPECT_EQ(store_->Keys(), std::vector<std::string>{"coins"});
}

TEST_P(PreferenceStoreContract, ValuesWrittenTogetherReadAsWrittenOneByOne) {
    // Gives "coins" a string first, so the batch has to replace a value of another type as well as
    // add new keys. That is also why four keys remain, not five.
    store_->SetString("coins", "old");
    store_->SetMany({{"coins", std::int32_t{40}},
                     {"isItemBaughted3", std::int32_t{1}},
                     {"volume", 0.5f},
                     {"name", std::string("Ann")}});
    EXPECT_EQ(store_->Get("coins"), PrefValue(std::int32_t{40}));
    EXPECT_EQ(store_->GetInt("isItemBaughted3", 0), 1);
    EXPECT_EQ(store_->GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(store_->GetString("name", ""), "Ann");
    EXPECT_EQ(store_->Keys().size(), 4u);
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetFloat("b", 2.0f);
    store_->SetString("c", "3");
    store_->DeleteKey("b");
    // Deleting a key that does not exist must pass quietly and leave the others alone.
    store_->DeleteKey("never written");
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_EQ(store_->GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"a", "c"}));

    store_->DeleteAll();
    EXPECT_TRUE(store_->Keys().empty());
    EXPECT_EQ(store_->GetInt("a", 9), 9);
    store_->SetInt("a", 5);  // the store stays usable after clearing
    EXPECT_EQ(store_->GetInt("a", 9), 5);
}

TEST_P(PreferenceStoreContract, KeysComeInByteOrder) {
    // Upper case before lower case, multi-byte UTF-8 after ASCII, a prefix before its extensions.
    for (const char* key : {"b", "\xC3\xA4", "a", "B", "ab", ""}) store_->SetInt(key, 1);
    // The order compares bytes as unsigned: 0xC3 sorts after 'b' (0x62), whereas as a signed char
    // it would be negative and come first. The empty key is a valid key.
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"", "B", "a", "ab", "b", "\xC3\xA4"}));
}

TEST_P(PreferenceStoreContract, KeysAreComparedWhole) {
    // string_view keys that are slices of longer text, and keys holding a NUL byte.
    const std::string text = "level7-best";
    // The view covers "level7" but the text goes on with "-best" and no terminator between, so a
    // store that ignored the view's length would save the wrong key.
    store_->SetInt(std::string_view(text).substr(0, 6), 7);
    // The explicit length 3 is needed: built from the literal alone, the string would end at the
    // NUL and be just "x".
    store_->SetInt(std::string("x\0y", 3), 1);
    EXPECT_EQ(store_->GetInt("level7", 0), 7);
    EXPECT_FALSE(store_->HasKey("level"));
    EXPECT_FALSE(store_->HasKey("x"));
    EXPECT_EQ(store_->GetInt(std::string("x\0y", 3), 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const prefs_test::TempDir&) { return engine::MakeMemoryPreferenceStore(); }},
        StoreKind{"Sqlite",
                  [](const prefs_test::TempDir& dir) -> std::unique_ptr<PreferenceStore> {
                      return platform::SqlitePreferenceStore::Open(dir.Root(), {});
                  }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace

// Reading JSON documents into records by field name: the downloaded ad settings and house-ad list
// are the shapes that matter, so the records here mirror them.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <mutex>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace {

struct Settings {
    std::int32_t frequency = 0;
    std::int32_t isInReview = 0;
    float reviewVersion = 0.0f;
    bool enabled = true;  // a default that is not zero
    bool operator==(const Settings&) const = default;
};

struct Game {
    std::string gameName;
    std::string gameURL;
    bool operator==(const Game&) const = default;
};

struct GameList {
    std::string id;
    std::vector<Game> games;
    bool operator==(const GameList&) const = default;
};

}  // namespace

template <>
struct engine::JsonFields<Settings> {
    static constexpr auto fields =
        std::make_tuple(engine::Field("frequency", &Settings::frequency),
                        engine::Field("isInReview", &Settings::isInReview),
                        engine::Field("reviewVersion", &Settings::reviewVersion),
                        engine::Field("enabled", &Settings::enabled));
};
template <>
struct engine::JsonFields<Game> {
    static constexpr auto fields = std::make_tuple(engine::Field("gameName", &Game::gameName),
                                                   engine::Field("gameURL", &Game::gameURL));
};
template <>
struct engine::JsonFields<GameList> {
    static constexpr auto fields = std::make_tuple(engine::Field("id", &GameList::id),
                                                   engine::Field("games", &GameList::games));
};

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Captures the engine log's warnings while a test runs.
class JsonRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        subscription_ = engine::Log::Subscribe([this](const engine::LogMessage& message) {
            const std::lock_guard lock(mutex_);
            if (message.type == engine::LogType::Warning) warnings_.push_back(message.text);
        });
    }
    void TearDown() override { engine::Log::Unsubscribe(subscription_); }

    [[nodiscard]] std::vector<std::string> TakeWarnings() {
        const std::lock_guard lock(mutex_);
        return std::exchange(warnings_, {});
    }

  private:
    int subscription_ = 0;
    std::mutex mutex_;
    std::vector<std::string> warnings_;
};

struct SettingsCase {
    const char* text;
    Settings expect;
    std::vector<std::string> wrongTypes;
};

TEST_F(JsonRecordTest, FieldsReadByNameWithDefaultsAndDefinedConversions) {
    const Settings fresh;
    const SettingsCase cases[] = {
        // missing keys keep the record's defaults; unknown keys are ignored
        {R"({})", fresh, {}},
        {R"({"frequency": 4})", {4, 0, 0.0f, true}, {}},
        {R"({"Frequency": 9, "frequency ": 9, "extra": {"frequency": 9}, "list": [1]})", fresh, {}},
        {R"({"frequency": 3, "isInReview": 1, "reviewVersion": 1.2, "enabled": false})",
         {3, 1, 1.2f, false},
         {}},
        {R"({"frequency": 1, "frequency": 2})", {2, 0, 0.0f, true}, {}},  // the last one wins
        // numbers of another kind convert in a defined way
        {R"({"frequency": 12.9, "isInReview": -12.9})", {12, -12, 0.0f, true}, {}},
        {R"({"frequency": 1e20, "isInReview": -1e20})", {kIntMax, kIntMin, 0.0f, true}, {}},
        {R"({"frequency": 4294967296, "isInReview": -4294967296})",
         {kIntMax, kIntMin, 0.0f, true},
         {}},
        {R"({"frequency": 18446744073709551615})", {kIntMax, 0, 0.0f, true}, {}},
        {R"({"reviewVersion": 7})", {0, 0, 7.0f, true}, {}},
        {R"({"reviewVersion": 1e300})", {0, 0, FLT_MAX, true}, {}},
        {R"({"reviewVersion": -1e300})", {0, 0, -FLT_MAX, true}, {}},
        // wrong JSON types leave the field at its default and are named; the rest still reads
        {R"({"frequency": "4", "isInReview": 1})", {0, 1, 0.0f, true}, {"frequency"}},
        {R"({"frequency": true, "reviewVersion": "1.2", "enabled": 1})",
         fresh,
         {"frequency", "reviewVersion", "enabled"}},
        {R"({"frequency": null, "isInReview": [1], "reviewVersion": {}})",
         fresh,
         {"frequency", "isInReview", "reviewVersion"}},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.text);
        Settings read{99, 99, 99.0f, false};
        std::vector<std::string> wrongTypes;
        ASSERT_TRUE(engine::ReadJsonInto(c.text, read, nullptr, &wrongTypes));
        EXPECT_EQ(read, c.expect);
        EXPECT_EQ(wrongTypes, c.wrongTypes);
        const std::vector<std::string> logged = TakeWarnings();
        EXPECT_EQ(logged.size(), c.wrongTypes.empty() ? 0u : 1u);
        for (const std::string& path : c.wrongTypes) {
            ASSERT_FALSE(logged.empty());
            EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
        }
    }
}

TEST_F(JsonRecordTest, TextThatIsNotOneObjectLeavesTheTargetAsItWas) {
    const char* const texts[] = {
        "",
        "   ",
        "{",
        R"({"frequency": 4,})",
        "[1, 2]",
        "42",
        "null",
        "\"{}\"",
        "{} trailing",
        "{\"frequency\": 4} {}",
        "\xEF\xBB\xBF{",
        "{'a': 1}",
        "{\"id\": \"\xC3\x28\"}",  // invalid UTF-8 inside a string
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const GameList before{"1", {{"kept", "url"}}};
        GameList target = before;
        std::string error;
        EXPECT_FALSE(engine::ReadJsonInto(text, target, &error));
        EXPECT_EQ(target, before);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(engine::ParseJsonRecord<GameList>(text));
        // Whether a failed read is worth a line is the caller's choice.
        EXPECT_TRUE(TakeWarnings().empty());
    }
}

// One number out of a double's range, in a field the game reads or one it does not, never makes a
// document unreadable: it reads as the largest double of its sign, and the field clamps that.
TEST_F(JsonRecordTest, NumbersTooLargeForADoubleAreClampedNotFatal) {
    struct Case {
        std::string text;
        Settings expect;
    };
    const Case cases[] = {
        {R"({"frequency": 3, "unused": 1e400})", {3, 0, 0.0f, true}},
        {R"({"frequency": 1e400, "isInReview": -1e400})", {kIntMax, kIntMin, 0.0f, true}},
        {R"({"reviewVersion": -1E+999999999999999999999})", {0, 0, -FLT_MAX, true}},
        {R"({"frequency": 2, "unused": [1e400, {"deep": -0.5e401}], "s": "1e400"})",
         {2, 0, 0.0f, true}},
        // 400 digits before the point, and tiny numbers that round to zero
        {R"({"frequency": )" + std::string(400, '9') + R"(, "isInReview": 1e-400})",
         {kIntMax, 0, 0.0f, true}},
        {R"({"frequency": 0.000e999, "isInReview": 17})", {0, 17, 0.0f, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings read;
        std::string error;
        ASSERT_TRUE(engine::ReadJsonInto(c.text, read, &error)) << error;
        EXPECT_EQ(read, c.expect);
    }
    GameList list;
    ASSERT_TRUE(
        engine::ReadJsonInto(R"({"id": "1", "games": [{"gameName": "a"}], "n": 1e400})", list));
    EXPECT_EQ(list, (GameList{"1", {{"a", ""}}}));
}

// Bodies no real document comes near are refused before the parser sees them.
TEST_F(JsonRecordTest, TooLargeOrTooDeepTextIsRefusedReadably) {
    const engine::JsonLimits limits;
    const std::string padding(limits.maxBytes, ' ');
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"{\"id\": \"1\"}" + padding, "bytes, more than the"},
        {std::string(100000, '['), "bytes, more than the"},
        {"{\"a\": " + std::string(33, '[') + std::string(33, ']') + "}", "nests deeper than 32"},
        {"{\"a\": " + std::string(1000, '{'), "nests deeper than 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto result = engine::ParseJsonRecord<GameList>(c.text);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    }
    // Brackets inside strings are text, and the deepest real nesting reads.
    const std::string inString = "{\"id\": \"" + std::string(100, '[') + "\\\"\"}";
    EXPECT_TRUE(engine::ParseJsonRecord<GameList>(inString));
    const std::string deepest =
        "{\"a\": " + std::string(31, '[') + std::string(31, ']') + ", \"id\": \"1\"}";
    EXPECT_TRUE(engine::ParseJsonRecord<GameList>(deepest));
}

TEST_F(JsonRecordTest, ArraysOfRecordsKeepTheirOrderAndPositions) {
    GameList list{"old", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}};
    ASSERT_TRUE(engine::ReadJsonInto(R"({"id": "1", "title": "ignored", "games": [
        {"gameName": "First", "gameURL": "https://example.test/1", "gameImageURL": "ignored"},
        {"gameName": "Second"},
        7,
        {"gameName": 5, "gameURL": "https://example.test/4"}
    ]})",
                                     list));
    // The array replaces the old list; a bad element stays in its place as an empty record.
    const GameList expect{"1",
                          {{"First", "https://example.test/1"},
                           {"Second", ""},
                           {"", ""},
                           {"", "https://example.test/4"}}};
    EXPECT_EQ(list, expect);
    const std::vector<std::string> logged = TakeWarnings();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("games[2], games[3].gameName"), std::string::npos) << logged[0];

    ASSERT_TRUE(engine::ReadJsonInto(R"({"id": "1", "games": []})", list));
    EXPECT_TRUE(list.games.empty());
    ASSERT_TRUE(engine::ReadJsonInto(R"({"id": "1", "games": {"gameName": "x"}})", list));
    EXPECT_TRUE(list.games.empty());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(JsonRecordTest, ManyBadElementsGiveOneShortWarning) {
    std::string text = R"({"games": [)";
    for (int i = 0; i < 500; ++i) text += i == 0 ? "1" : ", 1";
    text += "]}";
    GameList list;
    ASSERT_TRUE(engine::ReadJsonInto(text, list));
    EXPECT_EQ(list.games.size(), 500u);
    const std::vector<std::string> logged = TakeWarnings();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_LT(logged[0].size(), 200u);
    EXPECT_NE(logged[0].find("and 492 more"), std::string::npos) << logged[0];
}

TEST_F(JsonRecordTest, UnicodeTextReadsAndWritesUnchanged) {
    const std::string moneyBag = "\xF0\x9F\x92\xB0";  // U+1F4B0
    for (const char* text : {"{\"gameName\": \"Coins \xF0\x9F\x92\xB0 \xC3\xA9\"}",
                             R"({"gameName": "Coins \ud83d\udcb0 \u00e9"})"}) {
        SCOPED_TRACE(text);
        Game game;
        ASSERT_TRUE(engine::ReadJsonInto(text, game));
        EXPECT_EQ(game.gameName, "Coins " + moneyBag + " \xC3\xA9");
        Game again;
        ASSERT_TRUE(engine::ReadJsonInto(engine::ToJson(game), again));
        EXPECT_EQ(again, game);
    }
    // A lone surrogate escape is not text.
    Game game;
    EXPECT_FALSE(engine::ReadJsonInto(R"({"gameName": "\ud83d"})", game));
    // Bytes that are not UTF-8 cannot go out as JSON; they are replaced, not dropped silently.
    EXPECT_EQ(engine::ToJson(Game{"a\xFF", ""}),
              "{\"gameName\":\"a\xEF\xBF\xBD\",\"gameURL\":\"\"}");
}

TEST_F(JsonRecordTest, WrittenRecordsReadBackTheSame) {
    const Settings settings{-5, kIntMax, 0.1f, false};
    const std::string text = engine::ToJson(settings);
    EXPECT_EQ(text,
              R"({"enabled":false,"frequency":-5,"isInReview":2147483647,"reviewVersion":0.1})");
    Settings read;
    ASSERT_TRUE(engine::ReadJsonInto(text, read));
    EXPECT_EQ(read, settings);
    EXPECT_EQ(engine::ToJson(Settings{0, 0, std::numeric_limits<float>::infinity(), true}),
              R"({"enabled":true,"frequency":0,"isInReview":0,"reviewVersion":null})");
}

}  // namespace

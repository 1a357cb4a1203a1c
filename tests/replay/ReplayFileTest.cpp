// The replay file: what a recording writes comes back frame for frame; a file that is not one, is
// from another version, truncated, damaged or hostile is refused with a message that says which;
// the bound keeps the last part, restarted at a scene load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../driver/DriverTestSupport.h"
#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayError.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayFrames.h"
#include "platform/replay/SessionRecorder.h"

namespace {

using namespace platform::replay;
using Bytes = std::vector<std::uint8_t>;

// The state a recording starts from. The store holds one value each of int, float and string, so
// the round trip covers all three.
SessionStart Launch() {
    SessionStart s;
    s.build = "0.1.0";
    s.seed = 7;
    // A quarter of a second is exact in a double, so the clock can be compared for equality after
    // decoding.
    s.clock = 1.8e9 + 0.25;
    s.playerAtWindow = true;
    s.config = {{"applicationIdentifier", "com.example.game"}};
    s.store = {{"coins", std::int32_t{50}}, {"soundVolume", 0.5f}, {"name", std::string("Ann")}};
    s.reminders = {
        {3, "channel_id", "Tress Run", "Collect", 1, 1'800'000'000, "GiveCoin_200", false}};
    return s;
}

engine::Screen Phone() {
    engine::Screen s;
    s.width = 540;
    s.height = 960;
    s.safeArea = {0, 0, 540, 960};
    return s;
}

// One frame of a drag: the pointer goes down, moves; the frame writes the store.
void DragFrame(SessionRecorder& r, float x, double step) {
    // The order matters: input must lie between BeginPump and EndPump, Tick then gives the frame
    // its step, and a store write after Tick still belongs to that same frame.
    r.BeginPump(Phone());
    engine::InputEvent down = engine::PointerEvent{engine::PointerPhase::Move, {x, 300.3f}};
    r.Input(down);
    r.EndPump();
    static_cast<void>(r.Tick(step));
    r.StoreWritten("coins int 51");
}

// Decodes the frames one by one until the stream has no more. The stream also needs the start,
// since the frames alone do not carry everything, such as a screen that was set before them.
std::vector<RecordedFrame> FramesOf(const ReplayFile& file) {
    FrameStream stream(file.frames, file.start);
    std::vector<RecordedFrame> frames;
    for (RecordedFrame f; stream.Next(f);) frames.push_back(f);
    return frames;
}

TEST(ReplayFile, WhatIsRecordedComesBackFrameForFrame) {
    SessionRecorder recorder(Launch(), {});
    recorder.BeginPump(Phone());
    // Not const, because Input may change the event it is given; the decoded position is compared
    // below with the event as Input left it.
    engine::InputEvent down = engine::PointerEvent{engine::PointerPhase::Down, {100.4f, 200.6f}};
    recorder.Input(down);
    engine::InputEvent key = engine::KeyEvent{engine::Key::F1};
    recorder.Input(key);
    recorder.AdDismissed(1);
    recorder.EndPump();
    // The step the game gets is the one the file keeps.
    const double step = recorder.Tick(0.0166671234);
    // Steps are kept in whole microseconds: 0.0166671234 s becomes 16667, and the game is handed
    // that rounded value so that a replay steps exactly alike.
    EXPECT_EQ(step, 0.016667);
    engine::net::WebResult answer;
    answer.status = 404;
    answer.text = "not here";
    recorder.WebAnswered("https://example.com/a.json", engine::net::WebRequestKind::Text, answer);
    recorder.StoreWritten("coins int 51");
    // Everything from Tick up to the next BeginPump is filed under the first frame: the answer,
    // the write, the scene and the opened notification. No bound is passed here, and the file
    // still starts at the launch.
    recorder.SceneLoad("HomeScreen", Launch());
    recorder.NotificationOpened("GiveCoin_800");
    DragFrame(recorder, 120, 0.02);

    const ReplayFile file = DecodeFile(recorder.File("{\"scene\":\"HomeScreen\"}"));
    EXPECT_EQ(file.start.seed, 7u);
    EXPECT_EQ(file.start.clock, 1.8e9 + 0.25);
    EXPECT_EQ(file.start.store.size(), 3u);
    EXPECT_EQ(file.start.reminders.at(0).data, "GiveCoin_200");
    EXPECT_EQ(file.finalState, "{\"scene\":\"HomeScreen\"}");
    const auto frames = FramesOf(file);
    ASSERT_EQ(frames.size(), 2u);
    const RecordedFrame& first = frames[0];
    ASSERT_EQ(first.pumps.size(), 1u);
    EXPECT_EQ(first.pumps[0].screen->width, 540);
    // The pointer, the key and the ad dismissal share one list in the order they arrived, so the
    // dismissal is entry 2.
    ASSERT_EQ(first.pumps[0].entries.size(), 3u);
    // The position the game got when it was recorded: rounded to the file's fraction.
    const auto& pointer =
        std::get<engine::PointerEvent>(std::get<engine::InputEvent>(first.pumps[0].entries[0]));
    EXPECT_EQ(pointer.position.x, std::get<engine::PointerEvent>(down).position.x);
    EXPECT_NEAR(pointer.position.x, 100.4f, 0.01f);
    EXPECT_EQ(std::get<AdDismissal>(first.pumps[0].entries[2]).network, 1);
    EXPECT_EQ(first.stepMicros, 16667);
    ASSERT_EQ(first.answers.size(), 1u);
    EXPECT_EQ(first.answers[0].result.status, 404);
    EXPECT_EQ(first.answers[0].result.text, "not here");
    EXPECT_EQ(first.writes, std::vector<std::string>{"coins int 51"});
    EXPECT_EQ(first.scenes, std::vector<std::string>{"HomeScreen"});
    EXPECT_EQ(first.opened, std::vector<std::string>{"GiveCoin_800"});
    EXPECT_EQ(frames[1].stepMicros, 20000);
    EXPECT_FALSE(frames[1].pumps[0].screen) << "an unchanged screen is not written again";
}

// A frame cut short by a crash is left out; the frames before it replay.
TEST(ReplayFile, ACrashKeepsTheFramesCompleteBeforeIt) {
    SessionRecorder recorder(Launch(), {});
    DragFrame(recorder, 100, 0.016);
    DragFrame(recorder, 110, 0.016);
    // Without a Tick this frame is incomplete, so WriteCompleteTo must leave it out.
    recorder.BeginPump(Phone());  // the next frame had begun
    platform::TempDirectory dir;
    const auto path = dir.Path() / "crash.trr";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Writes straight to an open descriptor and takes no final state, unlike File, which is why
    // the decoded one is empty.
    ASSERT_TRUE(recorder.WriteCompleteTo(fd));
    ::close(fd);
    const std::string text = driver_test::ReadAll(path);
    const ReplayFile file = DecodeFile(Bytes(text.begin(), text.end()));
    EXPECT_EQ(FramesOf(file).size(), 2u) << "the third frame had only begun";
    EXPECT_TRUE(file.finalState.empty());
}

// A valid recording of five frames, with the pointer at 100 to 104, which the refusal tests then
// spoil.
Bytes Recorded() {
    SessionRecorder recorder(Launch(), {});
    for (int i = 0; i < 5; ++i) DragFrame(recorder, 100.0f + static_cast<float>(i), 0.016);
    return recorder.File("{}");
}

// Returns an empty string when the file is accepted. The frames are walked as well, so that a
// refusal raised while reading them is caught along with those of DecodeFile. Any other exception
// escapes and fails the test.
std::string RefusalOf(const Bytes& bytes) {
    try {
        const ReplayFile file = DecodeFile(bytes);
        static_cast<void>(FramesOf(file));
    } catch (const ReplayError& e) {
        return e.what();
    }
    return "";
}

// The body of a file as EncodeFile would wrap it, for bytes that pass the checksum.
Bytes WithValidChecksum(const Bytes& start, const Bytes& frames) {
    return EncodeFile(start, frames, "");
}

TEST(ReplayFile, RefusesWhatIsNotAWholeRecordingOfThisVersionSayingWhy) {
    const Bytes good = Recorded();
    // The untouched recording has to pass first, or the refusals below would prove nothing about
    // the changes made to it.
    ASSERT_EQ(RefusalOf(good), "");
    Bytes foreign = good;
    // Byte 8 carries the format version, so the message must name version 9.
    foreign[8] = 9;
    Bytes damaged = good;
    // One bit flips in the middle and the size stays the same, so only the checksum can notice.
    damaged[good.size() / 2] ^= 0x40;
    Bytes longer = good;
    longer.push_back(0);
    Bytes hugeString = EncodeStart(Launch());
    hugeString[0] = 0xff;  // the version text's length, now far past the block
    // The length now takes five bytes instead of one, so four are inserted and the text after it
    // moves along.
    hugeString.insert(hugeString.begin() + 1, {0xff, 0xff, 0xff, 0x7f});
    Bytes unknownRecord{0x63};
    // No pump has been opened before this pointer record, which is what makes it invalid.
    Bytes inputOutsidePump{static_cast<std::uint8_t>(Tag::Pointer), 0, 0, 0, 0, 0};
    Bytes hugePicture;
    {
        // Written by hand up to the picture's width and height, with no pixels after them: the
        // size has to be refused before any pixel is read. The Tick comes first because an answer
        // belongs to a frame that has its step.
        ByteWriter w(hugePicture);
        w.U8(static_cast<std::uint8_t>(Tag::Tick));
        w.Signed(16000);
        w.U8(static_cast<std::uint8_t>(Tag::WebAnswer));
        w.Text("https://example.com/p.png");
        w.U8(1);
        w.U8(0);
        w.Signed(200);
        w.Text("");
        w.Text("");
        w.U8(1);
        w.Var(1u << 20);  // wider than any picture the web service accepts
        w.Var(1u << 20);
    }
    struct Case {
        const char* what;
        Bytes bytes;
        const char* says;
    };
    // Each text is only a part of the message, since some messages go on with details that depend
    // on the file. An accepted file gives an empty refusal, which contains none of them and so
    // fails its case.
    const Case cases[] = {
        {"empty", {}, "not a replay file"},
        {"another format", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0}, "not a replay file"},
        {"another version", foreign,
         "from another version of the format (version 9; this build reads version 1)"},
        {"header only", Bytes(good.begin(), good.begin() + 12),
         "truncated (it ends in its header)"},
        {"half the file", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
         "truncated ("},
        {"one byte short", Bytes(good.begin(), good.end() - 1), "truncated ("},
        {"a byte changed", damaged, "damaged (its checksum does not match)"},
        {"a byte more", longer, "damaged (its length field does not match the file)"},
        {"a length past its block", WithValidChecksum(hugeString, {}), "too large a version text"},
        {"a record of no known kind", WithValidChecksum(EncodeStart(Launch()), unknownRecord),
         "unknown kind"},
        {"input outside the window's events",
         WithValidChecksum(EncodeStart(Launch()), inputOutsidePump), "outside the window's events"},
        {"a picture larger than allowed", WithValidChecksum(EncodeStart(Launch()), hugePicture),
         "picture's size is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = RefusalOf(c.bytes);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}

// The binary names the file and the reason, and plays nothing.
TEST(ReplayFile, TheReplayCommandRefusesADamagedFileWithItsMessage) {
    platform::TempDirectory dir;
    Bytes damaged = Recorded();
    // Changing the last byte keeps the length right, so the refusal is about the checksum.
    damaged.back() ^= 1;
    const auto path = dir.Path() / "session.trr";
    driver_test::WriteAll(path, std::string(damaged.begin(), damaged.end()));
    const auto run = driver_test::RunTressrun({"--headless", "--replay", path.string()});
    // A refusal ends with status 2, puts its one line on the error stream and leaves the standard
    // output empty.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tressrun: cannot replay " + path.string() +
                           ": it is damaged (its checksum does not match)\n");
    EXPECT_EQ(run.out, "");
}

TEST(SessionBound, PastItTheKeptPartRestartsAtASceneLoadWithTheStateItBeganFrom) {
    // The byte limit is generous, so the one second is what decides here.
    SessionRecorder recorder(Launch(), {.seconds = 1.0, .bytes = 1 << 20});
    for (int i = 0; i < 30; ++i) DragFrame(recorder, 100, 0.02);  // 0.6 s
    SessionStart atLevel = Launch();
    atLevel.store = {{"coins", std::int32_t{70}}};
    // The scene load marks a place where the recording may restart, together with the state to
    // restart from. Its store has one entry where the launch had three, so the two cannot be
    // confused.
    recorder.SceneLoad("Game", atLevel);
    for (int i = 0; i < 40; ++i) DragFrame(recorder, 200, 0.02);  // 0.8 s more: 1.4 s in all
    const ReplayFile file = DecodeFile(recorder.File(""));
    EXPECT_EQ(file.start.scene, "Game");
    // The 30 frames before the load are dropped, and the first one kept still knows its number in
    // the whole session.
    EXPECT_EQ(file.start.firstFrame, 30u);
    EXPECT_EQ(file.start.store.size(), 1u) << "the store as it stood when the level loaded";
    const auto frames = FramesOf(file);
    ASSERT_EQ(frames.size(), 40u);
    EXPECT_EQ(frames[0].stepMicros, 20000) << "the steps go on from the one before the cut";
    // The screen was written only in the dropped frames, so the new start has to supply it. The
    // expected value goes through the same rounding, 200 as a fraction of a width of 540 and back.
    EXPECT_EQ(
        std::get<engine::PointerEvent>(std::get<engine::InputEvent>(frames[0].pumps[0].entries[0]))
            .position.x,
        FromFraction(ToFraction(200, 540), 540))
        << "positions read with the screen as it stood";
}

TEST(SessionBound, WithNoSceneLoadToRestartAtTheStartIsKept) {
    // Twenty frames of 0.02 s make 0.4 s, four times the bound. Without a scene load there is no
    // state to restart from, so nothing is dropped and all twenty come back.
    SessionRecorder recorder(Launch(), {.seconds = 0.1, .bytes = 1 << 20});
    for (int i = 0; i < 20; ++i) DragFrame(recorder, 100, 0.02);
    const ReplayFile file = DecodeFile(recorder.File(""));
    EXPECT_EQ(file.start.scene, "");
    EXPECT_EQ(FramesOf(file).size(), 20u);
}

}  // namespace

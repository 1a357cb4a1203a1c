#pragma once
// The thread that carries preference changes to the store file, so that no frame waits for the
// disk. The main thread hands over changes and returns at once; the writer commits whatever has
// piled up as one transaction. A commit that fails (full disk, I/O error, another process holding
// the lock too long) is split: each change is tried on its own, so those that fit are saved, and
// the rest are kept for another try a little later, after one warning; a commit that works again
// after failures says so once.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sqlite/PrefsChanges.h"

namespace platform {

class PrefsDatabase;

class PrefsWriter {
  public:
    // Called on the writer thread.
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    static constexpr std::chrono::milliseconds kRetryDelay{1000};

    // `fileName` only names the file in log texts.
    PrefsWriter(std::unique_ptr<PrefsDatabase> database, std::string fileName, LogSink log);
    // Makes one last attempt to save what is still pending, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // main thread
    void Set(std::string_view key, std::optional<engine::PrefValue> value);  // nothing: delete
    // Saved in one commit, and never split from each other when a commit has to be split.
    void SetTogether(const std::vector<std::pair<std::string, engine::PrefValue>>& entries);
    void ClearAll();
    // Waits until every change handed over so far is committed, trying at once even while a
    // retry is due later; false when that attempt failed. For pausing or leaving the app, and
    // tests.
    [[nodiscard]] bool Flush();

  private:
    void Run();
    void WaitForWork(std::unique_lock<std::mutex>& lock);
    void Attempt(std::unique_lock<std::mutex>& lock);
    // Commits `batch`, or when it does not fit, as many of its changes as do; returns the rest.
    [[nodiscard]] PrefsChanges ApplyAsMuchAsFits(const PrefsChanges& batch, std::string& error);
    void Report(bool isWarning, const std::string& text) const;  // without mutex_ held
    void Handed();                                               // with mutex_ held

    std::unique_ptr<PrefsDatabase> database_;  // used by the writer thread only
    const std::string fileName_;
    const LogSink log_;

    std::mutex mutex_;                   // guards everything below
    std::condition_variable wake_;       // to the writer: new changes, a flush, stop
    std::condition_variable attempted_;  // to Flush: an attempt ended
    PrefsChanges pending_;
    std::uint64_t handed_ = 0;  // changes handed over so far
    std::uint64_t saved_ = 0;   // changes known to be committed
    std::uint64_t attemptsStarted_ = 0;
    std::uint64_t attemptsEnded_ = 0;
    bool failing_ = false;  // the last attempt failed; the next one waits for retryAt_
    std::chrono::steady_clock::time_point retryAt_;
    bool flushWanted_ = false;
    bool stopping_ = false;

    std::thread thread_;  // started with the first change handed over
};

}  // namespace platform

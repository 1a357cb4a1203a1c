#include "platform/sqlite/PrefsWriter.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/sqlite/PrefsDatabase.h"

namespace platform {
namespace {

// About how many bytes a change adds to the file.
[[nodiscard]] std::size_t EntrySize(const PrefsChanges::Entries::value_type& entry) {
    const auto* text = entry.second ? std::get_if<std::string>(&*entry.second) : nullptr;
    return entry.first.size() + (text != nullptr ? text->size() : sizeof(std::int32_t));
}

}  // namespace

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database, std::string fileName, LogSink log)
    : database_(std::move(database)), fileName_(std::move(fileName)), log_(std::move(log)) {}

PrefsWriter::~PrefsWriter() {
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;  // nothing was ever handed over
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefsWriter::Set(std::string_view key, std::optional<engine::PrefValue> value) {
    const std::lock_guard lock(mutex_);
    pending_.Set(key, std::move(value));
    Handed();
}

void PrefsWriter::SetTogether(
    const std::vector<std::pair<std::string, engine::PrefValue>>& entries) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        pending_.Set(key, value);
        keys.push_back(key);
    }
    pending_.groups.push_back(std::move(keys));
    Handed();
}

void PrefsWriter::ClearAll() {
    const std::lock_guard lock(mutex_);
    pending_.ClearAll();
    Handed();
}

void PrefsWriter::Handed() {
    ++handed_;
    // Started with the first change: a session that changes nothing has no writer thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    // While failing, new changes wait for the retry instead of hammering a full disk.
    if (!failing_) wake_.notify_one();
}

bool PrefsWriter::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = handed_;
    if (saved_ >= target) return true;
    // An attempt already under way may have taken its changes before the latest ones arrived, so
    // only an attempt that starts from now on answers for all of them.
    const std::uint64_t startedBefore = attemptsStarted_;
    flushWanted_ = true;
    wake_.notify_one();
    attempted_.wait(
        lock, [&] { return saved_ >= target || (attemptsEnded_ > startedBefore && failing_); });
    return saved_ >= target;
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        WaitForWork(lock);
        if (pending_.Empty()) {
            flushWanted_ = false;
            if (stopping_) return;
            continue;
        }
        const bool last = stopping_;
        Attempt(lock);
        if (!last) continue;
        lock.unlock();
        if (failing_)
            Report(true, "Preferences: the last changes could not be saved to " + fileName_);
        return;
    }
}

void PrefsWriter::WaitForWork(std::unique_lock<std::mutex>& lock) {
    const auto ready = [this] {
        return stopping_ || flushWanted_ || (!failing_ && !pending_.Empty());
    };
    if (failing_) {
        // Waking at retryAt_ with nothing else to do means: try the pending changes again.
        wake_.wait_until(lock, retryAt_, ready);
    } else {
        wake_.wait(lock, ready);
    }
}

void PrefsWriter::Attempt(std::unique_lock<std::mutex>& lock) {
    PrefsChanges batch = std::exchange(pending_, PrefsChanges{});
    const std::uint64_t covers = handed_;
    ++attemptsStarted_;
    flushWanted_ = false;

    lock.unlock();
    std::string error;
    PrefsChanges unsaved = ApplyAsMuchAsFits(batch, error);
    const bool ok = unsaved.Empty();
    // Logged before Flush can see the outcome, so a caller that saw a failure also finds its
    // warning. Only this thread writes failing_, so reading it here without the lock is safe.
    if (!ok && !failing_) {
        Report(true, "Preferences: saving to " + fileName_ + " failed (" + error +
                         "); keeping the changes in memory and trying again");
    } else if (ok && failing_) {
        Report(false, "Preferences: saving to " + fileName_ + " works again");
    }
    lock.lock();

    ++attemptsEnded_;
    failing_ = !ok;
    if (ok) {
        saved_ = covers;
    } else {
        pending_.Underlay(std::move(unsaved));
        retryAt_ = std::chrono::steady_clock::now() + kRetryDelay;
    }
    attempted_.notify_all();
}

PrefsChanges PrefsWriter::ApplyAsMuchAsFits(const PrefsChanges& batch, std::string& error) {
    if (database_->Apply(batch, error)) return {};
    if (batch.entries.size() + (batch.clearFirst ? 1 : 0) < 2) return batch;
    // One change that cannot be stored (a long text on a nearly full disk) must not hold back the
    // others: each goes in on its own, smallest first, and only those that fail are kept. A clear
    // goes first, as it was made before every entry here.
    PrefsChanges unsaved;
    if (batch.clearFirst) {
        PrefsChanges clear;
        clear.clearFirst = true;
        if (!database_->Apply(clear, error)) return batch;
    }
    // Values written together go in together or stay out together.
    std::vector<PrefsChanges> units;
    std::set<std::string, std::less<>> grouped;
    for (const auto& group : batch.groups) {
        PrefsChanges unit;
        for (const auto& key : group) {
            const auto it = batch.entries.find(key);
            if (it == batch.entries.end() || !grouped.insert(key).second) continue;
            unit.entries.insert(*it);
        }
        if (!unit.entries.empty()) units.push_back(std::move(unit));
    }
    for (const auto& entry : batch.entries) {
        if (grouped.contains(entry.first)) continue;
        PrefsChanges one;
        one.entries.insert(entry);
        units.push_back(std::move(one));
    }
    const auto size = [](const PrefsChanges& unit) {
        std::size_t total = 0;
        for (const auto& entry : unit.entries) total += EntrySize(entry);
        return total;
    };
    std::stable_sort(units.begin(), units.end(),
                     [&](const auto& a, const auto& b) { return size(a) < size(b); });
    for (const PrefsChanges& unit : units) {
        std::string unitError;
        if (!database_->Apply(unit, unitError)) {
            unsaved.entries.insert(unit.entries.begin(), unit.entries.end());
            if (unit.entries.size() > 1) {
                std::vector<std::string> keys;
                for (const auto& entry : unit.entries) keys.push_back(entry.first);
                unsaved.groups.push_back(std::move(keys));
            }
            error = std::move(unitError);
        }
    }
    return unsaved;
}

void PrefsWriter::Report(bool isWarning, const std::string& text) const {
    if (log_) log_(isWarning, text);
}

}  // namespace platform

// The notification schedule of the browser build: one entry per notification id in the page's
// storage ("tressrun-schedule/ID", the row as JSON), written at every change as the desktop's file
// is, so reminders outlive the tab and a killed browser. An entry that does not read is dropped
// with a warning, as the desktop moves a damaged file aside.
#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/notifications/ScheduleFile.h"
#include "platform/web/BrowserStorage.h"

namespace platform::notifications {
namespace {

constexpr const char* kPrefix = "tressrun-schedule/";

// Id 7 is stored under "tressrun-schedule/7".
std::string KeyOf(std::int32_t id) {
    return kPrefix + std::to_string(id);
}

// The whole text must be a number that fits 32 bits: "12x", an empty text and "3000000000" all
// give nullopt.
std::optional<std::int32_t> IdOf(const std::string& text) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::optional<ScheduledRow> RowOf(const std::string& text) {
    // With exceptions off, broken JSON gives a discarded value, which the object check below turns
    // away.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    // A missing field or one of the wrong type throws here, so a row is read whole or not at all.
    try {
        ScheduledRow row;
        row.channel = j.at("channel").get<std::string>();
        row.title = j.at("title").get<std::string>();
        row.text = j.at("text").get<std::string>();
        row.badge = j.at("badge").get<std::int32_t>();
        row.fireAt = j.at("fireAt").get<std::int64_t>();
        row.data = j.at("data").get<std::string>();
        row.shown = j.at("shown").get<bool>();
        return row;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The field names must match those RowOf reads, or saved rows are dropped at the next start.
std::string TextOf(const ScheduledRow& row) {
    const nlohmann::json j = {{"channel", row.channel}, {"title", row.title},   {"text", row.text},
                              {"badge", row.badge},     {"fireAt", row.fireAt}, {"data", row.data},
                              {"shown", row.shown}};
    // Invalid UTF-8 is replaced instead of throwing, so odd text cannot stop a save.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Empty, since the browser's storage needs no state here; it must be complete before the
// destructor and constructor below, which handle disk_.
struct ScheduleFile::Disk {};

ScheduleFile::~ScheduleFile() = default;

ScheduleFile::ScheduleFile(const std::filesystem::path&, Report report)
    : report_(std::move(report)), disk_(std::make_unique<Disk>()) {
    for (const auto& [key, text] : web::LoadStorage(kPrefix)) {
        const std::optional<std::int32_t> id = IdOf(key);
        std::optional<ScheduledRow> row = RowOf(text);
        if (id && row) {
            rows_[*id] = std::move(*row);
            continue;
        }
        report_(true,
                "A notification entry in the browser's storage could not be read; dropped it");
        // Removed by the key as found, because its id may be the part that did not read.
        web::RemoveItem(kPrefix + key);
    }
}

void ScheduleFile::Put(std::int32_t id, const ScheduledRow& row) {
    rows_[id] = row;
    // A commit the browser refuses is kept and tried again; the preference store reports it.
    web::StoreItem(KeyOf(id), TextOf(row));
}

void ScheduleFile::Remove(std::int32_t id) {
    // An unknown id leaves the storage untouched.
    if (rows_.erase(id) == 0) return;
    web::RemoveItem(KeyOf(id));
}

void ScheduleFile::MarkShown(std::int32_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return;
    it->second.shown = true;
    // The row passed is the map's own element, already marked, so Put in effect only saves it.
    Put(id, it->second);
}

void ScheduleFile::RemoveShown() {
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (!it->second.shown) {
            ++it;
            continue;
        }
        // The id is read before erase invalidates the iterator; erase then gives the next row.
        web::RemoveItem(KeyOf(it->first));
        it = rows_.erase(it);
    }
}

}  // namespace platform::notifications

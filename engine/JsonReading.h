#pragma once
// Reading a downloaded document into a record off the frame loop: the parse runs as background
// work and the handle completes on the frame loop, so a step routine waits for the record as it
// waits for the download:
//
//   const auto reading = ReadJsonLater<AdSettings>(Engine::Current().device.Work(), text);
//   co_await WaitFor(reading);
//   if (!reading->Result()) Log::Info(reading->Result().error);
//
// The text is held to JsonLimits before the parser sees it (see JsonScan.h).
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/JsonRecord.h"
#include "engine/services/BackgroundWork.h"

namespace engine {

template <JsonRecordType Record>
class JsonReading {
  public:
    [[nodiscard]] bool IsDone() const { return done_; }
    // Only once IsDone() holds.
    [[nodiscard]] JsonResult<Record>& Result() {
        if (!done_) throw std::logic_error("The document has not been read yet.");
        return result_;
    }

  private:
    template <JsonRecordType R>
    friend std::shared_ptr<JsonReading<R>> ReadJsonLater(BackgroundWork&, std::string, JsonLimits);
    JsonResult<Record> result_;  // written by the job, read once done_ is set on the frame loop
    bool done_ = false;
};

template <JsonRecordType Record>
[[nodiscard]] std::shared_ptr<JsonReading<Record>> ReadJsonLater(BackgroundWork& work,
                                                                 std::string text,
                                                                 JsonLimits limits = {}) {
    auto reading = std::make_shared<JsonReading<Record>>();
    work.Run([reading, text = std::move(text),
              limits] { reading->result_ = ParseJsonRecord<Record>(text, limits); },
             [reading] { reading->done_ = true; });
    return reading;
}

}  // namespace engine

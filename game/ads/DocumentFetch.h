#pragma once
// The one fetch-and-read step of the downloaded ad documents (the ad settings, the house-ad list):
// download the text, then read it into its record off the frame loop. A child routine that fills
// in a FetchedDocument the awaiting routine owns:
//
//   FetchedDocument<parseJSON> list;
//   co_await FetchDocument(address, list);
//   if (list.result && *list.result) Apply(std::move(*list.result->value));
//
// A failed download is logged with the request's error text and leaves `result` empty; a body
// larger than any real document is refused before it is copied or parsed.
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/JsonReading.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/net/WebRequests.h"

template <class Record>
struct FetchedDocument {
    // empty: the download failed; otherwise the reading (whose value is empty when unreadable)
    std::optional<engine::JsonResult<Record>> result;
};

template <engine::JsonRecordType Record>
engine::Routine FetchDocument(std::string address, FetchedDocument<Record>& out,
                              engine::JsonLimits limits = {}) {
    namespace net = engine::net;
    engine::Device& device = engine::Engine::Current().device;
    net::WebRequestHandle request = device.Web().GetText(address, net::UrlOrigin::Configuration);
    co_await engine::WaitFor(request);
    if (request->Failed()) {
        engine::Log::Info(request->Error());
        co_return;
    }
    const std::string& body = request->Text();
    if (std::string tooLarge = engine::JsonSizeProblem(body.size(), limits); !tooLarge.empty()) {
        out.result.emplace().error = std::move(tooLarge);
        engine::ReleaseOffFrame(device.Work(), std::move(request));
        co_return;
    }
    const auto reading = engine::ReadJsonLater<Record>(device.Work(), body, limits);
    if (!reading->IsDone()) co_await engine::WaitFor(reading);
    out.result = std::move(reading->Result());
}

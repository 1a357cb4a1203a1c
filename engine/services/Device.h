#pragma once
// The platform services a game component may ask for, set up by the platform layer (headless or
// desktop) before the first scene loads. Missing ones are errors at the point of use.
#include <memory>

#include "engine/Errors.h"
#include "engine/ads/AdNetworks.h"
#include "engine/net/Configuration.h"
#include "engine/net/WebRequests.h"
#include "engine/services/AppInfo.h"
#include "engine/services/BackgroundWork.h"
#include "engine/services/LocalClock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/SessionSaver.h"
#include "engine/services/StoreServices.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibrator.h"

namespace engine {

struct Device {
    AppInfo app;
    std::unique_ptr<LocalClock> clock;
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<net::WebRequests> web;
    std::unique_ptr<store::StoreServices> store;  // the app store's update and review services
    std::unique_ptr<SessionSaver> sessions;       // where a recorded session can be saved, if any
    net::Configuration config;                    // the app's configuration file
    ads::AdNetworks ads;
    // Off-frame work; in the caller unless the platform sets up a thread for it.
    std::unique_ptr<BackgroundWork> work = std::make_unique<InlineWork>();

    [[nodiscard]] LocalClock& Clock() const { return Need(clock, "local clock"); }
    [[nodiscard]] Vibrator& Vibration() const { return Need(vibrator, "vibration service"); }
    [[nodiscard]] UrlOpener& Urls() const { return Need(urlOpener, "URL opener"); }
    [[nodiscard]] LocalNotifications& Notifications() const {
        return Need(notifications, "notification service");
    }
    [[nodiscard]] net::WebRequests& Web() const { return Need(web, "web service"); }
    [[nodiscard]] store::StoreServices& Store() const { return Need(store, "store service"); }
    [[nodiscard]] BackgroundWork& Work() const { return Need(work, "background work"); }

  private:
    template <class T>
    static T& Need(const std::unique_ptr<T>& p, const char* what) {
        if (!p)
            throw NullReferenceError(std::string("No ") + what + " is set up on this platform.");
        return *p;
    }
};

}  // namespace engine

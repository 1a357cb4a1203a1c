/*
 * Answers the game's update and review requests from a script, with cards on screen for the
 * player's part. The managers handed to the game hold nothing but a reference to the one SimStore,
 * so they share its timeline, script and current card and must not outlive it. A request returns a
 * shared answer object at once, and the caller watches its done flag. A timeline call fills it
 * after the latency, or puts up a card, and then the answer stays pending until AnswerUpdate or
 * AnswerReview closes that card.
 */
#include "platform/simstore/SimStore.h"

#include <charconv>
#include <vector>

#include "platform/simstore/StoreCardView.h"

namespace platform::simstore {

using engine::store::AppUpdateInfo;
using engine::store::AppUpdateOptions;
using engine::store::ReviewErrorCode;
using engine::store::ReviewInfo;
using engine::store::StoreAnswer;
using engine::store::UpdateAvailability;

namespace {

// The dotted numbers of a version, or nothing when it is not one.
std::optional<std::vector<long>> VersionParts(std::string_view v) {
    std::vector<long> parts;
    while (!v.empty()) {
        const auto dot = v.find('.');
        const std::string_view part = v.substr(0, dot);
        long n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        // from_chars accepts a minus sign and stops without an error at the first character that
        // is no digit, so negative numbers and leftovers such as the b in "1.2b" are refused here.
        // An empty part ("1..2") and a number too large for a long are refused too.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || n < 0)
            return std::nullopt;
        parts.push_back(n);
        if (dot == std::string_view::npos) break;
        v.remove_prefix(dot + 1);
        if (v.empty()) return std::nullopt;  // a trailing dot
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

}  // namespace

// Compares part by part as numbers and lets the first difference decide: "2.1" is newer than
// "2.0.9" because 1 > 0 in the second part. A missing part counts as 0, so "1.2" and "1.2.0" are
// equal and neither is newer.
bool IsNewerVersion(std::string_view latest, std::string_view ours) {
    const auto a = VersionParts(latest);
    const auto b = VersionParts(ours);
    if (!a || !b) return false;
    const std::size_t n = std::max(a->size(), b->size());
    for (std::size_t i = 0; i < n; ++i) {
        const long x = i < a->size() ? (*a)[i] : 0;
        const long y = i < b->size() ? (*b)[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

class SimStore::UpdateManager final : public engine::store::AppUpdateManager {
  public:
    explicit UpdateManager(SimStore& store) : store_(store) {}

    std::shared_ptr<StoreAnswer<AppUpdateInfo>> RequestAppUpdateInfo() override {
        auto answer = std::make_shared<StoreAnswer<AppUpdateInfo>>();
        // Copied now, so a script changed during the latency affects later requests and not this
        // one.
        const SimStoreScript script = store_.script;
        const std::string ours = store_.ourVersion_;
        store_.timeline_.After(script.latency, [answer, script, ours] {
            answer->done = true;
            if (script.updateCheckFails) return;
            answer->success = true;
            // With no latest version scripted, the answer names our own version, and the
            // comparison below yields UpdateNotAvailable.
            answer->value.availableVersion =
                script.latestVersion.empty() ? ours : script.latestVersion;
            answer->value.updateAvailability = IsNewerVersion(script.latestVersion, ours)
                                                   ? UpdateAvailability::UpdateAvailable
                                                   : UpdateAvailability::UpdateNotAvailable;
        });
        return answer;
    }

    engine::store::UpdateFlowAnswer StartUpdate(const AppUpdateInfo& info,
                                                const AppUpdateOptions& options) override {
        auto answer = std::make_shared<StoreAnswer<bool>>();
        // Recorded before the checks, so LastUpdateOptions also reports a flow that is refused
        // just below.
        store_.lastOptions_ = options;
        if (info.updateAvailability != UpdateAvailability::UpdateAvailable ||
            store_.showing_ != StoreCard::None) {
            answer->done = true;  // nothing to update to, or a card already blocks the screen
            return answer;
        }
        // Kept for AnswerUpdate, which marks it done once the player has chosen; the latency here
        // delays the card.
        store_.pendingUpdate_ = answer;
        store_.timeline_.After(store_.script.latency, [this, version = info.availableVersion] {
            store_.updateVersion_ = version;
            store_.ShowCard(StoreCard::Update);
        });
        return answer;
    }

  private:
    SimStore& store_;
};

class SimStore::Reviews final : public engine::store::ReviewManager {
  public:
    explicit Reviews(SimStore& store) : store_(store) {}

    std::shared_ptr<StoreAnswer<ReviewInfo>> RequestReviewFlow() override {
        auto answer = std::make_shared<StoreAnswer<ReviewInfo>>();
        const ReviewErrorCode error = store_.script.requestError;
        // Flow numbers start at 1, which leaves 0 to mean "no flow" in LaunchReviewFlow. A failed
        // request uses up a number too, but its answer does not carry it.
        const std::uint64_t flow = store_.nextFlow_++;
        store_.timeline_.After(store_.script.latency, [answer, error, flow] {
            answer->done = true;
            answer->error = error;
            answer->success = error == ReviewErrorCode::NoError;
            if (answer->success) answer->value.flow = flow;
        });
        return answer;
    }

    std::shared_ptr<StoreAnswer<bool>> LaunchReviewFlow(const ReviewInfo& info) override {
        auto answer = std::make_shared<StoreAnswer<bool>>();
        const ReviewErrorCode error =
            info.flow == 0 ? ReviewErrorCode::NoActiveReviewFlow : store_.script.launchError;
        // When another card is up and no error is scripted, the answer reports success although no
        // prompt appeared.
        if (error != ReviewErrorCode::NoError || store_.showing_ != StoreCard::None) {
            // Refused, or the store keeps quiet while another card is up: answered all the same.
            store_.timeline_.After(store_.script.latency, [answer, error] {
                answer->done = true;
                answer->error = error;
                answer->success = error == ReviewErrorCode::NoError;
            });
            return answer;
        }
        store_.pendingReview_ = answer;
        store_.timeline_.After(store_.script.latency,
                               [this] { store_.ShowCard(StoreCard::Review); });
        return answer;
    }

  private:
    SimStore& store_;
};

namespace {
constexpr double kThanksSeconds = 2.0;
}  // namespace

SimStore::SimStore(engine::Engine& engine, std::string ourVersion)
    : engine_(engine), ourVersion_(std::move(ourVersion)), timeline_(engine) {}

// Calls still waiting go with the timeline, so an answer pending at this point is not completed by
// the store.
SimStore::~SimStore() = default;

std::shared_ptr<engine::store::AppUpdateManager> SimStore::CreateAppUpdateManager() {
    ++updateManagers_;
    return std::make_shared<UpdateManager>(*this);
}

std::shared_ptr<engine::store::ReviewManager> SimStore::CreateReviewManager() {
    ++reviewManagers_;
    return std::make_shared<Reviews>(*this);
}

// Any card but Update builds the review card, so None must not be passed. The buttons call the
// same Answer methods that a test or the driver can call directly.
void SimStore::ShowCard(StoreCard card) {
    showing_ = card;
    card_ =
        card == StoreCard::Update
            ? &BuildUpdateCard(engine_, updateVersion_, [this](bool take) { AnswerUpdate(take); })
            : &BuildReviewCard(engine_, [this](int stars) { AnswerReview(stars); });
}

void SimStore::CloseCard() {
    if (card_) engine_.Destroy(*card_);
    card_ = nullptr;
    showing_ = StoreCard::None;
}

// Closing the card first resets showing_, so a second press finds no update card and returns. The
// pending answer is taken out of its member before it is filled, so it is completed once.
void SimStore::AnswerUpdate(bool takeIt) {
    if (showing_ != StoreCard::Update) return;
    CloseCard();
    if (auto answer = std::exchange(pendingUpdate_, nullptr)) {
        answer->done = true;
        answer->success = takeIt;
        answer->value = takeIt;
    }
}

void SimStore::AnswerReview(int stars) {
    if (showing_ != StoreCard::Review) return;
    CloseCard();
    // "Not now" is stored as 0, which differs from the initial -1 of a prompt never answered.
    lastRating_ = stars;
    // A rating is thanked as the store does, for a moment, without holding the game up.
    if (stars > 0) {
        engine::Ref<engine::GameObject> note = BuildThanksNote(engine_);
        // The note survives scene loads but may still be gone when the time is up, so the call
        // holds a Ref and checks it.
        timeline_.After(kThanksSeconds, [this, note] {
            if (auto* o = note.Get()) engine_.Destroy(*o);
        });
    }
    // Success means the flow has ended, not that a rating was given: dismissing the card gives the
    // same answer as five stars.
    if (auto answer = std::exchange(pendingReview_, nullptr)) {
        answer->done = true;
        answer->success = true;
    }
}

SimStore& InstallSimulatedStore(engine::Engine& engine) {
    // Moving the unique_ptr leaves the store itself where it is, so the reference taken before the
    // move stays valid for the caller.
    auto store = std::make_unique<SimStore>(engine, engine.device.app.version);
    SimStore& ref = *store;
    engine.device.store = std::move(store);
    return ref;
}

}  // namespace platform::simstore

/*
 * Passes the scenes' advertising calls on to the world's service. When a placement that
 * AdController showed has ended, its callback starts a routine that sets the time scale back to 1.
 */
#include "ads/ad_components.h"

#include "engine/world.h"

namespace kalvire {

void AdBanner::onCreate() {
    world().advertising.initialiseBanners({gameId, testMode});
}

void AdBanner::BannerAdShow() {
    world().advertising.showBanner(banner_ad);
}

void AdBanner::BannerAdHide() {
    world().advertising.hideBanner(/*discard=*/false);
}

void AdController::onCreate() {
    world().advertising.initialisePlacements({gameId, testMode});
}

void AdController::BannerAdCode() {
    Advertising& service = world().advertising;
    if (!service.isReady(video_ad)) return;
    const Advertising::Content content = service.content(banner_ad);
    if (!content.showable) return;
    // The callback holds a bare `this`, so it relies on the controller being kept across scenes
    // until the result arrives.
    service.show(content, [this](Advertising::Result result) { HandleShowResultInterval(result); });
}

void AdController::HandleShowResultInterval(Advertising::Result /*result*/) {
    start("timerAdInterval", timerAdInterval());
}

Routine AdController::timerAdInterval() {
    co_await Seconds{0.0f};
    world().time.scale = 1.0f;
    stop("timerAdInterval");
}

void AdServiceScript::StartScript() {
    world().advertising.initialisePlacements({gameId, testMode});
}

}  // namespace kalvire

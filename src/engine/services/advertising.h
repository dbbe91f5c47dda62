// The advertising service. It lives on the device and has one advertisement, the house banner,
// which a scene draws wherever it is out of the player's way.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace kalvire {

class Advertising {
public:
    enum class Result { Failed, Skipped, Finished };
    using Completion = std::function<void(Result)>;

    struct Account {
        std::string_view gameId;
        bool testMode = false;
    };

    struct Content {
        bool showable = false;
    };

    static constexpr std::string_view kVideoPlacement = "video";
    static constexpr std::string_view kBannerPlacement = "bannerAd";

    void initialiseBanners(Account account) { banners_ = account; }
    void initialisePlacements(Account account) { placements_ = account; }

    void showBanner(std::string_view placement) {
        if (banners_ && placement == kBannerPlacement) bannerShowing_ = true;
    }
    /// The house banner is always to be had, so discarding it makes no difference.
    void hideBanner(bool /*discard*/) { bannerShowing_ = false; }

    bool isReady(std::string_view placement) const {
        return placements_ && (placement == kVideoPlacement || placement == kBannerPlacement);
    }
    Content content(std::string_view placement) const {
        return {.showable = isReady(placement) && !contentShowing()};
    }
    /// The completion is called once, when the content has gone again.
    void show(Content content, Completion completion) {
        if (!content.showable) return completion(Result::Failed);
        completion_ = std::move(completion);
    }

    // For the scene that draws the advertisements.
    bool bannerShowing() const { return bannerShowing_; }
    bool showsTestBanner() const { return banners_ && banners_->testMode; }
    bool contentShowing() const { return completion_ != nullptr; }
    bool showsTestContent() const { return placements_ && placements_->testMode; }
    void closeContent(Result result) {
        if (contentShowing()) std::exchange(completion_, nullptr)(result);
    }

private:
    std::optional<Account> banners_;
    std::optional<Account> placements_;
    bool bannerShowing_ = false;
    Completion completion_;
};

}  // namespace kalvire

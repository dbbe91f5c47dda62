// The game's side of the advertising service. Only controls of the scenes call these.
#pragma once

#include "build_settings.h"
#include "engine/object.h"
#include "engine/services/advertising.h"

namespace kalvire {

/// The first object with a `Self` outlives every scene, and later ones remove themselves.
template <class Self>
class SingleInstance : public Component {
public:
    static inline Ref<Self> instance;

    void onAttach() override {
        if (instance) return object().destroy();
        instance = static_cast<Self&>(*this);
        object().keepAcrossScenes();
    }
};

class AdBanner : public SingleInstance<AdBanner> {
public:
    bool testMode = false;

    void BannerAdShow();
    void BannerAdHide();

    void onCreate() override;

private:
    std::string_view gameId = settings::kAdGameId;
    std::string_view banner_ad = Advertising::kBannerPlacement;
};

class AdController : public SingleInstance<AdController> {
public:
    /// Shows the content of the banner placement, once the video placement is ready.
    void BannerAdCode();
    /// However a placement ended, the game's time runs again from the next frame.
    void HandleShowResultInterval(Advertising::Result result);

    void onCreate() override;

private:
    Routine timerAdInterval();

    std::string_view gameId = settings::kAdGameId;
    std::string_view video_ad = Advertising::kVideoPlacement;
    std::string_view banner_ad = Advertising::kBannerPlacement;
    bool testMode = false;
};

class AdServiceScript : public Component {
public:
    /// Initialises the placements again, for test advertisements.
    void StartScript();

private:
    std::string_view gameId = settings::kAdGameId;
    bool testMode = true;
};

}  // namespace kalvire

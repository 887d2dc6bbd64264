#pragma once

enum class AdNetwork { First, Second };

// Every request the ads manager receives, in the order it keeps them.
enum class AdRequest {
    ShowBanner,
    HideBanner,
    ShowRectBanner,
    HideRectBanner,
    ShowInterstitialFirst,
    ShowInterstitialSecond,
    ShowRewardedFirst,
    ShowRewardedSecond,
};

const char* ToString(AdRequest request);

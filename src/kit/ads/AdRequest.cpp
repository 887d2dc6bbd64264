/*
 * Turns an ad request into its enumerator's name, as a string literal that the caller must not
 * free.
 */
#include "kit/ads/AdRequest.hpp"

const char* ToString(AdRequest request) {
    switch (request) {
    case AdRequest::ShowBanner:
        return "ShowBanner";
    case AdRequest::HideBanner:
        return "HideBanner";
    case AdRequest::ShowRectBanner:
        return "ShowRectBanner";
    case AdRequest::HideRectBanner:
        return "HideRectBanner";
    case AdRequest::ShowInterstitialFirst:
        return "ShowInterstitialFirst";
    case AdRequest::ShowInterstitialSecond:
        return "ShowInterstitialSecond";
    case AdRequest::ShowRewardedFirst:
        return "ShowRewardedFirst";
    case AdRequest::ShowRewardedSecond:
        return "ShowRewardedSecond";
    }
    // Reached by a value matching no case, such as one cast from an integer, so the result is
    // never null.
    return "?";
}

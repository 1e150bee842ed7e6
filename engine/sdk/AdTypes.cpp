/*
 * Turns ad formats and view positions into fixed text; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

std::string_view ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MediumRectangle: return "MREC";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. With no
    // default case, compilers can warn when a new format lacks its text.
    return "UNKNOWN";
}

std::string_view ToString(AdViewPosition position) {
    switch (position) {
    case AdViewPosition::TopLeft: return "top left";
    case AdViewPosition::TopCenter: return "top centre";
    case AdViewPosition::TopRight: return "top right";
    case AdViewPosition::Centered: return "centre";
    case AdViewPosition::CenterLeft: return "centre left";
    case AdViewPosition::CenterRight: return "centre right";
    case AdViewPosition::BottomLeft: return "bottom left";
    case AdViewPosition::BottomCenter: return "bottom centre";
    case AdViewPosition::BottomRight: return "bottom right";
    }
    return "unknown";
}

} // namespace engine::sdk

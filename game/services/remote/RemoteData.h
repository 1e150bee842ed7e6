#pragma once

#include "game/foundation/JsonUtils.h"

#include <tuple>

// The ad settings in force, as the remote key "ad_config" gives them. A record read from JSON
// starts at 0 in every field, so a member left out reads as 0; the built-in values are put in
// force by RemoteServicesExecute::InitRemote.
struct RemoteData {
    int aoa_capping = 0;          // seconds between app-open ads
    int show_app_open_ad = 0;     // 0: no app-open ads and no resume native card
    int show_on_close_inter = 0;  // 0: no full-screen native cards
    int time_skip_native = 0;     // seconds before the end card's close control shows

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"aoa_capping", &RemoteData::aoa_capping},
                          JsonField{"show_app_open_ad", &RemoteData::show_app_open_ad},
                          JsonField{"show_on_close_inter", &RemoteData::show_on_close_inter},
                          JsonField{"time_skip_native", &RemoteData::time_skip_native}};
    }

    static RemoteData BuiltIn() { return RemoteData{10, 1, 1, 3}; }
    bool operator==(const RemoteData&) const = default;
};

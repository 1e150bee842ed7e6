#pragma once

#include <string_view>

namespace engine {
class Component;
}

// The checks a level root or enemy makes when the level starts, for what its content must
// give it (a reference it cannot work without, a list that must not be empty). A check that
// fails is logged as a content error naming the component's type, its object and what is
// wrong; the caller then leaves out what it cannot do, so no index goes out of range.
class ContentCheck {
public:
    // Gives holds; when it is false, logs "content error: <type> on "<object>": <what>".
    static bool Require(const engine::Component& owner, bool holds, std::string_view what);
};

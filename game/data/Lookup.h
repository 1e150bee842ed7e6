#pragma once

#include <algorithm>
#include <iterator>

// The first element of `range` that `match` accepts, or none. Look-ups take the first
// row, so a duplicated key in a damaged record never makes them fail. The pointer is
// valid until the range changes.
template <class Range, class Match>
auto FindFirst(Range& range, Match match) -> decltype(&*std::begin(range)) {
    auto found = std::find_if(std::begin(range), std::end(range), match);
    return found == std::end(range) ? nullptr : &*found;
}

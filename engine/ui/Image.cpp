#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Authored values arrive unclamped, so reading clamps as well.
float Image::fillAmount() const { return std::isnan(fillAmount_) ? 0.0f : std::clamp(fillAmount_, 0.0f, 1.0f); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

} // namespace engine

/*
 * Gives every live camera in an interface draw list its own offscreen picture. Render walks the
 * items in order, has Prepare fit a pooled target to the size of each camera view, and lets the
 * scene drawer fill it. It notes the target under the item's index, where ViewOf finds the texture
 * afterwards. Targets are handed out afresh from the first on each Render, so a picture holds only
 * until the next one.
 */
#include "engine/frontend/CameraViewDrawer.h"

#include "engine/core/Log.h"
#include "engine/frontend/SceneDrawer.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

CameraViewDrawer::~CameraViewDrawer() {
    for (Target& t : targets_) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
}

// Binds the target's framebuffer only when it rebuilds the storage, not on the early return, so
// the caller binds it itself.
bool CameraViewDrawer::Prepare(Target& t, glm::ivec2 size) {
    if (t.framebuffer && t.colour.size() == size) return true;
    if (!t.framebuffer) glGenFramebuffers(1, &t.framebuffer);
    if (!t.depth) glGenRenderbuffers(1, &t.depth);
    t.colour = Texture(RgbaImage(size.x, size.y));
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Warning("camera view: no framebuffer of " + std::to_string(size.x) + " x " + std::to_string(size.y));
    t.colour = Texture();
    return false;
}

void CameraViewDrawer::Render(World& world, const UiDrawList& list, glm::ivec2 viewport) {
    views_ = 0;
    rendered_ = &list;
    targetOfItem_.assign(list.items.size(), -1);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    std::size_t used = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const UiDrawItem& item = list.items[i];
        const Camera* camera = item.kind == UiDrawKind::CameraView ? item.camera.Get() : nullptr;
        if (!camera) continue;
        // Sizes stay within 1 and kLargestView: bounds of 0.3 by 5000 give a target of 1 by 4096.
        const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(item.bounds.size())), glm::ivec2(1), glm::ivec2(kLargestView));
        if (used == targets_.size()) targets_.emplace_back();
        Target& target = targets_[used];
        // A failed target leaves used as it is, so the next view tries the same slot and this item
        // keeps -1.
        if (!Prepare(target, size)) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        scene_.Draw(world, size, camera);
        targetOfItem_[i] = static_cast<int>(used++);
        ++views_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(0, 0, viewport.x, viewport.y);
}

const Texture* CameraViewDrawer::ViewOf(const UiDrawList& list, std::size_t item) const {
    // Lists are matched by address, not by content.
    if (&list != rendered_ || item >= targetOfItem_.size() || targetOfItem_[item] < 0) return nullptr;
    const Texture& t = targets_[static_cast<std::size_t>(targetOfItem_[item])].colour;
    return t ? &t : nullptr;
}

} // namespace engine

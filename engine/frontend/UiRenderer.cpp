/*
 * Collects interface quads and fills as triangles in one vertex list and draws them in batches
 * with a single shader. After Init, a frame runs Begin, any number of DrawQuad and DrawFill calls,
 * then End. Prepare flushes the list when the texture or clip changes, and Emit appends one vertex
 * at a time. Draw order is kept, so later elements cover earlier ones. The batch holds a plain
 * pointer to its texture, which must stay alive and in place until the batch is flushed.
 */
#include "engine/frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Pixels become clip coordinates: x = 200 on a screen 800 wide gives 200 / 800 * 2 - 1 = -0.5.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColour = aColour;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = vColour * texture(uTexture, vUv); }
)";

// Two for position, two for uv, four for colour; Emit's order and the attributes set in Init must
// agree with it.
constexpr int kFloatsPerVertex = 8;

// Where a ray from the centre of the unit square at `angle` (radians, counter-clockwise
// from +u) leaves it.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // Scales the direction until its longer component is 0.5, which puts the point on the square's
    // outline: 45 degrees gives the corner (1, 1). The longer component is at least about 0.7, so
    // this never divides by zero.
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->min == b->min && a->max == b->max);
}

} // namespace

std::vector<glm::vec2> FillTriangles(const FillShape& fill) {
    // NaN would pass through clamp, so it is turned into an empty fill first.
    const float amount = std::clamp(std::isnan(fill.amount) ? 0.0f : fill.amount, 0.0f, 1.0f);
    std::vector<glm::vec2> out;
    if (amount <= 0.0f) return out;
    if (fill.method != FillShape::Method::Radial360) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        const int axis = fill.method == FillShape::Method::Horizontal ? 0 : 1;
        // With amount 0.25 a horizontal fill covers u from 0 to 0.25 for origin 0, and from 0.75
        // to 1 otherwise.
        if (fill.origin == 0) hi[axis] = amount;
        else lo[axis] = 1.0f - amount;
        out = {lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}};
        return out;
    }
    // The sector starts pointing at the origin side and sweeps `amount` of a turn; the square's
    // corners inside the sweep keep its outline square.
    const float tau = glm::two_pi<float>();
    // Origin 0 (bottom) points at -90 degrees, 1 (right) at 0, 2 (top) at 90, 3 (left) at 180.
    const float first = glm::radians(-90.0f + 90.0f * static_cast<float>(std::clamp(fill.origin, 0, 3)));
    // Angles grow counter-clockwise, so a clockwise sweep is negative. Half a turn clockwise from
    // the bottom runs from -90 to -270 degrees, by way of the left side.
    const float sweep = amount * tau * (fill.clockwise ? -1.0f : 1.0f);
    std::vector<glm::vec2> rim{EdgePoint(first)};
    const float cornerAngles[4] = {glm::radians(45.0f), glm::radians(135.0f), glm::radians(225.0f), glm::radians(315.0f)};
    // Corners met along the way, in sweep order.
    std::vector<float> met;
    for (float c : cornerAngles) {
        // The sweep can leave the 0 to 360 range, so each corner is tried at several whole turns.
        // From -90 with a sweep of -180, the corner at 225 counts as -135 and is met at -45 / -180
        // = 0.25 of the way.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = c + static_cast<float>(turn) * tau;
            const float along = (a - first) / sweep;  // 0..1 inside the sweep
            if (along > 0.0f && along < 1.0f) met.push_back(along);
        }
    }
    std::sort(met.begin(), met.end());
    for (float along : met) rim.push_back(EdgePoint(first + along * sweep));
    rim.push_back(EdgePoint(first + sweep));
    const glm::vec2 centre{0.5f};
    // That half turn has four rim points (bottom, two corners, top) and so makes three triangles.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {centre, rim[i], rim[i + 1]});
    return out;
}

UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::Init(std::string& error) {
    if (!program_.Build("interface", kVertex, kFragment, error)) return false;
    screenUniform_ = program_.Uniform("uScreen");
    program_.Use();
    program_.Set(program_.Uniform("uTexture"), 0);
    // Plain colours sample this white pixel, so they need no shader of their own.
    white_ = Texture(RgbaImage(1, 1, {255, 255, 255, 255}));
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The buffer must be bound before the attributes are set, as the vertex array records which
    // buffer they read.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    SetFloatAttributes({2, 2, 4});  // position, uv, colour
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Begin(glm::ivec2 viewport) {
    // At least 1, because the vertex shader divides by this size.
    viewport_ = glm::max(viewport, glm::ivec2(1));
    vertices_.clear();
    batchTexture_ = nullptr;
    batchClip_.reset();
    glViewport(0, 0, viewport_.x, viewport_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that covering an opaque target keeps it opaque: 0.5 + 1 * 0.5 =
    // 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set(screenUniform_, glm::vec2(viewport_));
}

void UiRenderer::Prepare(const Texture* texture, const std::optional<PixelRect>& clip) {
    if (!texture) texture = &white_;
    if (texture != batchTexture_ || !SameClip(clip, batchClip_)) {
        // Flush draws with the stored texture and clip, so it has to run before they are replaced.
        Flush();
        batchTexture_ = texture;
        batchClip_ = clip;
    }
}

void UiRenderer::Emit(const std::array<glm::vec2, 4>& c, glm::vec2 uv, glm::vec4 colour) {
    // (u, v) over the element: bottom left c[0], top left c[1], top right c[2], bottom right c[3].
    const glm::vec2 p = c[0] * (1 - uv.x) * (1 - uv.y) + c[3] * uv.x * (1 - uv.y) + c[1] * (1 - uv.x) * uv.y + c[2] * uv.x * uv.y;
    // Textures hold their top row first, so v = 1 (the top) samples row 0.
    vertices_.insert(vertices_.end(), {p.x, p.y, uv.x, 1.0f - uv.y, colour.r, colour.g, colour.b, colour.a});
}

void UiRenderer::DrawQuad(const std::array<glm::vec2, 4>& corners, glm::vec4 colour, const Texture* texture,
                          const std::optional<PixelRect>& clip) {
    // Invisible elements leave before Prepare, so they do not split a batch.
    if (colour.a <= 0.0f) return;
    Prepare(texture, clip);
    for (glm::vec2 uv : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(1, 0)})
        Emit(corners, uv, colour);
}

void UiRenderer::DrawFill(const std::array<glm::vec2, 4>& corners, glm::vec4 colour, const Texture* texture,
                          const FillShape& fill, const std::optional<PixelRect>& clip) {
    if (colour.a <= 0.0f) return;
    const std::vector<glm::vec2> triangles = FillTriangles(fill);
    if (triangles.empty()) return;
    Prepare(texture, clip);
    for (glm::vec2 uv : triangles) Emit(corners, uv, colour);
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    if (batchClip_) {
        glEnable(GL_SCISSOR_TEST);
        // Rounds outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21. A
        // reversed rectangle gets size 0, since glScissor rejects negative sizes.
        const glm::ivec2 lo = glm::ivec2(glm::floor(batchClip_->min));
        const glm::ivec2 hi = glm::ivec2(glm::ceil(batchClip_->max));
        glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    (batchTexture_ ? batchTexture_ : &white_)->Bind();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    vertices_.clear();
}

void UiRenderer::End() {
    Flush();
    // The scissor also limits glClear, so leaving it on would cut off later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine

/*
 * Draws a frame's 3D part with two GL programs: one for instanced meshes and their outlines, one
 * for camera-facing squares. Init must succeed first with a GL context current, and a mesh must go
 * through Adopt before it is drawn. Begin then opens the frame, clearing it and fixing the camera
 * matrices that the later draws read. Mesh draws share one instance buffer, refilled just before
 * the draw that uses it. Blend, cull and five mesh uniforms are mirrored in state_, so changing
 * those behind its back between Begin and a draw leaves the mirror wrong.
 */
#include "engine/frontend/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Lighting is worked out per vertex, which is exact on the flat faces of boxes and quads and
// smooth enough on the round meshes, and leaves the pixel stage a texture read, a multiply and
// the fog: what a software renderer pays for per pixel.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;     // per instance
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColour;
uniform mat4 uViewProj;
uniform float uOutline;   // rim width in pixels; 0 draws the mesh itself
uniform vec2 uViewport;
uniform int uMapping;     // 0 stretch, 1 box faces from a 3 x 2 sheet, 2 world tiling
uniform float uTiling;
uniform int uLit;
uniform int uTwoSided;    // a flat mesh seen from behind is lit as its back
uniform vec3 uLight;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vColour;
out vec3 vFromEye;

// A box face's cell of a 3 x 2 sheet: front (+Z), back, top on the upper row; right (+X),
// left, bottom below. The box's own coordinates stand upright on each face.
vec2 FaceUv(vec3 n, vec2 uv) {
    vec3 a = abs(n);
    vec2 cell = a.z >= a.x && a.z >= a.y ? (n.z > 0.0 ? vec2(0, 0) : vec2(1, 0))
              : a.x >= a.y               ? (n.x > 0.0 ? vec2(0, 1) : vec2(1, 1))
                                         : (n.y > 0.0 ? vec2(2, 0) : vec2(2, 1));
    return (cell + vec2(uv.x, 1.0 - uv.y)) / vec2(3.0, 2.0);
}

vec2 WorldUv(vec3 p, vec3 n) {
    vec3 a = abs(n);
    vec2 uv = a.y >= a.x && a.y >= a.z ? p.xz : a.x >= a.z ? vec2(p.z, p.y) : p.xy;
    return vec2(uv.x, -uv.y) / uTiling;
}

void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec4 clip = uViewProj * world;
    if (uOutline > 0.0) {
        // Push out along the direction from the centre, which is smooth across a box's
        // corners, by a fixed number of pixels whatever the distance.
        vec3 n = normalize(iNormal * normalize(aPosition + vec3(1e-6)));
        vec2 dir = (uViewProj * vec4(n, 0.0)).xy * uViewport;
        if (dot(dir, dir) > 1e-12) clip.xy += normalize(dir) * uOutline * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
    vec3 normal = iNormal * aNormal;
    // Pictures are stored from their top row, so up on a mesh is towards row 0.
    if (uMapping == 1) vUv = FaceUv(aNormal, aUv);
    else if (uMapping == 2) vUv = WorldUv(world.xyz, normal);
    else vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColour = iColour;
    vFromEye = world.xyz - uEye;
    if (uLit == 1) {
        vec3 n = normalize(normal);
        if (uTwoSided == 1 && dot(n, vFromEye) > 0.0) n = -n;
        // A cool ambient, more of it from the sky above than from below, and a warm sun.
        float sun = max(dot(n, -uLight), 0.0);
        float sky = 0.5 + 0.5 * n.y;
        vColour.rgb *= vec3(0.33, 0.35, 0.40) + vec3(0.22, 0.24, 0.28) * sky + vec3(0.70, 0.66, 0.58) * sun;
    }
}
)";

// Fog mixes the colour and leaves alpha alone, so a translucent mesh stays as translucent far
// away. With distances 40 and 160, a pixel 100 from the eye is halfway between them and smoothstep
// gives an even mix of 0.5.
const char* kMeshFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
in vec3 vFromEye;
uniform sampler2D uTexture;  // plain white for an untextured mesh
uniform vec3 uFogColour;
uniform vec2 uFog;           // start and end distances
out vec4 fragColour;
void main() {
    vec4 c = vColour * texture(uTexture, vUv);
    // Per pixel: a large ground face has all its corners far away.
    float fog = smoothstep(uFog.x, uFog.y, length(vFromEye));
    fragColour = vec4(mix(c.rgb, uFogColour, fog), c.a);
}
)";

// The corner offset is added after the view transform, in eye space, which is what keeps the
// square facing the camera however it turns. The corners run from -1 to 1, hence the half: a size
// of 2 reaches 1 to either side of the centre.
const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;   // -1..1
layout(location = 2) in vec2 aSize;
layout(location = 3) in vec4 aColour;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColour;
void main() {
    vec4 eye = uView * vec4(aCentre, 1.0);
    eye.xy += aCorner * aSize * 0.5;
    gl_Position = uProjection * eye;
    vCorner = aCorner;
    vColour = aColour;
}
)";

// Without a texture the square becomes a dot: full alpha out to 0.6 of the radius, fading to
// nothing at 1, with the corners beyond discarded. With one, corner y = 1 maps to v = 0, since
// pictures start at their top row.
const char* kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColour;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    if (uTextured == 1) {
        fragColour = vColour * texture(uTexture, vec2(vCorner.x * 0.5 + 0.5, 0.5 - vCorner.y * 0.5));
    } else {
        float r = length(vCorner);
        if (r > 1.0) discard;
        fragColour = vec4(vColour.rgb, vColour.a * (1.0 - smoothstep(0.6, 1.0, r)));
    }
}
)";

// The engine's camera space (x right, y up, z forward) to GL's eye space (z towards the viewer).
constexpr glm::mat4 kToEye{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};

} // namespace

// Both programs are built before any buffer is made, so a failed build leaves the three handles at
// 0 and the destructor skips them.
bool SceneRenderer::Init(std::string& error) {
    if (!meshProgram_.Build("mesh", kMeshVertex, kMeshFragment, error)) return false;
    if (!billboardProgram_.Build("billboard", kBillboardVertex, kBillboardFragment, error)) return false;
    // The order must follow the members of mesh_ in the header. All of them are GLint, so two
    // swapped entries would still compile and send values to the wrong uniforms.
    mesh_ = {meshProgram_.Uniform("uViewProj"), meshProgram_.Uniform("uLit"),       meshProgram_.Uniform("uTwoSided"),
             meshProgram_.Uniform("uLight"),    meshProgram_.Uniform("uOutline"),   meshProgram_.Uniform("uViewport"),
             meshProgram_.Uniform("uMapping"),  meshProgram_.Uniform("uTiling"),    meshProgram_.Uniform("uEye"),
             meshProgram_.Uniform("uFogColour"), meshProgram_.Uniform("uFog")};
    // Multiplying by white changes nothing, so untextured meshes can run through the same shader
    // as textured ones.
    white_ = Texture(RgbaImage(1, 1, {255, 255, 255, 255}));
    glGenBuffers(1, &instanceVbo_);
    billboard_ = {billboardProgram_.Uniform("uView"), billboardProgram_.Uniform("uProjection"),
                  billboardProgram_.Uniform("uTextured")};
    meshProgram_.Use();
    // The sampler is set once, to unit 0, and kept by the program. SetMeshUniforms therefore binds
    // its texture on unit 0.
    meshProgram_.Set(meshProgram_.Uniform("uTexture"), 0);
    billboardProgram_.Use();
    billboardProgram_.Set(billboardProgram_.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &billboardVao_);
    glGenBuffers(1, &billboardVbo_);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    // Eleven floats a vertex, in the order DrawBillboards writes them and the shader's locations 0
    // to 3 read them. The vertex array records the buffer bound at this moment, so both must be
    // bound first.
    SetFloatAttributes({3, 2, 2, 4});  // centre, corner, size, colour
    glBindVertexArray(0);
    return true;
}

SceneRenderer::~SceneRenderer() {
    // The checks keep GL from being called when Init never got as far as making these. If it did,
    // the context must still be current here.
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (billboardVbo_) glDeleteBuffers(1, &billboardVbo_);
    if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
}

void SceneRenderer::Begin(const ViewParams& view, glm::ivec2 viewport) {
    // A minimised window can report a size of 0, which would divide by zero in the aspect ratio.
    viewport_ = glm::max(viewport, glm::ivec2(1));
    // Read right to left: world to camera space, then z is flipped. A point 5 ahead of the camera
    // has z = 5 in its space and -5 in eye space, where glm::perspective expects what is in view.
    view_ = kToEye * glm::inverse(view.cameraWorld);
    const float aspect = static_cast<float>(viewport_.x) / static_cast<float>(viewport_.y);
    projection_ = glm::perspective(glm::radians(view.fieldOfView), aspect, view.nearClip, view.farClip);
    viewProj_ = projection_ * view_;

    glViewport(0, 0, viewport_.x, viewport_.y);
    // glClear obeys both the scissor and the depth mask, so a scissor left on would clear only a
    // part, and a mask left off would keep the last frame's depths.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(view.clearColour.r, view.clearColour.g, view.clearColour.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The view's mirror turns the meshes' outward winding clockwise on screen.
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // What later draws set is only sent when it changes; the frame starts from known state.
    state_ = {};
    // The reset state holds blend off and cull Back, so these two calls differ from it and really
    // reach GL. With other defaults in HeldState they could return early and leave GL as the last
    // frame had it.
    SetBlend(true);
    SetCull(Cull::None);

    meshProgram_.Use();
    meshProgram_.Set(mesh_.viewProj, viewProj_);
    // kLightDirection is about 1.16 long; unnormalised, it would make the sun that much too
    // bright.
    meshProgram_.Set(mesh_.light, glm::normalize(kLightDirection));
    meshProgram_.Set(mesh_.viewport, glm::vec2(viewport_));
    meshProgram_.Set(mesh_.eye, glm::vec3(view.cameraWorld[3]));
    meshProgram_.Set(mesh_.fogColour, glm::vec3(view.clearColour));
    // No fog at all when its distances make no sense.
    const bool fog = view.fogEnd > view.fogStart && view.fogStart >= 0.0f;
    // At 1e30 the fog lies beyond anything drawn, so the shader needs no switch for it. Equal or
    // reversed edges must not reach smoothstep, whose result is then undefined.
    meshProgram_.Set(mesh_.fog, fog ? glm::vec2(view.fogStart, view.fogEnd) : glm::vec2(1e30f, 2e30f));
}

// Init must have made instanceVbo_ by now. Upload replaces the buffer's contents but not its name,
// so attaching once is enough.
void SceneRenderer::Adopt(const GpuMesh& mesh) const { mesh.AttachInstances(instanceVbo_); }

// The inverse transpose keeps normals square to the surface under uneven scale: with x scaled by
// 2, the normal (1, 1, 0) becomes (0.5, 1, 0). The matrix must be invertible, so no axis may have
// a scale of 0.
MeshInstance SceneRenderer::Instance(const glm::mat4& world, glm::vec4 colour) {
    return {world, glm::transpose(glm::inverse(glm::mat3(world))), colour};
}

void SceneRenderer::Upload(std::span<const MeshInstance> instances) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // A fresh store each batch, so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void SceneRenderer::SetBlend(bool on) {
    if (state_.blend == on) return;
    state_.blend = on;
    if (on) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
}

// Leaving None sends both the switch and the face, so it doesn't matter which face GL last held.
void SceneRenderer::SetCull(Cull cull) {
    if (state_.cull == cull) return;
    state_.cull = cull;
    if (cull == Cull::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
}

// The program is selected on each call because DrawBillboards leaves its own in use. Uniform
// values survive that switch, as they belong to the program, which is what lets state_ skip those
// already sent.
void SceneRenderer::SetMeshUniforms(int lit, int twoSided, int mapping, float tiling, float outline, GLuint texture) {
    meshProgram_.Use();
    auto change = [](auto& held, auto value) {
        if (held == value) return false;
        held = value;
        return true;
    };
    if (change(state_.lit, lit)) meshProgram_.Set(mesh_.lit, lit);
    if (change(state_.twoSided, twoSided)) meshProgram_.Set(mesh_.twoSided, twoSided);
    if (change(state_.mapping, mapping)) meshProgram_.Set(mesh_.mapping, mapping);
    if (change(state_.tiling, tiling)) meshProgram_.Set(mesh_.tiling, tiling);
    if (change(state_.outline, outline)) meshProgram_.Set(mesh_.outline, outline);
    // Always bound: making a texture on first use binds it, behind this cache's back.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SceneRenderer::DrawMeshes(const GpuMesh& mesh, std::span<const MeshInstance> instances, const MeshStyle& style) {
    if (instances.empty()) return;
    Upload(instances);
    // A null texture and one that tests false both fall back to white.
    const Texture& texture = style.texture && *style.texture ? *style.texture : white_;
    // The mapping's number goes straight to uMapping, so TextureMapping's values must agree with
    // the shader's 0, 1 and 2. A tiling of 0 or less becomes 1, as the shader divides by it.
    SetMeshUniforms(style.unlit ? 0 : 1, style.twoSided ? 1 : 0, style.texture ? static_cast<int>(style.mapping) : 0,
                    style.tiling > 0.0f ? style.tiling : 1.0f, 0.0f, texture.id());
    SetCull(style.twoSided ? Cull::None : Cull::Back);
    // One see-through copy decides for the whole batch: nine opaque copies drawn with one of alpha
    // 0.5 write no depth either. Keep opaque and translucent copies in separate calls where that
    // matters.
    const bool translucent = std::any_of(instances.begin(), instances.end(), [](const MeshInstance& i) { return i.colour.a < 1.0f; });
    // Blending reads back every pixel: only what can show through pays for it.
    SetBlend(translucent || !texture.opaque());
    // The depth test stays on, so nearer things already drawn still hide these copies.
    if (translucent) glDepthMask(GL_FALSE);
    if (style.decal) {
        // Pulls only the depth towards the viewer, by an amount that grows with the slope, so the
        // decal wins over the surface it lies on without moving on screen. state_ doesn't track
        // this switch, so it is turned off again straight after the draw.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
    }
    mesh.DrawInstances(static_cast<GLsizei>(instances.size()));
    if (style.decal) glDisable(GL_POLYGON_OFFSET_FILL);
    if (translucent) glDepthMask(GL_TRUE);
}

// A width above 0 makes the vertex shader push the mesh out in clip space. On a viewport 600 wide,
// a 3 pixel rim moves a vertex sideways by 3 * 2 / 600 = 0.01 of the -1 to 1 range; the factor
// clip.w cancels the later perspective divide.
void SceneRenderer::DrawOutlines(const GpuMesh& mesh, std::span<const MeshInstance> instances, float widthPixels) {
    if (instances.empty() || widthPixels <= 0.0f) return;
    Upload(instances);
    SetMeshUniforms(0, 0, 0, 1.0f, widthPixels, white_.id());
    // With blending off, the alpha of a rim's colour has no effect.
    SetBlend(false);
    // Only the far side of the swollen shell: the mesh itself covers the rest.
    SetCull(Cull::Front);
    mesh.DrawInstances(static_cast<GLsizei>(instances.size()));
}

void SceneRenderer::DrawParticles(std::span<const Billboard> particles) { DrawBillboards(particles, nullptr); }

void SceneRenderer::DrawLabel(const Texture& texture, const Billboard& where) { DrawBillboards({&where, 1}, &texture); }

// Items are blended in the order given, with no sorting. They test depth but don't write it, so
// draw them after the opaque meshes that should hide them.
void SceneRenderer::DrawBillboards(std::span<const Billboard> items, const Texture* texture) {
    if (items.empty()) return;
    static constexpr glm::vec2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    // Clearing keeps the vector's memory, so later calls of a similar size allocate nothing.
    scratch_.clear();
    for (const Billboard& b : items) {
        for (glm::vec2 c : kCorners) {
            // Size and colour are repeated for the six corners: 100 particles make 600 vertices
            // and 6600 floats.
            scratch_.insert(scratch_.end(), {b.centre.x, b.centre.y, b.centre.z, c.x, c.y, b.size.x, b.size.y, b.colour.r,
                                             b.colour.g, b.colour.b, b.colour.a});
        }
    }
    billboardProgram_.Use();
    // The two matrices go separately because the shader widens the square between them.
    billboardProgram_.Set(billboard_.view, view_);
    billboardProgram_.Set(billboard_.projection, projection_);
    billboardProgram_.Set(billboard_.textured, texture ? 1 : 0);
    if (texture) texture->Bind();
    SetBlend(true);
    SetCull(Cull::None);
    glDepthMask(GL_FALSE);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(items.size() * 6));
    // Mesh draws count on depth writes being on, so the mask is put back here.
    glDepthMask(GL_TRUE);
}

} // namespace engine

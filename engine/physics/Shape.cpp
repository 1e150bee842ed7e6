/*
 * Measures how far apart two shapes are and where a ray first meets one. Separate picks a routine
 * by whether each shape is round (a core segment with a radius) or a box; its normal points from
 * the second shape towards the first, and a negative distance is a depth of overlap. RaycastShape
 * reports no hit for a ray that starts inside, and writes the hit only when it returns true. Box
 * axes must be orthonormal and ray directions of unit length, since transposes serve as inverses
 * and ray parameters as distances. The factories also fill the bounds, which BoxBox needs for its
 * contact point.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Serves as a length in some tests and as a squared length in others. ClosestSegmentSegment
// compares it with squared lengths, so there a segment shorter than about 0.001 counts as a point.
constexpr float kTiny = 1e-6f;

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Coinciding ends would divide by zero below.
    if (len2 <= kTiny * kTiny) return a;
    // The clamp keeps the answer on the segment: from (0,0,0) to (0,2,0), the point (1,3,0)
    // projects to 6/4 = 1.5, which becomes 1, the far end.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points of two segments [p1, q1] and [p2, q2].
void ClosestSegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1, glm::vec3& c2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        // both points
    } else if (a <= kTiny) {
        // The first segment is a point, so it is simply projected onto the second.
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Where the two infinite lines come closest. Parallel lines have no single such place,
            // so s starts at 0 and the steps below correct it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the second segment it is pinned to that end, and s must be worked out
            // again for that end. Take (0,0,0)-(2,0,0) and (3,1,0)-(5,1,0): s = 0 gives t = -1.5,
            // so t becomes 0 and s becomes 6/4, clamped to 1, which pairs the ends (2,0,0) and
            // (3,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Always yields a unit vector: straight up when the two points coincide.
glm::vec3 FallbackNormal(glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = from - to;
    float len = glm::length(d);
    return len > kTiny ? d / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

Separation RoundRound(const Shape& a, const Shape& b) {
    glm::vec3 pa, pb;
    ClosestSegmentSegment(a.a, a.b, b.a, b.b, pa, pb);
    glm::vec3 d = pa - pb;
    float len = glm::length(d);
    Separation s;
    // Cores that touch or cross leave no direction between their closest points, so the centres
    // decide.
    s.normal = len > kTiny ? d / len : FallbackNormal(a.Center(), b.Center());
    // Cores 1 apart with radii 1 and 0.5 give -0.5, an overlap of half a unit.
    s.distance = len - a.radius - b.radius;
    // Halfway between the two surfaces, whether they are apart or overlap.
    s.point = ((pa - s.normal * a.radius) + (pb + s.normal * b.radius)) * 0.5f;
    return s;
}

// Squared distance from a point in the box's own frame to the box; zero anywhere inside.
float BoxDistance2(glm::vec3 p, glm::vec3 h) {
    glm::vec3 q = glm::clamp(p, -h, h);
    glm::vec3 d = p - q;
    return glm::dot(d, d);
}

// True when the segment's start is, to the bit, where the search below would settle: the
// segment runs along one of the box's axes (the others do not change at all, as an upright
// capsule over a level box does), away from the box or within its slab, so the distance never
// falls along it and every probe of the search goes towards the start.
bool NearestAtStart(glm::vec3 p0, glm::vec3 p1, glm::vec3 h) {
    glm::vec3 d = p1 - p0;
    int varying = -1;
    for (int i = 0; i < 3; ++i) {
        // The comparison is exact on purpose: the slightest change along a second axis sends the
        // segment to the full search.
        if (d[i] == 0.0f) continue;
        if (varying >= 0) return false;
        varying = i;
    }
    if (varying < 0) return false;
    float from = p0[varying], to = p0[varying] + d[varying];
    bool away = (from >= h[varying] && d[varying] > 0.0f) || (from <= -h[varying] && d[varying] < 0.0f);
    bool within = std::abs(from) <= h[varying] && std::abs(to) <= h[varying];
    // The last test is a check on the shortcut: if the far end comes out nearer, the search runs
    // after all.
    return (away || within) && !(BoxDistance2(p1, h) < BoxDistance2(p0, h));
}

// A round shape (a) against a box (b).
Separation RoundBox(const Shape& round, const Shape& box) {
    // The axes are orthonormal, so the transpose undoes the rotation. From here on the box is
    // centred at the origin and aligned with the axes.
    glm::mat3 toLocal = glm::transpose(box.axes);
    glm::vec3 p0 = toLocal * (round.a - box.a);
    glm::vec3 p1 = toLocal * (round.b - box.a);
    const glm::vec3 h = box.halfExtents;

    // The squared distance to the box is convex along the segment: golden-section search.
    float t = 0.0f;
    // A sphere's core has no length, so it skips the search and keeps t = 0.
    if (glm::dot(p1 - p0, p1 - p0) > kTiny * kTiny && !NearestAtStart(p0, p1, h)) {
        constexpr float kGolden = 0.6180339887f;
        float lo = 0.0f, hi = 1.0f;
        float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
        float f1 = BoxDistance2(p0 + (p1 - p0) * x1, h), f2 = BoxDistance2(p0 + (p1 - p0) * x2, h);
        // Each pass keeps 0.618 of the interval and needs only one new distance, because one of
        // the old probes lands on a new probe's place. Forty passes leave about 4e-9 of the
        // segment, finer than a float resolves near 1.
        for (int i = 0; i < 40; ++i) {
            // The minimum lies in [lo, x2]. Equal probes also move towards the start.
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kGolden * (hi - lo);
                f1 = BoxDistance2(p0 + (p1 - p0) * x1, h);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kGolden * (hi - lo);
                f2 = BoxDistance2(p0 + (p1 - p0) * x2, h);
            }
        }
        t = (lo + hi) * 0.5f;
        // The ends can be the minimum of a flat stretch; keep whichever is closest.
        float inner = BoxDistance2(p0 + (p1 - p0) * t, h);
        float start = BoxDistance2(p0, h), end = BoxDistance2(p1, h);
        // The start wins ties, which agrees with what NearestAtStart settles on; the end must be
        // strictly nearer.
        if (start <= inner) {
            t = 0.0f;
            inner = start;
        }
        if (end < inner) t = 1.0f;
    }
    glm::vec3 p = p0 + (p1 - p0) * t;
    glm::vec3 q = glm::clamp(p, -h, h);
    glm::vec3 d = p - q;
    float len = glm::length(d);

    Separation s;
    // The core lies outside the box, so the nearest box point gives the normal. A sphere of radius
    // 0.5 centred 0.3 above a face gets a distance of -0.2.
    if (len > kTiny) {
        s.normal = box.axes * (d / len);
        s.distance = len - round.radius;
        s.point = box.a + box.axes * q;
        return s;
    }
    // The core reaches into the box: leave through the face that needs the shortest push of
    // the whole core.
    float best = std::numeric_limits<float>::max();
    int bestAxis = 1;
    float bestSign = 1.0f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // Both ends must clear the face, so the deeper one sets the push. With a half extent
            // of 1 and ends at 0.5 and 1.5 on that axis, leaving by the positive face takes 0.5;
            // if that is the least of the six, a radius of 0.25 makes the distance -0.75.
            float push = std::max(h[axis] - sign * p0[axis], h[axis] - sign * p1[axis]);
            if (push < best) {
                best = push;
                bestAxis = axis;
                bestSign = sign;
            }
        }
    glm::vec3 n(0.0f);
    n[bestAxis] = bestSign;
    // Moves the contact point from inside the box onto the chosen face.
    q[bestAxis] = bestSign * h[bestAxis];
    s.normal = box.axes * n;
    s.distance = -(best + round.radius);
    s.point = box.a + box.axes * q;
    return s;
}

// Separating axes of two oriented boxes, worked in a's frame (R holds the dot products of
// the two sets of axes).
Separation BoxBox(const Shape& a, const Shape& b) {
    constexpr float kParallel = 1e-6f;
    const glm::vec3 ha = a.halfExtents, hb = b.halfExtents;
    glm::vec3 d = a.a - b.a;  // from b towards a
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // The small addition widens the projected extents a little, so that rounding between
            // nearly parallel axes does not pass for a gap.
            AbsR[i][j] = std::abs(R[i][j]) + kParallel;
        }
    const glm::vec3 t(glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2]));

    // The search keeps the largest signed gap over the axes, which for overlapping boxes is the
    // shallowest way out. Two aligned boxes with half extents of 0.5 and centres (0.9, 0.2, 0)
    // apart get about -0.1 on x, -0.8 on y and -1 on z, so x wins.
    float bestFace = -std::numeric_limits<float>::max(), bestEdge = bestFace;
    glm::vec3 faceAxis(0.0f, 1.0f, 0.0f);
    int edgeI = 0, edgeJ = 0;
    for (int i = 0; i < 3; ++i) {
        float sep = std::abs(t[i]) - ha[i] - (hb.x * AbsR[i][0] + hb.y * AbsR[i][1] + hb.z * AbsR[i][2]);
        if (sep > bestFace) {
            bestFace = sep;
            faceAxis = a.axes[i];
        }
    }
    for (int j = 0; j < 3; ++j) {
        float dist = std::abs(t.x * R[0][j] + t.y * R[1][j] + t.z * R[2][j]);
        float sep = dist - (ha.x * AbsR[0][j] + ha.y * AbsR[1][j] + ha.z * AbsR[2][j]) - hb[j];
        if (sep > bestFace) {
            bestFace = sep;
            faceAxis = b.axes[j];
        }
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            // Length of the cross product of the two edges, both unit vectors. The max guards the
            // root against a dot product that rounds to just over 1.
            float length = std::sqrt(std::max(1.0f - R[i][j] * R[i][j], 0.0f));
            if (length < 1e-3f) continue;  // parallel edges: the face axes decide
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // An edge is perpendicular to its own cross product, so each box contributes only its
            // other two axes.
            float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            float dist = std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            // The cross product is not of unit length; dividing makes this gap a real distance
            // that can be compared with the face gaps.
            float sep = (dist - ra - rb) / length;
            if (sep > bestEdge) {
                bestEdge = sep;
                edgeI = i;
                edgeJ = j;
            }
        }
    }
    // Face axes give steadier normals; an edge axis wins only by a clear margin.
    bool edge = bestEdge > bestFace + 1e-3f;
    // The normalize never meets a zero vector: pairs of nearly parallel edges were skipped, and if
    // all were, bestEdge is still at its lowest and the face axis is taken.
    glm::vec3 axis = edge ? glm::normalize(glm::cross(a.axes[edgeI], b.axes[edgeJ])) : faceAxis;
    Separation s;
    s.distance = edge ? bestEdge : bestFace;
    // An axis has no preferred sign, so it is turned to point from b towards a.
    s.normal = glm::dot(d, axis) >= 0.0f ? axis : -axis;
    // An estimate of the contact point: the middle of the region shared by the two world bounds,
    // or of the gap between them on an axis where they are apart.
    glm::vec3 lo = glm::max(a.bounds.min, b.bounds.min), hi = glm::min(a.bounds.max, b.bounds.max);
    s.point = (lo + hi) * 0.5f;
    return s;
}

bool RaySphere(glm::vec3 origin, glm::vec3 dir, glm::vec3 centre, float radius, float& t) {
    glm::vec3 m = origin - centre;
    float b = glm::dot(m, dir);
    float c = glm::dot(m, m) - radius * radius;
    // No hit when the ray starts inside or on the sphere, or heads away from its centre.
    if (c <= 0.0f || b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The nearer root of t² + 2bt + c = 0, which relies on a unit direction. Starting 5 from the
    // centre of a unit sphere and aiming at it: b = -5, c = 24, disc = 1, so t = 4.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

} // namespace

Shape Shape::Sphere(glm::vec3 centre, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    // Both ends at the centre make the sphere a segment of no length, so the round routines handle
    // it like a capsule.
    s.a = s.b = centre;
    s.radius = radius;
    s.bounds = {centre - glm::vec3(radius), centre + glm::vec3(radius)};
    return s;
}

Shape Shape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.bounds = {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    return s;
}

Shape Shape::Box(glm::vec3 centre, const glm::mat3& axes, glm::vec3 halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    s.axes = axes;
    s.halfExtents = halfExtents;
    glm::vec3 extent(0.0f);
    // Each box axis adds its reach along every world axis: a box with half extents of 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int j = 0; j < 3; ++j) extent += glm::abs(axes[j]) * halfExtents[j];
    s.bounds = {centre - extent, centre + extent};
    return s;
}

// Points exactly on the surface count as inside.
bool Shape::Contains(glm::vec3 p) const {
    switch (kind) {
    case Kind::Sphere: return glm::dot(p - a, p - a) <= radius * radius;
    case Kind::Capsule: {
        glm::vec3 c = ClosestOnSegment(p, a, b);
        return glm::dot(p - c, p - c) <= radius * radius;
    }
    case Kind::Box: {
        glm::vec3 local = glm::transpose(axes) * (p - a);
        return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y &&
               std::abs(local.z) <= halfExtents.z;
    }
    }
    return false;
}

Shape Shape::Translated(glm::vec3 offset) const {
    Shape s = *this;
    s.a += offset;
    s.b += offset;
    // The bounds move with the core; a move without rotation leaves their size unchanged.
    s.bounds = {bounds.min + offset, bounds.max + offset};
    return s;
}

Separation Separate(const Shape& a, const Shape& b) {
    if (a.Round() && b.Round()) return RoundRound(a, b);
    if (a.Round()) return RoundBox(a, b);
    if (b.Round()) {
        // RoundBox wants the round shape first, so the arguments are swapped and the normal turned
        // back. Distance and point do not depend on the order.
        Separation s = RoundBox(b, a);
        s.normal = -s.normal;
        return s;
    }
    return BoxBox(a, b);
}

bool RaycastShape(const Shape& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance, RayHit& hit) {
    switch (shape.kind) {
    case Shape::Kind::Sphere: {
        float t;
        if (!RaySphere(origin, dir, shape.a, shape.radius, t) || t > maxDistance) return false;
        hit.distance = t;
        hit.point = origin + dir * t;
        hit.normal = glm::normalize(hit.point - shape.a);
        return true;
    }
    case Shape::Kind::Capsule: {
        // Must come first: RaySphere rejects only starts inside its own ball, so a ray starting in
        // the capsule's middle could otherwise hit an end ball from within.
        if (shape.Contains(origin)) return false;
        float best = std::numeric_limits<float>::max();
        glm::vec3 normal(0.0f);
        float t;
        for (glm::vec3 end : {shape.a, shape.b})
            if (RaySphere(origin, dir, end, shape.radius, t) && t < best) {
                best = t;
                normal = glm::normalize(origin + dir * t - end);
            }
        glm::vec3 axis = shape.b - shape.a;
        float length = glm::length(axis);
        if (length > kTiny) {
            glm::vec3 u = axis / length;
            glm::vec3 o = origin - shape.a;
            // Removing the part along the axis from the origin (w) and the direction (v) turns the
            // side into a circle in a plane. v is generally shorter than 1, hence the full
            // quadratic with qa.
            glm::vec3 w = o - u * glm::dot(o, u);
            glm::vec3 v = dir - u * glm::dot(dir, u);
            float qa = glm::dot(v, v), qb = glm::dot(w, v), qc = glm::dot(w, w) - shape.radius * shape.radius;
            float disc = qb * qb - qa * qc;
            // A ray parallel to the axis can meet only the end balls, and so can one that starts
            // within the endless cylinder but outside the capsule.
            if (qa > kTiny && qc > 0.0f && disc >= 0.0f) {
                t = (-qb - std::sqrt(disc)) / qa;
                float along = glm::dot(o + dir * t, u);
                // Hits on the endless cylinder beyond the core's ends are left to the end balls.
                // For a core from (0,0,0) to (0,2,0) with radius 0.5, a ray from (3,1,0) along -x
                // gives t = 2.5 and along = 1, a side hit.
                if (t >= 0.0f && t < best && along >= 0.0f && along <= length) {
                    best = t;
                    normal = glm::normalize(w + v * t);
                }
            }
        }
        if (best > maxDistance) return false;
        hit.distance = best;
        hit.point = origin + dir * best;
        hit.normal = normal;
        return true;
    }
    case Shape::Kind::Box: {
        glm::mat3 toLocal = glm::transpose(shape.axes);
        glm::vec3 o = toLocal * (origin - shape.a);
        glm::vec3 d = toLocal * dir;
        const glm::vec3 h = shape.halfExtents;
        if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) return false;
        float tEnter = -std::numeric_limits<float>::max(), tExit = std::numeric_limits<float>::max();
        int enterAxis = 0;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces never crosses them: it misses if it starts
            // outside them, and otherwise they set no limit.
            if (std::abs(d[i]) < kTiny) {
                if (std::abs(o[i]) > h[i]) return false;
                continue;
            }
            float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            // The ray is inside the box only after entering all three pairs of faces, so the
            // latest entry is the hit and its axis gives the face.
            if (t1 > tEnter) {
                tEnter = t1;
                enterAxis = i;
            }
            tExit = std::min(tExit, t2);
            // It left one pair of faces before entering another, so it passes the box by.
            if (tEnter > tExit) return false;
        }
        if (tEnter < 0.0f || tEnter > maxDistance) return false;
        glm::vec3 n(0.0f);
        // The face hit looks back against the ray. With half extents of 1, a ray from (-3, 0.5, 0)
        // along +x enters at 2 and gets the normal -x.
        n[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
        hit.distance = tEnter;
        hit.point = origin + dir * tEnter;
        hit.normal = shape.axes * n;
        return true;
    }
    }
    return false;
}

} // namespace engine

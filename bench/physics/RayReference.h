// Exact answers for rays against boxes and capsules, in double precision and apart from the engine's
// own shape code and from Bullet, so that both can be checked against them ray by ray.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace rayref {

struct Vec {
    double x = 0, y = 0, z = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double s) const { return {x * s, y * s, z * s}; }
};
inline double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The stretch of the ray's line (origin + t * direction, direction of unit length) inside a shape.
struct Span {
    double Enter, Exit;
};

struct Box {
    Vec Center;
    Vec Axis[3]; // unit, orthogonal
    double Half[3];
};

struct Capsule {
    Vec A, B; // ends of the segment; equal for a sphere
    double Radius;
};

inline std::optional<Span> Intersect(const Box& box, Vec origin, Vec dir) {
    double enter = -std::numeric_limits<double>::infinity(), exit = std::numeric_limits<double>::infinity();
    const Vec rel = origin - box.Center;
    for (int i = 0; i < 3; ++i) {
        const double o = Dot(rel, box.Axis[i]), d = Dot(dir, box.Axis[i]), h = box.Half[i];
        if (std::fabs(d) < 1e-15) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        double t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    if (enter > exit) return std::nullopt;
    return Span{enter, exit};
}

namespace detail {

// Roots of a t^2 + b t + c <= 0 for a > 0.
inline std::optional<Span> Quadratic(double a, double b, double c) {
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    const double s = std::sqrt(disc);
    return Span{(-b - s) / (2 * a), (-b + s) / (2 * a)};
}

inline std::optional<Span> Sphere(Vec centre, double radius, Vec origin, Vec dir) {
    const Vec w = origin - centre;
    return Quadratic(1.0, 2 * Dot(w, dir), Dot(w, w) - radius * radius);
}

} // namespace detail

// A capsule is convex and covered by its two end spheres and its cylinder, so the line's stretch inside
// it runs from the first entry into any of them to the last exit.
inline std::optional<Span> Intersect(const Capsule& cap, Vec origin, Vec dir) {
    std::optional<Span> all;
    const auto add = [&all](std::optional<Span> s) {
        if (!s) return;
        all = all ? Span{std::min(all->Enter, s->Enter), std::max(all->Exit, s->Exit)} : *s;
    };
    add(detail::Sphere(cap.A, cap.Radius, origin, dir));
    add(detail::Sphere(cap.B, cap.Radius, origin, dir));
    const Vec axis = cap.B - cap.A;
    const double length = std::sqrt(Dot(axis, axis));
    if (length > 1e-12) {
        const Vec u = axis * (1.0 / length);
        const Vec w = origin - cap.A;
        const Vec wp = w - u * Dot(w, u), dp = dir - u * Dot(dir, u);
        const double a = Dot(dp, dp);
        std::optional<Span> tube;
        if (a < 1e-15) {
            if (Dot(wp, wp) <= cap.Radius * cap.Radius)
                tube =
                    Span{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        } else {
            tube = detail::Quadratic(a, 2 * Dot(wp, dp), Dot(wp, wp) - cap.Radius * cap.Radius);
        }
        // Between the two end discs.
        const double o = Dot(w, u), d = Dot(dir, u);
        if (tube && std::fabs(d) < 1e-15) {
            if (o < 0 || o > length) tube.reset();
        } else if (tube) {
            double t0 = -o / d, t1 = (length - o) / d;
            if (t0 > t1) std::swap(t0, t1);
            tube = Span{std::max(tube->Enter, t0), std::min(tube->Exit, t1)};
            if (tube->Enter > tube->Exit) tube.reset();
        }
        add(tube);
    }
    return all;
}

// One shape of the world with the key its answers are compared by (the engine's collider).
struct Shape {
    const void* Key;
    bool IsBox;
    Box AsBox;
    Capsule AsCapsule;
};

inline std::optional<Span> Intersect(const Shape& s, Vec origin, Vec dir) {
    return s.IsBox ? Intersect(s.AsBox, origin, dir) : Intersect(s.AsCapsule, origin, dir);
}

// An answer to "which collider does the ray meet first, and how far along": no key for a miss.
struct Answer {
    const void* Key = nullptr;
    double Distance = 0;
};

// The exact entries of one ray: where it starts (inside which shapes) and what it meets ahead.
class RayTruth {
public:
    // Distances closer than this count as equal; a stretch shorter than Graze only touches the shape,
    // and an answer may report it or not.
    static constexpr double Tolerance = 1e-3;
    static constexpr double Graze = 1e-4;

    RayTruth(const std::vector<Shape>& shapes, Vec origin, Vec dir, double length) : length_(length) {
        for (const Shape& s : shapes) {
            const std::optional<Span> span = Intersect(s, origin, dir);
            if (!span || span->Exit < 0) continue;
            if (span->Enter < 0) {
                startsIn_.push_back(s.Key);
                continue;
            }
            if (span->Enter <= length + Tolerance)
                entries_.push_back({s.Key, span->Enter, span->Exit - span->Enter});
        }
    }

    bool StartsInside() const { return !startsIn_.empty(); }
    bool StartsIn(const void* key) const {
        return std::find(startsIn_.begin(), startsIn_.end(), key) != startsIn_.end();
    }

    // Whether an answer names the first shape entered ahead of the origin at its distance (the shapes
    // the ray starts in are passed over). Ties within the tolerance and grazes may go either way.
    bool Agrees(const Answer& a) const {
        const double reach = a.Key ? a.Distance - Tolerance : length_ - Tolerance;
        for (const Entry& e : entries_)
            if (e.Enter < reach && e.Stretch > Graze && e.Key != a.Key) return false;
        if (!a.Key) return true;
        for (const Entry& e : entries_)
            if (e.Key == a.Key && std::fabs(e.Enter - a.Distance) <= Tolerance) return true;
        return false;
    }

    // How far an answer's distance is from the exact entry into the shape it names (NaN for a miss or
    // a shape not entered ahead).
    double DistanceError(const Answer& a) const {
        for (const Entry& e : entries_)
            if (a.Key && e.Key == a.Key) return std::fabs(e.Enter - a.Distance);
        return std::numeric_limits<double>::quiet_NaN();
    }

private:
    struct Entry {
        const void* Key;
        double Enter, Stretch;
    };
    double length_;
    std::vector<const void*> startsIn_;
    std::vector<Entry> entries_;
};

} // namespace rayref

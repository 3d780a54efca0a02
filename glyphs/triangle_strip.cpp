#include "glyphs/triangle_strip.h"

#include <cstddef>

#include "glyphs/mesh_walk.h"

namespace glyphs {

namespace {

using Triangle = MeshWalk::Triangle;

Triangle triangleAt(const std::vector<std::uint32_t>& triangles, std::size_t k) {
  return {triangles[3 * k], triangles[3 * k + 1], triangles[3 * k + 2]};
}

Triangle turned(const Triangle& t, std::size_t by) { return {t[by], t[(by + 1) % 3], t[(by + 2) % 3]}; }

// The third corner of `t` when (from, to) is one of its edges in its own
// turning order; false when it is not.
bool thirdAfterEdge(const Triangle& t, std::uint32_t from, std::uint32_t to, std::uint32_t& third) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (t[k] == from && t[(k + 1) % 3] == to) {
      third = t[(k + 2) % 3];
      return true;
    }
  }
  return false;
}

// `t` turned so that its last edge is one it shares with `next`, when it
// shares one: the strip can then go on into `next` for one more vertex.
Triangle turnedTowards(const Triangle& t, const Triangle* next) {
  if (next == nullptr) return t;
  for (std::size_t k = 0; k < 3; ++k) {
    const Triangle candidate = turned(t, k);
    std::uint32_t unused = 0;
    // Neighbours with the same winding run their shared edge in opposite
    // directions.
    if (thirdAfterEdge(*next, candidate[2], candidate[1], unused)) return candidate;
  }
  return t;
}

}  // namespace

void TriangleStrip::addInOrder(const std::vector<std::uint32_t>& triangles) {
  const std::size_t count = triangles.size() / 3;
  for (std::size_t k = 0; k < count; ++k) {
    const Triangle t = triangleAt(triangles, k);
    std::uint32_t third = 0;
    if (continues(t, third)) {
      strip_.push_back(third);
      continue;
    }
    const Triangle next = k + 1 < count ? triangleAt(triangles, k + 1) : Triangle{};
    start(turnedTowards(t, k + 1 < count ? &next : nullptr), true);
  }
}

// Greedy: each piece starts at the free triangle with the fewest free
// neighbours (an end of the mesh, which would otherwise be left alone),
// turned whichever way walks best.
void TriangleStrip::addMesh(const std::vector<std::uint32_t>& triangles) {
  MeshWalk walk(triangles);
  for (;;) {
    const std::uint32_t firstIndex = walk.loneliest();
    if (firstIndex == MeshWalk::kNone) return;
    Triangle best = walk.corners(firstIndex);
    std::size_t bestScore = 0;
    for (std::size_t by = 0; by < 3; ++by) {
      const Triangle candidate = turned(walk.corners(firstIndex), by);
      const std::size_t score = walk.walkFrom(firstIndex, inStripOrder(candidate), nullptr);
      if (by == 0 || score > bestScore) {
        bestScore = score;
        best = candidate;
      }
    }
    const Triangle placed = inStripOrder(best);
    start(best, false);
    walk.walkFrom(firstIndex, placed, &strip_);
  }
}

// A piece's first triangle as it goes into the strip: at an odd place the
// strip turns it the other way, so its last two corners go in swapped.
TriangleStrip::Triangle TriangleStrip::inStripOrder(const Triangle& t) const {
  return placeOf(t[0]) % 2 == 1 ? Triangle{t[0], t[2], t[1]} : t;
}

// Whether `t` is the strip's next triangle with one vertex more: the
// strip's triangle k is its vertices k, k+1, k+2, turned the other way
// when k is odd.
bool TriangleStrip::continues(const Triangle& t, std::uint32_t& third) const {
  const std::size_t n = strip_.size();
  if (n < 3) return false;
  const std::uint32_t last = strip_[n - 1], beforeLast = strip_[n - 2];
  const bool odd = (n - 2) % 2 == 1;
  return odd ? thirdAfterEdge(t, last, beforeLast, third) : thirdAfterEdge(t, beforeLast, last, third);
}

// Where a new piece beginning with `first` would have its first vertex.
std::size_t TriangleStrip::placeOf(std::uint32_t first) const {
  if (strip_.empty()) return 0;
  return strip_.back() == first ? strip_.size() : strip_.size() + 2;
}

// A new piece. Every triangle before the piece's first must have no area:
// the strip ends ..., L, L, p, p, then the piece's other two corners (or
// ..., L, L and those two when the last vertex L is p already). A triangle
// at an odd place is turned the other way, so there its two last corners go
// in swapped; the edge they make stays the last. A piece that must go on
// in the given order starts at an even place instead, with p once more:
// what follows is then as the triangles were turned.
void TriangleStrip::start(const Triangle& t, bool atEvenPlace) {
  if (!strip_.empty() && strip_.back() != t[0]) {
    strip_.push_back(strip_.back());
    strip_.push_back(t[0]);
  }
  if (atEvenPlace && placeOf(t[0]) % 2 == 1) strip_.push_back(t[0]);
  const Triangle placed = inStripOrder(t);
  strip_.insert(strip_.end(), placed.begin(), placed.end());
}

}  // namespace glyphs

#include "platform/triangle_strip.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace win {

namespace {

using Triangle = std::array<std::uint32_t, 3>;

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

constexpr std::uint32_t kNone = 0xFFFFFFFFU;

// A walk across a mesh from one triangle into its neighbours, as a strip
// piece would take it.
class MeshWalk {
 public:
  explicit MeshWalk(const std::vector<std::uint32_t>& triangles)
      : triangles_(triangles), neighbours_(triangles.size() / 3 * 3, kNone), seen_(triangles.size() / 3, 0) {
    findNeighbours();
    freeNeighbours_.assign(count(), 0);
    for (std::size_t k = 0; k < neighbours_.size(); ++k) {
      if (neighbours_[k] != kNone) ++freeNeighbours_[k / 3];
    }
    for (std::size_t t = count(); t-- > 0;) byFreeNeighbours_[freeNeighbours_[t]].push_back(static_cast<std::uint32_t>(t));
  }

  std::size_t count() const { return seen_.size(); }
  bool taken(std::size_t t) const { return seen_[t] == kTaken; }
  Triangle corners(std::size_t t) const { return triangleAt(triangles_, t); }

  // A free triangle with the fewest free neighbours, preferring those
  // whose neighbours were taken last; kNone when all are taken.
  std::uint32_t loneliest() {
    for (std::size_t count = 0; count < byFreeNeighbours_.size(); ++count) {
      std::vector<std::uint32_t>& bucket = byFreeNeighbours_[count];
      while (!bucket.empty()) {
        const std::uint32_t t = bucket.back();
        bucket.pop_back();
        // Entries are left behind when a count goes down.
        if (!taken(t) && freeNeighbours_[t] == count) return t;
      }
    }
    return kNone;
  }

  // How good a piece starting with `first` is, its corners in strip order
  // `start`: it goes on while a triangle across its last edge is free, and
  // each triangle it goes through counts two, less one for each swap. With
  // `strip`, takes the triangles and adds their vertices to it.
  //
  // The strip ends x, y, z. It goes on across edge {y, z} for one vertex;
  // or, when only the triangle across {x, z} is free, it swaps: x again
  // before z (so that x, y, x draws nothing) makes {x, z} the last edge,
  // for one vertex more.
  std::size_t walkFrom(std::uint32_t first, const Triangle& start, std::vector<std::uint32_t>* strip) {
    ++walk_;
    std::size_t score = 0;
    mark(first, strip != nullptr);
    std::uint32_t current = first, x = start[0], y = start[1], z = start[2];
    for (;;) {
      std::uint32_t next = across(current, y, z);
      bool swap = false;
      if (!isFree(next)) {
        next = across(current, x, z);
        if (!isFree(next)) return score;
        swap = true;
      }
      const std::uint32_t w = otherCorner(next, swap ? x : y, z);
      score += swap ? 1 : 2;
      mark(next, strip != nullptr);
      if (strip != nullptr) {
        if (swap) strip->insert(strip->end() - 1, x);
        strip->push_back(w);
      }
      current = next;
      if (!swap) x = y;
      y = z;
      z = w;
    }
  }

 private:
  static constexpr std::uint32_t kTaken = kNone;

  bool isFree(std::uint32_t t) const { return t != kNone && !taken(t) && seen_[t] != walk_; }

  void mark(std::uint32_t t, bool take) {
    if (!take) {
      seen_[t] = walk_;
      return;
    }
    seen_[t] = kTaken;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t other = neighbours_[3 * t + k];
      if (other == kNone || taken(other)) continue;
      byFreeNeighbours_[--freeNeighbours_[other]].push_back(other);
    }
  }

  // Neighbours with the same winding run their shared edge in opposite
  // directions: the edge a -> b of one is b -> a of the other.
  void findNeighbours() {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> edges;
    edges.reserve(neighbours_.size());
    for (std::size_t k = 0; k < neighbours_.size(); ++k) edges.push_back({edgeKey(k, false), static_cast<std::uint32_t>(k)});
    std::sort(edges.begin(), edges.end());
    for (std::size_t k = 0; k < neighbours_.size(); ++k) {
      const std::uint64_t reversed = edgeKey(k, true);
      const auto found = std::lower_bound(edges.begin(), edges.end(), std::make_pair(reversed, std::uint32_t{0}));
      if (found != edges.end() && found->first == reversed) neighbours_[k] = found->second / 3;
    }
  }

  // Edge k of the triangles (corner k to the next corner), or reversed.
  std::uint64_t edgeKey(std::size_t k, bool reversed) const {
    std::uint64_t from = triangles_[k], to = triangles_[k - k % 3 + (k + 1) % 3];
    if (reversed) std::swap(from, to);
    return (from << 32) | to;
  }

  // The triangle across the edge {a, b} of triangle t.
  std::uint32_t across(std::uint32_t t, std::uint32_t a, std::uint32_t b) const {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t from = triangles_[3 * t + k], to = triangles_[3 * t + (k + 1) % 3];
      if ((from == a && to == b) || (from == b && to == a)) return neighbours_[3 * t + k];
    }
    return kNone;
  }

  std::uint32_t otherCorner(std::uint32_t t, std::uint32_t a, std::uint32_t b) const {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t corner = triangles_[3 * t + k];
      if (corner != a && corner != b) return corner;
    }
    return a;
  }

  const std::vector<std::uint32_t>& triangles_;
  std::vector<std::uint32_t> neighbours_;  // across each edge of each triangle, kNone where none
  std::vector<std::uint32_t> seen_;        // kTaken, or the last walk that went through
  std::vector<std::uint32_t> freeNeighbours_;
  std::array<std::vector<std::uint32_t>, 4> byFreeNeighbours_;  // triangles, by their free neighbours
  std::uint32_t walk_ = 0;
};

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
    if (firstIndex == kNone) return;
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

}  // namespace win

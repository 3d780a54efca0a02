/*
 * Pairs up triangles across shared edges, then serves a greedy strip builder: it hands out a free
 * triangle, scores trial walks from it, and takes triangles on the final walk. A trial leaves only
 * its walk number in seen_, so nothing needs undoing before the next, while taking a triangle
 * refiles its free neighbours under lower counts.
 */
#include "glyphs/mesh_walk.h"

#include <algorithm>
#include <utility>

namespace glyphs {

MeshWalk::MeshWalk(const std::vector<std::uint32_t>& triangles)
    : triangles_(triangles), neighbours_(triangles.size() / 3 * 3, kNone), seen_(triangles.size() / 3, 0) {
  findNeighbours();
  freeNeighbours_.assign(count(), 0);
  for (std::size_t k = 0; k < neighbours_.size(); ++k) {
    if (neighbours_[k] != kNone) ++freeNeighbours_[k / 3];
  }
  // Filled from the last triangle down, so that popping from the back gives the lowest number
  // first among equals.
  for (std::size_t t = count(); t-- > 0;) byFreeNeighbours_[freeNeighbours_[t]].push_back(static_cast<std::uint32_t>(t));
}

MeshWalk::Triangle MeshWalk::corners(std::size_t t) const {
  return {triangles_[3 * t], triangles_[3 * t + 1], triangles_[3 * t + 2]};
}

// The triangle returned has lost its entry here, so the caller must take it with a strip walk
// before asking again, or it may not be offered again.
std::uint32_t MeshWalk::loneliest() {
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

// With a strip, `start` must already be its last three vertices, since only what follows them is
// added.
std::size_t MeshWalk::walkFrom(std::uint32_t first, const Triangle& start, std::vector<std::uint32_t>* strip) {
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
      // Going from 5, 6, 7 to 8 gives 5, 6, 5, 7, 8: the first triangle is now drawn as 6, 5, 7,
      // one place later, where the strip's alternate turning keeps its winding.
      if (swap) strip->insert(strip->end() - 1, x);
      strip->push_back(w);
    }
    current = next;
    if (!swap) x = y;
    y = z;
    z = w;
  }
}

// Taking a triangle leaves its neighbours one free neighbour fewer.
void MeshWalk::mark(std::uint32_t t, bool take) {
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
void MeshWalk::findNeighbours() {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> edges;
  edges.reserve(neighbours_.size());
  for (std::size_t k = 0; k < neighbours_.size(); ++k) edges.push_back({edgeKey(k, false), static_cast<std::uint32_t>(k)});
  std::sort(edges.begin(), edges.end());
  for (std::size_t k = 0; k < neighbours_.size(); ++k) {
    const std::uint64_t reversed = edgeKey(k, true);
    // Zero is the smallest second member, so the search lands on the first entry with this key; an
    // edge without a partner keeps kNone.
    const auto found = std::lower_bound(edges.begin(), edges.end(), std::make_pair(reversed, std::uint32_t{0}));
    if (found != edges.end() && found->first == reversed) neighbours_[k] = found->second / 3;
  }
}

// Edge k of the triangles (corner k to the next corner), or reversed.
std::uint64_t MeshWalk::edgeKey(std::size_t k, bool reversed) const {
  // For k = 5 the edge ends at corner 5 - 2 + 0 = 3, the first of the same triangle.
  std::uint64_t from = triangles_[k], to = triangles_[k - k % 3 + (k + 1) % 3];
  if (reversed) std::swap(from, to);
  return (from << 32) | to;
}

// The triangle across the edge {a, b} of triangle t.
std::uint32_t MeshWalk::across(std::uint32_t t, std::uint32_t a, std::uint32_t b) const {
  for (std::size_t k = 0; k < 3; ++k) {
    const std::uint32_t from = triangles_[3 * t + k], to = triangles_[3 * t + (k + 1) % 3];
    if ((from == a && to == b) || (from == b && to == a)) return neighbours_[3 * t + k];
  }
  return kNone;
}

std::uint32_t MeshWalk::otherCorner(std::uint32_t t, std::uint32_t a, std::uint32_t b) const {
  for (std::size_t k = 0; k < 3; ++k) {
    const std::uint32_t corner = triangles_[3 * t + k];
    if (corner != a && corner != b) return corner;
  }
  return a;
}

}  // namespace glyphs

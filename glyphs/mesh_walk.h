// A walk across a triangle mesh from one triangle into its neighbours, as a
// triangle strip takes it (see triangle_strip.h): which triangles are left,
// where a piece should start, and how far a piece gets from there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyphs {

class MeshWalk {
 public:
  using Triangle = std::array<std::uint32_t, 3>;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFU;

  // `triangles`: three vertex numbers each, all wound the same way; every
  // edge is shared by at most two of them. Must outlive the walk.
  explicit MeshWalk(const std::vector<std::uint32_t>& triangles);

  std::size_t count() const { return seen_.size(); }
  bool taken(std::size_t t) const { return seen_[t] == kTaken; }
  Triangle corners(std::size_t t) const;

  // A free triangle with the fewest free neighbours, preferring those
  // whose neighbours were taken last; kNone when all are taken.
  std::uint32_t loneliest();

  // How good a piece starting with `first` is, its corners in strip order
  // `start`: it goes on while a triangle across its last edge is free, and
  // each triangle it goes through counts two, less one for each swap. With
  // `strip`, takes the triangles and adds their vertices to it.
  //
  // The strip ends x, y, z. It goes on across edge {y, z} for one vertex;
  // or, when only the triangle across {x, z} is free, it swaps: x again
  // before z (so that x, y, x draws nothing) makes {x, z} the last edge,
  // for one vertex more.
  std::size_t walkFrom(std::uint32_t first, const Triangle& start, std::vector<std::uint32_t>* strip);

 private:
  static constexpr std::uint32_t kTaken = kNone;

  bool isFree(std::uint32_t t) const { return t != kNone && !taken(t) && seen_[t] != walk_; }
  void mark(std::uint32_t t, bool take);
  void findNeighbours();
  std::uint64_t edgeKey(std::size_t k, bool reversed) const;
  std::uint32_t across(std::uint32_t t, std::uint32_t a, std::uint32_t b) const;
  std::uint32_t otherCorner(std::uint32_t t, std::uint32_t a, std::uint32_t b) const;

  const std::vector<std::uint32_t>& triangles_;
  std::vector<std::uint32_t> neighbours_;  // across each edge of each triangle, kNone where none
  std::vector<std::uint32_t> seen_;        // kTaken, or the last walk that went through
  std::vector<std::uint32_t> freeNeighbours_;
  std::array<std::vector<std::uint32_t>, 4> byFreeNeighbours_;  // triangles, by their free neighbours
  std::uint32_t walk_ = 0;
};

}  // namespace glyphs

// A table of objects reached through 32-bit handles.
//
// Handles start at 1 and are never reused, so a handle kept after its
// object was deleted names nothing: looking it up fails quietly instead of
// reaching a dead or a different object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace win {

template <typename T>
class HandleTable {
 public:
  std::uint32_t insert(std::unique_ptr<T> object) {
    const std::uint32_t handle = ++lastHandle_;
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  T* find(std::uint32_t handle) const {
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
  }

  // Returns false for an unknown or already erased handle.
  bool erase(std::uint32_t handle) { return objects_.erase(handle) > 0; }

  // How many objects are alive; what was made and never deleted shows here.
  std::size_t size() const { return objects_.size(); }

 private:
  std::map<std::uint32_t, std::unique_ptr<T>> objects_;
  std::uint32_t lastHandle_ = 0;
};

}  // namespace win

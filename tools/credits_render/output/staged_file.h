// An output file written under a temporary name in its own folder and
// renamed into place once it is complete, so that its name shows either
// what was there before or the whole new file, never a part of it.
//
// A name that is no regular file (a FIFO, a device such as /dev/null) or
// that is reached through /dev or /proc (/dev/stdout, /proc/self/fd/1) is
// written in place: there is no folder to rename in, or the name stands
// for a descriptor the caller opened.
#pragma once

#include <optional>
#include <string>

namespace credits_render {

class StagedFile {
 public:
  explicit StagedFile(std::string target);
  // Removes the temporary file unless it was committed.
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Makes the empty temporary file, with the mode the target has or, for
  // a new one, the mode a new file gets; nothing for a name written in
  // place. On failure, the system's reason.
  std::optional<std::string> create();
  // The file to write: the temporary one, or the target written in place.
  const std::string& path() const { return path_; }
  bool inPlace() const { return inPlace_; }
  // Puts the temporary file in the target's place.
  std::optional<std::string> commit();
  // Removes what the run made: the temporary file, or after a commit the
  // file it became. A name written in place is left as it is.
  void discard();

 private:
  std::string target_;
  std::string path_;
  bool inPlace_ = false;
  bool created_ = false;
  bool committed_ = false;
};

}  // namespace credits_render

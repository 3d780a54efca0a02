// The one way the stand-ins say why a call failed.
//
// The Windows calls they stand in for answer a failure with FALSE or 0 and
// nothing more, and the program examines none of those results. A context
// that was never made then shows as a black picture, so each stand-in that
// fails to do what it was asked also gives its reason here, with the name
// of the call. The return values stay what they are; the reason is only
// added. A call whose aim already holds (releasing when nothing is current,
// deleting what is gone) fails quietly: the program's own close does that.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace win {

// Receives the call's name ("wglCreateContext") and the reason.
using FailureSink = std::function<void(std::string_view call, std::string_view why)>;

// Writes "call: why" and a line feed on stderr, or gives both to the sink
// that is set. Called on the user-interface thread only.
void reportFailure(std::string_view call, std::string_view why);

// Where the reasons go instead of stderr; an empty sink restores stderr.
void setFailureSink(FailureSink sink);

// "device context 7 names nothing": the reason for an unknown or deleted
// handle of the given kind.
std::string namesNothing(std::string_view kind, std::uint32_t handle);

}  // namespace win

// The one way the stand-ins say why a call failed.
//
// The Windows calls they stand in for answer a failure with FALSE or 0 and
// nothing more, and the program examines none of those results. A context
// that was never made then shows as a black picture, so each stand-in that
// fails to do what it was asked also gives its reason here, with the name
// of the call. The return values stay what they are; the reason is only
// added. A call whose aim already holds (releasing when nothing is current,
// deleting what is gone) fails quietly: the program's own close does that.
//
// A failure that lasts repeats on every timer tick (a frame presented with
// no context, thirty times a second), so each reason is said once and then
// kept back until the next round: the About window starts one at each
// opening, and setting a sink starts one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Where the program's reports go, whoever makes them: each comes with its
// source (a stand-in's call, "wglCreateContext"; "ShowError"; "credits")
// and its text, both UTF-8. The one shape of sink for the stand-ins'
// reasons here and for FontModule::ShowError's messages; a program sets
// the two outputs it wants (app/: the message box for ShowError, stderr for
// the rest), a test or credits-render its own.
using ReportSink = std::function<void(std::string_view source, std::string_view text)>;

// "source: text" and a line feed on stderr, each written out by
// printableText: where a report goes when no sink is set.
void writeReportLine(std::string_view source, std::string_view text);

}  // namespace platform

namespace win {

// Receives the call's name ("wglCreateContext") and the reason.
using FailureSink = platform::ReportSink;

// Writes "call: why" and a line feed on stderr, or gives both to the sink
// that is set, unless the same call gave the same reason earlier in this
// round. Called on the user-interface thread only. The program's other
// reports that are no message box take this way too, with the program's
// name as their source ("credits").
void reportFailure(std::string_view call, std::string_view why);

// Where the reasons go instead of stderr; an empty sink restores stderr.
// Starts a new round.
void setFailureSink(FailureSink sink);

// Starts a new round: every reason is said again the next time it comes.
void startFailureRound();

// "device context 7 names nothing": the reason for an unknown or deleted
// handle of the given kind.
std::string namesNothing(std::string_view kind, std::uint32_t handle);

}  // namespace win

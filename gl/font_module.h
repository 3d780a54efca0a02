// The program's process-wide GL handles and its one way of reporting a
// failure.
#pragma once

#include <QString>

#include "platform/win/failure_report.h"
#include "platform/win/windows_types.h"

namespace FontModule {

// Device context of the picture area; written by each opening's
// openGLcontrolClass::Initialize, read by the scene's font and frame.
extern win::HDC hDC;
// The rendering context of the current opening. Neither handle is cleared
// when the context goes; a stale one names nothing (see platform/).
extern win::HGLRC hRC;

// Gives the message to the error output that is set, and returns when it
// has been dealt with. The program sets its modal message box (app/);
// with no output set, the message goes to stderr as "ShowError: TEXT".
void ShowError(const QString& message);

// Where ShowError sends its messages, as reports from "ShowError" (the one
// sink shape, platform/win/failure_report.h): the program's box, a test's list,
// an offscreen run's stderr. An empty sink restores stderr.
void setErrorSink(platform::ReportSink sink);

}  // namespace FontModule

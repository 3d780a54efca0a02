// The program's process-wide GL handles and its one way of reporting a
// failure.
#pragma once

#include <QString>
#include <functional>

#include "platform/windows_types.h"

namespace FontModule {

// Device context of the picture area; written by each opening's
// openGLcontrolClass::Initialize, read by the scene's font and frame.
extern win::HDC hDC;
// The rendering context of the current opening. Neither handle is cleared
// when the context goes; a stale one names nothing (see platform/).
extern win::HGLRC hRC;

// Shows the message in a modal box with the critical icon and one OK
// button, under the application's title, and returns when it is dismissed.
void ShowError(const QString& message);

// Where ShowError sends its messages instead of a box (an offscreen run
// writes them to stderr). An empty sink restores the box.
using ErrorSink = std::function<void(const QString&)>;
void setErrorSink(ErrorSink sink);

}  // namespace FontModule

// Finds where a frame is shown on a screenshot of the whole screen. Under
// Wayland a client never learns where the compositor placed its windows,
// so the picture area is found by what it shows.
#pragma once

#include <QImage>
#include <QPoint>
#include <optional>

// The top-left corner on `screen` where `frame` is shown, judged on a grid
// of its pixels, each within `tolerance` per channel; most of them must
// agree. None when no place does. Says nothing of the other pixels:
// compare the region found with compareFrames.
std::optional<QPoint> findFrame(const QImage& screen, const QImage& frame, int tolerance);

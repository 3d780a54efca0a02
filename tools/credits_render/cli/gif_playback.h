// How a GIF plays: the shortest frame it may have, and how many times it
// repeats. --fps, --interval and --loop are checked against these.
#pragma once

namespace credits_render {

// A GIF counts time in hundredths of a second, and browsers show a frame
// of 0 or 1 hundredth for 10: each frame lasts at least 2 hundredths, so a
// GIF plays at most 50 frames a second. A faster rate is refused, not
// slowed down, so that the GIF always lasts the frames' true time.
inline constexpr int kGifShortestFrameHundredths = 2;
inline constexpr int kGifFastestFps = 100 / kGifShortestFrameHundredths;

// --loop is the loop count of FFmpeg's GIF muxer, kept in the file's
// NETSCAPE2.0 block: 0 repeats for ever, N plays once and repeats N more
// times, and kGifPlayOnce writes no such block, so that it plays once.
inline constexpr int kGifPlayOnce = -1;
inline constexpr int kGifLoopForEver = 0;
inline constexpr int kGifMostRepeats = 65535;  // the block's 16 bits

}  // namespace credits_render

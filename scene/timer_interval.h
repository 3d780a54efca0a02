// Timer1's interval, in milliseconds: the About window opens with
// kDefaultMs, its scroll bar sets it from kShortestMs to kLongestMs and
// its Default button sets kDefaultMs again. credits-render's --interval
// takes the same range and default, so that a video plays at the pace
// the window can be set to.
#pragma once

namespace timer_interval {

inline constexpr int kShortestMs = 1;
inline constexpr int kLongestMs = 1000;
inline constexpr int kDefaultMs = 33;

}  // namespace timer_interval

#pragma once

namespace rules {

// The time of day as the game reads it: seconds since local midnight, fraction included,
// as a single-precision real. Single precision is part of the game, and so is its step: a
// float holds 24 significant bits, so from 2^k seconds to 2^(k+1) it steps by 2^(k-23) s.
// This is the one place that says what that makes of the day:
//
//   from (s)   from (time)   to (time)   step
//       1024     00:17:04     00:34:08   1/8192 s (finer still before)
//       2048     00:34:08     01:08:16   1/4096 s
//       4096     01:08:16     02:16:32   1/2048 s
//       8192     02:16:32     04:33:04   1/1024 s
//      16384     04:33:04     09:06:08   1/512 s
//      32768     09:06:08     18:12:16   1/256 s
//      65536     18:12:16     24:00:00   1/128 s
//
// Two readings less than one step apart can be equal: the game's speed measurement reads 0
// when its loop is quicker than the step (see game_speed.h).
class Clock {
public:
    virtual ~Clock() = default;
    virtual float SecondsSinceMidnight() = 0;
};

} // namespace rules

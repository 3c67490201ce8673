// The band. A pitched instrument plays one note that is held for `seconds` and then rings out; a drum plays
// one stroke.
#pragma once

#include "content/sounds/synth/signal.h"

namespace content::sound {

using Instrument = Signal (*)(float hertz, float seconds);

Signal bass(float hertz, float seconds);
Signal reedLead(float hertz, float seconds);
Signal sawLead(float hertz, float seconds);
Signal brass(float hertz, float seconds);
Signal strings(float hertz, float seconds);
Signal stab(float hertz, float seconds);
Signal pluck(float hertz, float seconds);
Signal bell(float hertz, float seconds);

/// Adds a note played twice, a little flat on the left and a little sharp on the right.
void addWide(Sound& sound, Instrument instrument, float hertz, double start, float seconds, float gain = 1);

Signal kick();
Signal snare();
Signal tom(float hertz);

/// A closed hi-hat rings for about 0.02 s, an open one for 0.1 s and a crash for 0.5 s.
Signal cymbal(float ringSeconds, int seed);

/// Rushing air that climbs towards the next section.
Signal riser(float seconds, int seed);

}  // namespace content::sound

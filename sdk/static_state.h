// The one owner of the SDK's static state. The facade, the timers, the analytics queue, the platform and the
// launch settings keep what they share in statics under their own names (`ZoltUtils::adManager`,
// `ZoltTimer::_components`, ...); this puts every one of them back as a new process has it, so that a program
// may start the SDK, end its scene and start it again. A static that is added to the SDK is added here too.
//
// The Java machine stays, since a process starts it only once; the SDK looks its classes up again. What the
// app's Java side keeps is its own.
#pragma once

#include "engine/core/reset_around.h"

namespace sdk {

/// Drops the configuration, the advert manager, the platform tool, the timers, the queued events, the launch
/// settings and the Java classes. Call it while no scene holds the SDK's objects: before its scene is built
/// or after it has gone.
void resetStaticState();

/// Resets when it is made and again when it goes. Make it a base, or the first member, of whatever holds a
/// run, so that it goes after that run's scene.
using FreshStaticState = engine::ResetAround<resetStaticState>;

}  // namespace sdk

// The one owner of the game's static state, and through the SDK's owner of the SDK's too. The screens and
// the race share their working state in statics under the names they use (`PlayerModel::Date()`,
// `UIGameMenuPanel::Int_money`, `PlayerMove::Gover`, ...); this puts every one of them back as a new process
// has it, so that a program may launch the game, end its scene and launch it again. A static that is added
// to the game is added here too.
//
// The scene singletons' handles need nothing: a handle reads as empty once the scene that held its target
// has gone.
#pragma once

#include "engine/core/reset_around.h"

namespace game {

/// Forgets the loaded save, the screens' working copies, the race's readings and the UI's sound, and then
/// resets the SDK. Call it while no scene holds the game: before it is launched or after its scene has gone.
void resetStaticState();

/// Resets when it is made and again when it goes. Make it a base, or the first member, of whatever holds a
/// run, so that it goes after that run's scene.
using FreshStaticState = engine::ResetAround<resetStaticState>;

}  // namespace game

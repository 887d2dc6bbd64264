#pragma once
// A view of the world with one of every kind of thing a level can show, so that drawing it
// once has the driver build every program and state variant the level's frames use before
// play begins, rather than in the middle of a fight.
#include "app/render/WorldDrawList.hpp"

#include <set>
#include <string>

// Solids of every shape and surface, solid and see-through, in the world and in hand, within a
// point light's reach and beyond it; a shadow; flat and pictured quads, laid over and added, in
// both layers; a point light. The eye is at the origin looking along +z, everything a few
// metres ahead.
WorldDrawList MakeWarmUpList();

// The pictures of every billboard and decal of the loaded scenes, shown or not (the effects
// a shot sets off wait hidden until then).
std::set<std::string> PicturesOfLoadedScenes();
// The pictures of every image and raw image of the loaded scenes, shown or not.
std::set<std::string> UiPicturesOfLoadedScenes();

#pragma once
// How each kind of picture is drawn.
#include "assets/PictureCanvas.hpp"

namespace Artwork {
// An episode's card on the campaign map: a landscape of its own (the map writes the title).
void Episode(PictureCanvas& c, int episode);

void Loading(PictureCanvas& c, int variant);
void MenuBackground(PictureCanvas& c);
void RankingRow(PictureCanvas& c, unsigned light, unsigned dark, float alpha);
// A medal-like disc for a rank.
void RankDisc(PictureCanvas& c, unsigned light, unsigned dark);
// A player's picture: a head and shoulders on a coloured disc.
void Avatar(PictureCanvas& c, unsigned colour);
// Three stripes, side by side or one above the other.
void Flag(PictureCanvas& c, unsigned first, unsigned second, unsigned third, bool vertical);
void MinimapPlayer(PictureCanvas& c);
void MinimapEnemy(PictureCanvas& c);
void Coin(PictureCanvas& c);
void Dot(PictureCanvas& c);
void Ring(PictureCanvas& c);
// The game's icon on a phone's home screen: a sight over a dark plate, any square size. The
// plate fills the square, so a launcher's round or rounded mask crops only the background.
void AppIcon(PictureCanvas& c);
} // namespace Artwork

#pragma once
// How each kind of picture is drawn.
#include "assets/PictureCanvas.hpp"

#include <string>

namespace Artwork {
// An episode's card on the campaign map: a landscape of its own (the map writes the title).
void Episode(PictureCanvas& c, int episode);

// A side view of a gun on a clear background.
struct Gun {
    float barrel; // length of the barrel, as a share of the picture's width
    float body;   // length of the receiver
    float height; // of the receiver, as a share of the picture's height
    int stock;    // 0 none, 1 solid, 2 open frame
    int magazine; // 0 none, 1 straight, 2 curved, 3 in the grip
    bool scope;
    bool pump;
    unsigned metal;     // colour of the metal parts
    unsigned furniture; // colour of the stock and grips
};
void WeaponIcon(PictureCanvas& c, const Gun& gun, const std::string& name);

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
} // namespace Artwork

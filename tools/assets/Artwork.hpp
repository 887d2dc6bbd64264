#pragma once
// How each kind of picture is drawn.
#include "assets/PictureCanvas.hpp"

#include <string>

namespace Artwork {
// An episode's card on the campaign map: its own landscape and its number.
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
void RankingRow(PictureCanvas& c, unsigned light, unsigned dark, float alpha);
void MinimapPlayer(PictureCanvas& c);
void MinimapEnemy(PictureCanvas& c);
void MinimapPickup(PictureCanvas& c);
void Panel(PictureCanvas& c);
void Button(PictureCanvas& c);
void Coin(PictureCanvas& c);
void Dot(PictureCanvas& c);
void Lock(PictureCanvas& c);
void Star(PictureCanvas& c);
} // namespace Artwork

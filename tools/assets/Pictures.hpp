#pragma once
// Every picture under assets/, by the resource path the game loads it by. To add a picture,
// add a row to the table in Pictures.cpp.
#include "assets/PictureCanvas.hpp"

#include <functional>
#include <string>
#include <vector>

struct PictureRecipe {
    std::string path; // without ".png"
    int width;
    int height;
    std::function<void(PictureCanvas&)> draw;
};

std::vector<PictureRecipe> AllPictures();

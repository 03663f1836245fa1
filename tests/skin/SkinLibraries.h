// The two real libraries as the application uses them.
#pragma once

#include "../../skin/PlObjectOwner.h"

#include <string>

// Windows paths of the build's libraries and of the shipped skin art.
std::string SkinLibraryPath();
std::string ImageLibraryPath();
std::string ShippedArtFolder();
// Folder for the review copies of the backgrounds.
std::string ReviewFolder();

// Objects made as the application makes them: its owner loads the library
// (here by full path) and ends the object through the object protocol.
using Skin = PlObjectOwner<PlSkinObject>;
using Imager = PlObjectOwner<PlImageObject>;

#include "SkinLibraries.h"

#include "WinePaths.h"

std::string SkinLibraryPath() { return WinPathOf(ZEL_SKIN_LIBRARY); }
std::string ImageLibraryPath() { return WinPathOf(ZEL_IMAGE_LIBRARY); }
std::string ShippedArtFolder() { return WinPathOf(ZEL_SKIN_ART); }
std::string ReviewFolder() { return WinPathOf(ZEL_REVIEW_FOLDER); }

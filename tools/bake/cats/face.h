#pragma once

#include "bake/cats/cat.h"

namespace bake {

/// Takes a face seen from the front to where it lies on a turned head.
Transform FaceFrame(const CatLook& look);

/// Draws the eyes, nose, mouth and blush, in the face's frame.
void DrawFace(Pen& pen, const CatLook& look);

} // namespace bake

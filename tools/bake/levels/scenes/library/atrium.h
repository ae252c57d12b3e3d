#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

inline constexpr int Galleries = 6;
inline constexpr double DomeFoot = 330;
inline constexpr double GalleryPitch = (PageHeight - DomeFoot) / Galleries;
inline constexpr double Fascia = 30;

enum class Centrepiece { Orrery, Tree, SpiralStair, Flights, Clockwork };

/// The open atrium: where its middle is at the top and the bottom, and how many galleries it cuts through.
struct Atrium {
    double topX;
    double bottomX;
    double halfWidth;
    int depth;
    Centrepiece centrepiece;

    double XAt(int gallery) const { return std::lerp(topX, bottomX, static_cast<double>(gallery) / (depth - 1)); }

    double Floor() const { return DomeFoot + depth * GalleryPitch - Fascia - 24; }
};

Atrium PlanAtrium(ScenePen& pen);
/// The far wall and its windows, which the galleries then cover all but the atrium of.
void DrawAtriumWall(ScenePen& pen, const Atrium& atrium, Colour paper);
void DrawCentrepiece(ScenePen& pen, const Atrium& atrium);

} // namespace bake::levels

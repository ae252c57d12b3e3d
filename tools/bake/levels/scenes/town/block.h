#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

inline constexpr double BlockSize = 500;

/// Furnishes one block, in coordinates from its back corner. A turned block is the mirror image of a plain one.
class Block {
public:
    Block(ScenePen& pen, Site& site, Point corner)
        : _pen(pen), _site(site), _corner(corner), _isTurned(_pen.Chance(0.5)) {}

    // The themes. A block is given one.
    void Shops();
    void Home();
    void Market();
    void Square();
    void Park();
    void Farm();
    void Orchard();
    void Terrace();

private:
    Point Place(double u, double v) const;
    void Add(const Piece& piece, double u, double v, bool turned = false);
    void KeepClear(double u, double v, double halfU, double halfV);
    void Fill(const Pieces& pieces);
    void Plant(int count);
    Outline Lay(Colour ground);
    void Pave();
    void Sow();

    ScenePen& _pen;
    Site& _site;
    Point _corner;
    bool _isTurned;
};

} // namespace bake::levels

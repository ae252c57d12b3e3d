/*
 * Declares the food and kitchen props that scenes can place.
 */
#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

extern const Prop Jar, Bottle, Teapot, Mug, Plate, FruitBowl, Cake, Cupcake, Loaf, Saucepan, Cheese, Pumpkin, CatDish;

} // namespace bake::levels

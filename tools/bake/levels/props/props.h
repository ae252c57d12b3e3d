/*
 * Gathers the headers of the general props and builds from them lists that suit a kind of room or
 * plot. A scene hands such a list on as clutter, as the beach does for one of its cottages, and
 * shelves are then filled from it.
 */
#pragma once

#include "bake/levels/props/animals.h"
#include "bake/levels/props/fixtures.h"
#include "bake/levels/props/furniture.h"
#include "bake/levels/props/goods.h"
#include "bake/levels/props/kitchenware.h"
#include "bake/levels/props/knickknacks.h"
#include "bake/levels/props/lights.h"
#include "bake/levels/props/masonry.h"
#include "bake/levels/props/plants.h"
#include "bake/levels/props/potted_plants.h"
#include "bake/levels/props/wall_hangings.h"

namespace bake::levels {

// What usually lies about in each sort of place.
inline const Props KitchenClutter{Jar, Jar, Bottle, Teapot, Mug, Plate, FruitBowl, Loaf, Saucepan, Cheese, PottedPlant};
// Each list copies its props during dynamic initialisation. A prop built from constants through
// its constexpr constructor is ready before that, whichever source file defines it.
inline const Props ParlourClutter{Books, BookStack, PottedPlant, Bouquet, MantelClock,
                                  Photo, TableLamp, Radio,       Cactus,  Lantern};
inline const Props LibraryClutter{Books,     Books, Books,   Books,     LeaningBooks, BookStack,
                                  BookStack, Globe, Scrolls, Hourglass, Photo,        Candle};
inline const Props BathClutter{Towels, Bottle, Duck, PottedPlant, Jar, Cactus};
inline const Props ToyClutter{Blocks, ToyBoat, Duck, Books, Yarn, TableLamp, Fishbowl, Drum};
inline const Props GardenClutter{PottedPlant, Cactus, Bouquet, WateringCan, PottedPlant, Tulips};
inline const Props PantryClutter{Jar, Jar, Bottle, Cheese, Pumpkin, Loaf, Lantern};
inline const Props AtticClutter{Hatbox, BookStack, Lantern, Globe, Radio, ToyBoat, MantelClock, Drum};
inline const Props StudioClutter{Brushes, Jar, Photo, BookStack, Bouquet, Yarn};
inline const Props BakeryClutter{Cake, Loaf, Teapot, Cupcake, Cheese, Jar};

} // namespace bake::levels

#pragma once
// The enumerations that the shops and the town share. The stored ones are kept by their numeric
// value, so members are never reordered; each tells the store how many members it has.

#include <string>

namespace Tolvo {

/// The car blueprints; the town takes a car's template by it.
enum class CarType { Type1, Type2, Type3, Type4, Type5, Type6 };
constexpr int EnumCount(CarType) {
    return 6;
}

/// The colours a car part can be painted in.
enum class CarPartColor { Base, Purple, Blue, Green, Yellow, Orange, Red };
constexpr int EnumCount(CarPartColor) {
    return 7;
}

/// The parts of a car, shared by the car shop and the town, never stored.
enum class CarPartType {
    Stick1,
    Stick2,
    Stick3,
    Stick4,
    Stick5,
    Stick6,
    Wheel1,
    Wheel2,
    Wheel1Front,
    Wheel2Front
};
constexpr int EnumCount(CarPartType) {
    return 10;
}

/// The boat blueprints; the town takes a boat's template by it.
enum class BoatType { Type1, Type2, Type3, Type4, Type5, Type6 };
constexpr int EnumCount(BoatType) {
    return 6;
}

/// The shapes of the places on a boat plan, never stored.
enum class BoatPartShape { Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9 };
constexpr int EnumCount(BoatPartShape) {
    return 9;
}

/// The looks that a boat part of one shape comes in.
enum class BoatPartVariation {
    Variation1,
    Variation2,
    Variation3,
    Variation4,
    Variation5,
    Variation6,
    Variation7,
    Variation8,
    Variation9
};
constexpr int EnumCount(BoatPartVariation) {
    return 9;
}

/// The pet bodies; the town takes a pet's template by it.
enum class AnimalType { Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8 };
constexpr int EnumCount(AnimalType) {
    return 8;
}

/// The outline of a town pet, matched by the hoop and window spots, never stored.
enum class AnimalShape { free, square, circle, rectangle, triangle };
constexpr int EnumCount(AnimalShape) {
    return 5;
}

/// The eyes and food pieces that go on a pet.
enum class AnimalPartType {
    Eye1,
    Eye2,
    Eye3,
    Eye4,
    Eye5,
    Bisquit1,
    Bisquit2,
    Bisquit3,
    Bisquit4,
    Bisquit5,
    Cereal1,
    Cereal2,
    Cereal3,
    Cereal4,
    Fruit1,
    Fruit2,
    Fruit3,
    Fruit4,
    Fruit5,
    Fruit6,
    Fruit7,
    Fruit8,
    Fruit9,
    Fruit10,
    Fruit11,
    Nut1,
    Nut2,
    Nut3,
    Nut4,
    Nut5,
    Nut6,
    Nut7,
    Nut8
};
constexpr int EnumCount(AnimalPartType) {
    return 33;
}

/// The young trees of the nursery; the town takes a tree's template by it.
enum class TreeType {
    Circle1,
    Circle2,
    Circle3,
    Circle4,
    Triangle1,
    Triangle2,
    Triangle3,
    Triangle4,
    Square1,
    Square2,
    Square3,
    Square4
};
constexpr int EnumCount(TreeType) {
    return 12;
}

/// The pasta that hangs on a tree's crown.
enum class PastaType {
    Pasta1A,
    Pasta1B,
    Pasta2A,
    Pasta2B,
    Pasta3A,
    Pasta3B,
    Pasta4A,
    Pasta4B,
    Pasta5A,
    Pasta5B,
    Pasta6A,
    Pasta6B
};
constexpr int EnumCount(PastaType) {
    return 12;
}

/// The toppings of a pizza.
enum class PizzaIngredientType {
    Topping1,
    Topping2,
    Topping3,
    Topping4,
    Topping5,
    Topping6,
    Topping7,
    Topping8,
    Topping9
};
constexpr int EnumCount(PizzaIngredientType) {
    return 9;
}

/// The hairdresser's customers; the town takes a customer's template by it.
enum class CustomerLeafType { Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8 };
constexpr int EnumCount(CustomerLeafType) {
    return 8;
}

/// The petals that make a hairstyle.
enum class PetalHairType { Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8 };
constexpr int EnumCount(PetalHairType) {
    return 8;
}

/// The wooden blocks of a house.
enum class HouseBlockType {
    Type1,
    Type2,
    Type3,
    Type4,
    Type5,
    Type6,
    Type7,
    Type8,
    Type9,
    Type10,
    Type11,
    Type12,
    Type13,
    Type14,
    Type15,
    Type16,
    Type17,
    Type18,
    Type19,
    Type20,
    Type21,
    Type22,
    Type23,
    Type24,
    Type25,
    Type26,
    Type27,
    Type28
};
constexpr int EnumCount(HouseBlockType) {
    return 28;
}

/// The group of young trees that the nursery offers.
enum class TreeGroup { Square, Circle, Trinagle };
constexpr int EnumCount(TreeGroup) {
    return 3;
}

/// The looks of a town plant tile.
enum class PlantTileType { Tile1, Tile2, Tile3, Tile4, Tile5, Tile6 };
constexpr int EnumCount(PlantTileType) {
    return 6;
}

/// The town's fountains; a fountain's state is kept under its member's text.
enum class FountainName { Fountain1, Fountain2, Fountain3, Fountain4, Fountain5, Fountain6 };
constexpr int EnumCount(FountainName) {
    return 6;
}

/// The parcel shapes, kept as a plain number.
enum class PackageType { Triangle, Square, Circle };
constexpr int EnumCount(PackageType) {
    return 3;
}

/// The town's post boxes: member PostBoxN takes the parcels of box number N. Never stored.
enum class PostBoxes {
    PostBox1,
    PostBox2,
    PostBox3,
    PostBox4,
    PostBox5,
    PostBox6,
    PostBox7,
    PostBox8,
    PostBox9
};
constexpr int EnumCount(PostBoxes) {
    return 9;
}

/// The theater's shows in the order they are staged; Empty before the first.
enum class TheaterRoundsNames { Empty, Space, Castle, Ocean, Cars };
constexpr int EnumCount(TheaterRoundsNames) {
    return 5;
}

/// The key under which a fountain's state is kept: "Fountain1" to "Fountain6".
inline std::string FountainKey(FountainName fountain) {
    return "Fountain" + std::to_string(static_cast<int>(fountain) + 1);
}

}  // namespace Tolvo

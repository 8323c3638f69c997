// The catalogue of Marvessa Tolbrenko's paintings: the five boxes, every picture's name, title and
// composition, and the exhibition rooms (which level awards which wall slot).
#pragma once

#include "common.h"

#include <functional>
#include <string>
#include <vector>

namespace gen {

// Logical size of every composition; the pictures are rendered at whole multiples of it.
constexpr double UNIT_W = 300;
constexpr double UNIT_H = 400;

enum class Box { Hayvan, Portre, Manzara, Naturmort, Cicek };

// Where a box lives on disk and how its exhibition room is laid out.
struct BoxInfo {
    Box box = Box::Hayvan;
    const char* folder = "";       // folder under img/Resimler, img/ResimlerBuyuk and img/_SERGI/*
    const char* prefix = "";       // picture name prefix, followed by two digits from 01
    int count = 0;                 // pictures in the box (one more than the category's levels)
    std::vector<int> slots;        // exhibition slot s (from 1) -> awarding level = box picture number
    int closedVariant = 0;         // which closed-frame picture the gallery shows for this category
};

// Draws an underpainting in UNIT_W x UNIT_H units on a context already scaled to the target size.
using DrawFn = std::function<void(cairo_t*, Rng&)>;

struct Painting {
    std::string name;     // e.g. "hayvan01": the pair identity on a board
    Box box = Box::Hayvan;
    int number = 0;       // 1-based place in the box (= the level that shows and awards it)
    std::string title;    // English title for the manifest and the contact sheets
    DrawFn draw;
};

// The five boxes in manifest order.
const std::vector<BoxInfo>& boxes();
const BoxInfo& box_info(Box b);

// Every painting of every box, in box order; names are built here from the prefixes.
std::vector<Painting> catalogue();
// Empty when every box holds its count and every room slot names a picture of its box.
std::string check_catalogue(const std::vector<Painting>& all);

// Subject lists of the five boxes, each in box order: title and composition.
struct Subject {
    std::string title;
    DrawFn draw;
};
std::vector<Subject> animal_subjects();
std::vector<Subject> portrait_subjects();
std::vector<Subject> landscape_subjects();
std::vector<Subject> still_life_subjects();
std::vector<Subject> flower_subjects();

}  // namespace gen

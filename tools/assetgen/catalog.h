// The catalogue of Marvessa Tolbrenko's paintings: the five boxes, every picture's name, title and
// composition, and the exhibition rooms (which level awards which wall slot).
#pragma once

#include "common.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gen {

// Logical size of every composition; the pictures are rendered at whole multiples of it.
constexpr double UNIT_W = 300;
constexpr double UNIT_H = 400;

enum class Box { Hayvan, Portre, Manzara, Naturmort, Cicek };

// The interface languages a title is given in, by the codes of the game's text table and in its
// column order (Turkish, English, Japanese, Arabic, Ukrainian, Russian, Indonesian).
inline constexpr std::array<const char*, 7> TITLE_LANGUAGES = {"tr", "en", "jp", "arp", "ua", "ru", "ind"};
inline constexpr size_t TITLE_ENGLISH = 1;
using Titles = std::array<std::string, TITLE_LANGUAGES.size()>;

// Where a box lives on disk and how its exhibition room is laid out.
struct BoxInfo {
    Box box = Box::Hayvan;
    const char* folder = "";       // folder under img/Resimler, img/ResimlerBuyuk and img/_SERGI/*
    const char* prefix = "";       // picture name prefix, followed by two digits from 01
    int count = 0;                 // pictures in the box (one more than the category's levels)
    std::vector<int> slots;        // exhibition slot s (from 1) -> awarding level = box picture number
    int closedVariant = 0;         // which closed-frame picture the gallery shows for this category
};

// A rectangle of a composition in UNIT_W x UNIT_H units (empty: none).
struct Focus {
    double x = 0, y = 0, w = 0, h = 0;
};

// Draws an underpainting in UNIT_W x UNIT_H units on a context already scaled to the target size.
using DrawFn = std::function<void(cairo_t*, Rng&)>;

struct Painting {
    std::string name;     // e.g. "hayvan01": the pair identity on a board
    Box box = Box::Hayvan;
    int number = 0;       // 1-based place in the box (= the level that shows and awards it)
    std::string title;    // English title for the manifest and the contact sheets
    DrawFn draw;
    Titles titles;        // the title in every language (TITLE_LANGUAGES order), from the titles table
    Focus face;           // where a portrait's face is, for the sheet of faces
};

// The five boxes in manifest order.
const std::vector<BoxInfo>& boxes();
const BoxInfo& box_info(Box b);

// Every painting of every box, in box order; names are built here from the prefixes.
std::vector<Painting> catalogue();
// Empty when every box holds its count and every room slot names a picture of its box.
std::string check_catalogue(const std::vector<Painting>& all);

// Reads the titles table (a header "name" + the language codes, then one row per painting; lines
// starting with '#' are comments) into the paintings' `titles`. Empty when every painting got a
// title in every language; otherwise what is wrong, with the file and line: an unreadable file, a
// wrong header, a row with too few or too many cells, an empty cell, a name the catalogue does not
// have, a second row for one painting, an English cell other than the painting's title, or a
// painting without a row.
std::string read_titles(const std::filesystem::path& file, std::vector<Painting>& all);

// Subject lists of the five boxes, each in box order: title and composition.
struct Subject {
    std::string title;
    DrawFn draw;
    Focus face = {};
};
std::vector<Subject> animal_subjects();
std::vector<Subject> portrait_subjects();
std::vector<Subject> landscape_subjects();
std::vector<Subject> still_life_subjects();
std::vector<Subject> flower_subjects();

}  // namespace gen

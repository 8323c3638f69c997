// The catalogue of paintings: box layout, exhibition slot tables and picture names.
#include "catalog.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace gen {

const std::vector<BoxInfo>& boxes() {
    // Slot tables: slot s of a room is awarded by winning level slots[s-1] of its category, and
    // the painting awarded by level n is picture n of the box.
    static const std::vector<BoxInfo> all = {
        {Box::Hayvan, "Hayvan", "hayvan", 17, {4, 16, 8, 10, 1, 2, 13, 12, 14}, 3},
        {Box::Portre, "Portre", "portre", 60, {1, 32, 4, 2, 47, 38, 37, 43, 36, 39, 5, 59}, 2},
        {Box::Manzara, "Manzara", "manzara", 21, {1, 20, 12, 4, 11, 9, 19, 14, 5}, 1},
        {Box::Naturmort, "Naturmort", "naturmort", 15, {2, 3, 4, 6, 8, 10, 14, 5, 13}, 4},
        {Box::Cicek, "Cicek", "cicek", 40, {22, 20, 7, 30, 2, 6, 5, 25, 26, 33, 27, 35}, 0},
    };
    return all;
}

const BoxInfo& box_info(Box b) {
    for (const BoxInfo& i : boxes())
        if (i.box == b) return i;
    throw std::logic_error("unknown box");
}

std::vector<Painting> catalogue() {
    std::vector<Painting> out;
    for (const BoxInfo& info : boxes()) {
        std::vector<Subject> subjects;
        switch (info.box) {
            case Box::Hayvan: subjects = animal_subjects(); break;
            case Box::Portre: subjects = portrait_subjects(); break;
            case Box::Manzara: subjects = landscape_subjects(); break;
            case Box::Naturmort: subjects = still_life_subjects(); break;
            case Box::Cicek: subjects = flower_subjects(); break;
        }
        for (int i = 0; i < int(subjects.size()); ++i) {
            char name[32] = {};
            std::snprintf(name, sizeof name, "%s%02d", info.prefix, i + 1);
            out.push_back({name, info.box, i + 1, subjects[size_t(i)].title, subjects[size_t(i)].draw});
        }
    }
    return out;
}

std::string check_catalogue(const std::vector<Painting>& all) {
    for (const BoxInfo& info : boxes()) {
        const auto n = std::count_if(all.begin(), all.end(), [&](const Painting& p) { return p.box == info.box; });
        if (n != info.count)
            return std::string("box ") + info.folder + " has " + std::to_string(n) + " paintings, expected " +
                   std::to_string(info.count);
        for (int level : info.slots)
            if (level < 1 || level > info.count)
                return std::string("room ") + info.folder + " names level " + std::to_string(level) +
                       " beyond its box";
    }
    return {};
}

}  // namespace gen

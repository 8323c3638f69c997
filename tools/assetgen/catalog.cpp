// The catalogue of paintings: box layout, exhibition slot tables and picture names.
#include "catalog.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace gen {

// Builds the catalogue of paintings from one fixed table of five boxes and checks it. boxes()
// keeps the table in a function-local static, so it is made once, on the first call, and the
// references that it and box_info() hand out stay valid. catalogue() joins the boxes to their
// subject lists and numbers the pictures from 1, leaving the translated titles empty.
// check_catalogue() compares such a list with the counts and slots, and read_titles() fills the
// titles in place. Both report through a string that is empty on success.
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

// A linear scan over boxes(); the reference points into its static table, so the caller may keep
// it. A value with no entry throws instead of returning a default box.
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
        // The place in the subject list fixes both number and name: index 0 of the Cicek list
        // becomes number 1 and "cicek01". Inserting a subject in the middle renames the ones after
        // it and shifts what the slot tables point at.
        for (int i = 0; i < int(subjects.size()); ++i) {
            char name[32] = {};
            std::snprintf(name, sizeof name, "%s%02d", info.prefix, i + 1);
            out.push_back({name, info.box, i + 1, subjects[size_t(i)].title, subjects[size_t(i)].draw, {}, subjects[size_t(i)].face});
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
        // Slots are picture numbers, so 1 and info.count are both allowed; with 40 pictures, 0 and
        // 41 are reported.
        for (int level : info.slots)
            if (level < 1 || level > info.count)
                return std::string("room ") + info.folder + " names level " + std::to_string(level) +
                       " beyond its box";
    }
    return {};
}

namespace {

// Cuts at the tabs and keeps empty cells, so two tabs in a row give an empty one between them. The
// result has at least one element even for an empty line, which read_titles() relies on for
// cells[0].
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t from = 0;
    while (true) {
        const size_t tab = line.find('\t', from);
        cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return cells;
        from = tab + 1;
    }
}

bool blank(const std::string& cell) { return cell.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

std::string read_titles(const std::filesystem::path& file, std::vector<Painting>& all) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the titles table " + file.string();
    const std::string where = file.string() + " line ";
    std::vector<std::string> header{"name"};
    header.insert(header.end(), TITLE_LANGUAGES.begin(), TITLE_LANGUAGES.end());

    std::map<std::string, Painting*> byName;
    // The map holds pointers into the caller's vector, so nothing may add or remove paintings
    // while rows are read.
    for (Painting& p : all) byName[p.name] = &p;
    std::map<std::string, int> rowOf;   // painting name -> the line of its row
    bool headerSeen = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary, so a line ending in CR LF keeps its CR, which would
        // otherwise stick to the last title.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> cells = split_tabs(line);
        const std::string at = where + std::to_string(number) + ": ";
        if (!headerSeen) {
            if (cells != header) {
                std::string expected;
                for (const std::string& h : header) expected += (expected.empty() ? "" : " ") + h;
                return at + "the header must name the columns \"" + expected + "\" (tab-separated)";
            }
            headerSeen = true;
            continue;
        }
        const std::string& name = cells[0];
        if (cells.size() != header.size())
            return at + "the row of '" + name + "' has " + std::to_string(cells.size()) + " cells, expected " +
                   std::to_string(header.size()) + " (a name and a title in each of the " +
                   std::to_string(TITLE_LANGUAGES.size()) + " languages)";
        const auto painting = byName.find(name);
        if (painting == byName.end()) return at + "there is no painting named '" + name + "'";
        if (const auto seen = rowOf.find(name); seen != rowOf.end())
            return at + "a second row for '" + name + "' (the first is on line " + std::to_string(seen->second) + ")";
        rowOf[name] = number;
        // The row is checked whole before its titles are stored, so a rejected row changes
        // nothing; rows accepted before it stay stored.
        for (size_t l = 0; l < TITLE_LANGUAGES.size(); ++l)
            if (blank(cells[l + 1])) return at + "'" + name + "' has no title in '" + TITLE_LANGUAGES[l] + "'";
        Painting& p = *painting->second;
        if (cells[TITLE_ENGLISH + 1] != p.title)
            return at + "the English title of '" + name + "' is \"" + cells[TITLE_ENGLISH + 1] +
                   "\", but the painting is called \"" + p.title + "\"";
        for (size_t l = 0; l < TITLE_LANGUAGES.size(); ++l) p.titles[l] = cells[l + 1];
    }
    if (!headerSeen) return file.string() + ": no header row";
    for (const Painting& p : all)
        if (!rowOf.contains(p.name)) return file.string() + ": no row for the painting '" + p.name + "'";
    return {};
}

}  // namespace gen

// The titles table and the manifest step of the painting generator: the real table gives a
// manifest with a title in every language, and every kind of fault in a table stops the step with
// a message that names the painting, the language or the line, leaving the old manifest alone.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tests only read this file; they change a copy held in memory and write that copy to a
// temporary folder.
const fs::path TABLE = fs::path(MARVESSA_SOURCE_DIR) / "assets" / "painting_titles.tsv";

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they index. A newline at the end of the file adds no empty last line.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splitting keeps empty cells, so a line with n tabs gives n + 1 cells: "a\t\tb" becomes "a", "",
// "b", and an empty line gives one empty cell. The column checks and the faults with emptied cells
// depend on this.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t from = 0;
    while (true) {
        const size_t tab = line.find('\t', from);
        cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return cells;
        from = tab + 1;
    }
}

// The inverse of Cells: Join(Cells(line)) gives the same line back, so a fault can change one cell
// without disturbing the rest of the row.
std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line;
}

// The index of the row of a painting in the table's lines.
size_t RowOf(const std::vector<std::string>& lines, const std::string& name) {
    // The tab after the name makes the match cover the whole first cell; without it "portre3"
    // would find the row of "portre32".
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(name + "\t", 0) == 0) return i;
    // This marks the test as failed but does not stop it. Index 0 is still valid for the caller,
    // because SetUp has made sure that the table has lines.
    ADD_FAILURE() << "the titles table has no row for " << name;
    return 0;
}

// The status stays -1 when the step was not run, could not be started or was ended by a signal, so
// 0 means a normal, successful exit.
struct StepRun {
    int status = -1;
    std::string output;
};

class TitlesTable : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef MARVESSA_PAINTGEN
        // Skipping returns from SetUp at once and the test body does not run. The folder path is
        // then still empty, which TearDown checks before it deletes.
        GTEST_SKIP() << "this build does not generate the assets (no painting generator)";
#endif
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders. Process ids come round again, so leftovers of an earlier run are
        // removed first.
        dir = fs::temp_directory_path() / ("marvessa-titles-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // The "res" folder has to exist before the step runs, because the fault test puts an old
        // manifest there itself.
        fs::create_directories(dir / "res");
        lines = ReadLines(TABLE);
        ASSERT_GT(lines.size(), 100u) << TABLE;
    }
    void TearDown() override {
        // The error code overload reports a failed deletion without throwing, so cleaning up does
        // not fail the test.
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    // Writes the (changed) table and runs the generator's manifest step on it, as the build does.
    StepRun Generate() {
        const fs::path table = dir / "titles.tsv";
        std::ofstream out(table, std::ios::binary);
        for (const std::string& line : lines) out << line << '\n';
        // Closing flushes the table to disk; the generator is another process and would otherwise
        // read a partial file.
        out.close();
        StepRun run;
#ifdef MARVESSA_PAINTGEN
        // Error output is merged into standard output because the pipe carries only the latter,
        // and the tests search this text for the messages.
        const std::string command = std::string("'") + MARVESSA_PAINTGEN + "' --res '" + (dir / "res").string() +
                                    "' --titles '" + table.string() + "' --manifest-only 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose gives a wait status, not the exit code, so it has to be unpacked; an end by
        // signal is reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
        return run;
    }
    fs::path Manifest() const { return dir / "res" / "paintings.tsv"; }

    fs::path dir;
    // The working copy of the table. Tests change it before they call Generate, which writes it
    // out as it stands.
    std::vector<std::string> lines;
};

TEST_F(TitlesTable, TheRealTableGivesEveryPaintingItsTitleInEveryLanguage) {
    const StepRun run = Generate();
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> manifest = ReadLines(Manifest());
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(manifest[0], "name\tfolder\tindex\ttitle\ttitle_tr\ttitle_en\ttitle_jp\ttitle_arp\ttitle_ua\ttitle_ru\ttitle_ind");
    // Each row of the table comes out as name, folder, index, English title, then its seven cells.
    size_t rows = 0;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
        const std::vector<std::string> cells = Cells(line);
        // A name and seven languages. The fatal check guards the indexing below.
        ASSERT_EQ(cells.size(), 8u) << line;
        // Counting up before the lookup skips the manifest's header: the first table row is
        // compared with manifest[1].
        ++rows;
        ASSERT_LT(rows, manifest.size());
        const std::vector<std::string> row = Cells(manifest[rows]);
        ASSERT_EQ(row.size(), 11u) << manifest[rows];
        EXPECT_EQ(row[0], cells[0]);
        // cells[2] is the table's English column. The manifest carries it twice, as "title" at
        // index 3 and again as "title_en" at index 5.
        EXPECT_EQ(row[3], cells[2]) << "the English title";
        EXPECT_EQ(std::vector<std::string>(row.begin() + 4, row.end()), std::vector<std::string>(cells.begin() + 1, cells.end()))
            << cells[0];
    }
    EXPECT_EQ(manifest.size(), rows + 1) << "one manifest row per table row";
    EXPECT_EQ(fs::exists(Manifest().string() + ".part"), false);
}

// A fault put into a copy of the table, and what the message must name.
struct Fault {
    const char* what;
    std::function<void(std::vector<std::string>&)> apply;
    std::vector<std::string> message;
};

TEST_F(TitlesTable, AFaultyTableFailsTheStepWithAClearMessageAndKeepsTheOldManifest) {
    // Returns a function that overwrites one cell. It captures by value because it runs after this
    // call has returned and its arguments are gone. Columns count from the name at 0, so 2 is
    // English, 3 Japanese and 7 Indonesian.
    auto setCell = [](const std::string& name, size_t column, const std::string& value) {
        return [=](std::vector<std::string>& t) {
            const size_t at = RowOf(t, name);
            std::vector<std::string> cells = Cells(t[at]);
            cells[column] = value;
            t[at] = Join(cells);
        };
    };
    const std::vector<Fault> faults = {
        {"an empty Japanese cell", setCell("portre32", 3, ""), {"portre32", "'jp'"}},
        {"an Arabic cell of spaces", setCell("hayvan04", 4, "   "), {"hayvan04", "'arp'"}},
        {"an empty last (Indonesian) cell", setCell("cicek40", 7, ""), {"cicek40", "'ind'"}},
        {"a row cut short",
         [](std::vector<std::string>& t) {
             const size_t at = RowOf(t, "manzara07");
             std::vector<std::string> cells = Cells(t[at]);
             // Drops the last two of the eight cells, which gives the count of 6 expected in the
             // message.
             cells.resize(6);
             t[at] = Join(cells);
         },
         {"manzara07", "6 cells, expected 8"}},
        {"a painting that does not exist",
         [](std::vector<std::string>& t) {
             // The copied row is complete and the row of hayvan17 stays in place, so the unknown
             // name is the one thing wrong with the table.
             std::vector<std::string> cells = Cells(t[RowOf(t, "hayvan17")]);
             cells[0] = "hayvan18";
             t.push_back(Join(cells));
         },
         {"no painting named 'hayvan18'"}},
        {"a misspelt name",
         [](std::vector<std::string>& t) {
             const size_t at = RowOf(t, "naturmort03");
             t[at].replace(0, std::string("naturmort03").size(), "naturmort3");
         },
         {"no painting named 'naturmort3'"}},
        {"a painting without a row", [](std::vector<std::string>& t) { t.erase(t.begin() + RowOf(t, "cicek40")); },
         {"no row for the painting 'cicek40'"}},
        {"a painting with two rows", [](std::vector<std::string>& t) { t.push_back(t[RowOf(t, "portre01")]); },
         {"second row for 'portre01'"}},
        {"an English title other than the painting's", setCell("manzara21", 2, "Calm sea"),
         {"manzara21", "\"Calm sea\"", "\"Stormy sea\""}},
        {"a header without the Ukrainian column",
         [](std::vector<std::string>& t) {
             for (std::string& line : t)
                 if (line.rfind("name\t", 0) == 0) line = "name\ttr\ten\tjp\tarp\tru\tind";
         },
         {"header", "name tr en jp arp ua ru ind"}},
    };
    // This header has four columns where a generated one has eleven, so a rewritten manifest could
    // not pass for the old one.
    const std::string old = "name\tfolder\tindex\ttitle\nhayvan01\tHayvan\t1\tCat by the window\n";
    const std::vector<std::string> original = lines;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // The temporary stream closes at the end of this statement, so the old manifest is
        // complete on disk before the generator starts.
        std::ofstream(Manifest(), std::ios::binary) << old;
        // Each fault starts from the unchanged table; otherwise the faults would pile up and a
        // message could come from an earlier one.
        lines = original;
        fault.apply(lines);
        const StepRun run = Generate();
        EXPECT_NE(run.status, 0) << run.output;
        for (const std::string& part : fault.message)
            EXPECT_NE(run.output.find(part), std::string::npos) << "the message lacks " << part << ": " << run.output;
        std::ifstream in(Manifest(), std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), old) << "the manifest was touched";
    }
}

}  // namespace

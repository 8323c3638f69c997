// A SIGKILL soak of the save: a child process plays player actions on a save file (a won level,
// a language change, a setting, an erase), each in its own transaction, and reports each action's
// number once its transaction has returned; the parent kills it at a random moment, opens the save
// as the next launch would, and checks it against a model of the same actions played in memory.
// A save behind the last reported action lost a commit; a save that is not exactly the model's
// state after some action holds a half-written one. Not a test: run it by hand.
//
// usage: marvessa_save_soak [TRIALS] [FOLDER] [--control]   (defaults: 2000 trials in a temporary
// folder). --control plays each action without its outer transaction (each part commits on its
// own), to show that the soak does see half-written actions.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/log.h"
#include "engine/store.h"
#include "game/game_manager.h"
#include "shell/yazi.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* SEQ = "soak action";
bool control = false;

// Action n, the same wherever it is played: mostly wins, then language changes, settings, erases.
void Action(engine::Store& store, int32_t n) {
    std::optional<engine::Store::Transaction> action;
    if (!control) action.emplace(store);
    const uint32_t h = static_cast<uint32_t>(n) * 2654435761u;
    const int kind = static_cast<int>(h % 20);
    if (kind < 12) {
        const Zorluk zorluk = static_cast<Zorluk>(h / 20 % 3);
        const Kategori kategori = static_cast<Kategori>(h / 60 % 6);
        const int bolum = static_cast<int>(h / 360 % 16) + 1;
        KazanmayiKaydet(zorluk, kategori, bolum, static_cast<float>(h / 5760 % 90) + 3.4f, static_cast<int>(h / 7 % 3) + 1);
    } else if (kind < 17) {
        const Diller dil = static_cast<Diller>(h / 20 % 7);
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
    } else if (kind < 19) {
        KayitAyarlar::SetSesDerecesi(static_cast<float>(h / 20 % 101) / 100.0f);
        KayitAyarlar::SetMuziksDerecesi(static_cast<float>(h / 2020 % 101) / 100.0f);
    } else {
        store.DeleteAll();
    }
    store.SetInt(SEQ, n);
}

std::string Snapshot(const engine::Store& store) {
    std::string out;
    for (const engine::Store::Entry& e : store.Entries()) {
        out += e.key + "=" + std::to_string(static_cast<int>(e.kind)) + ":" + std::to_string(e.intValue) + ":" +
               std::to_string(e.floatValue) + ":" + e.textValue + "\n";
    }
    return out;
}

// The child: plays actions from the one after the save's last, reporting each once committed.
[[noreturn]] void Play(const fs::path& file, int report) {
    engine::SetLogToStderr(false);
    std::unique_ptr<engine::Store> store = engine::Store::Open(file);
    engine::SetGameStore(store.get());
    for (int32_t n = store->GetInt(SEQ) + 1;; ++n) {
        Action(*store, n);
        if (store->HasPending()) _exit(3);  // not in the file: the soak would mean nothing
        if (::write(report, &n, sizeof n) != sizeof n) _exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    control = std::erase(args, std::string("--control")) > 0;
    const int trials = !args.empty() ? std::atoi(args[0].c_str()) : 2000;
    const fs::path dir = args.size() > 1 ? fs::path(args[1]) : fs::temp_directory_path() / ("marvessa-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / engine::STORE_FILE_NAME;
    engine::SetLogToStderr(false);

    // The model: the same actions in memory, advanced to whatever the save reached.
    std::unique_ptr<engine::Store> model = engine::Store::OpenInMemory();
    int32_t modelAt = 0;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> killAfterUs(0, 30000);
    long long actions = 0, lost = 0, halfWritten = 0, inFlightKept = 0, failed = 0;
    const auto started = std::chrono::steady_clock::now();

    for (int trial = 0; trial < trials; ++trial) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            Play(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int32_t reported = -1;
        int32_t n = 0;
        while (::read(pipeEnds[0], &n, sizeof n) == sizeof n) reported = n;
        ::close(pipeEnds[0]);
        if (!WIFSIGNALED(status)) {
            ++failed;
            std::fprintf(stderr, "trial %d: the player ended by itself (status %d)\n", trial, status);
            continue;
        }

        std::unique_ptr<engine::Store> save = engine::Store::Open(file);
        const int32_t reached = save->GetInt(SEQ);
        const int32_t before = modelAt;
        if (reported >= 0 && reached < reported) {
            ++lost;
            std::fprintf(stderr, "trial %d: action %d was reported committed, the save holds %d\n", trial, reported, reached);
        }
        if (reached > reported && reported >= 0) ++inFlightKept;
        engine::SetGameStore(model.get());
        while (modelAt < reached) Action(*model, ++modelAt);
        engine::SetGameStore(nullptr);
        if (Snapshot(*save) != Snapshot(*model)) {
            ++halfWritten;
            std::fprintf(stderr, "trial %d: the save after action %d differs from that action's state\n", trial, reached);
            // Go on from what the save holds.
            model = engine::Store::OpenInMemory();
            for (const engine::Store::Entry& e : save->Entries()) {
                if (e.kind == engine::Store::Kind::Int) model->SetInt(e.key, e.intValue);
                if (e.kind == engine::Store::Kind::Float) model->SetFloat(e.key, e.floatValue);
                if (e.kind == engine::Store::Kind::Text) model->SetString(e.key, e.textValue);
            }
        }
        actions += reached - before;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("save soak%s: %d trials (SIGKILL after 0-30 ms), %lld actions committed, %lld lost commits, "
                "%lld half-written actions, %lld killed actions found whole in the save, %lld trials failed, %.0f s\n",
                control ? " (control: no action transactions)" : "", trials, actions, lost, halfWritten, inFlightKept, failed, seconds);
    fs::remove_all(dir);
    return lost == 0 && halfWritten == 0 && failed == 0 ? 0 : 1;
}

// Plays levels 1 to 30 headless with every autopilot over several seeds and prints one table per
// level and autopilot: win rate, stars, score, reward, time to the result panel, money at the
// finale's gate and how far along the final way it carried the runner. The runs are the shipped
// game's (the same session, scenes and tuning as `tressrun --headless`); only the finger is the
// bot's. The levels are shared out between a few worker processes.
//
//   tr_level_table [--levels A-B] [--seeds N] [--jobs J] [--rows]
//
// --rows prints one line per run instead of the table.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/AppSession.h"
#include "app/core/Autopilot.h"
#include "app/core/ScenarioScript.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/playerdata/PlayerData.h"
#include "game/run/CanvasController.h"
#include "game/run/FinalPatch.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/WealthTier.h"

namespace {

constexpr double kLongestRun = 240;  // seconds of game time before a run counts as stuck

constexpr std::array kPilots = {app::AutopilotMode::Rich, app::AutopilotMode::Average,
                                app::AutopilotMode::Poor, app::AutopilotMode::Straight};

struct Run {
    int level = 0;  // as the player reads it: 1 is the first
    int pilot = 0;  // index into kPilots
    int seed = 0;
    bool won = false;
    bool stuck = false;
    int stars = 0;
    int score = 0;
    int reward = 0;
    double seconds = 0;  // from the scene's load to the result panel
    bool reachedGate = false;
    int moneyAtGate = 0;
    int startingMoney = 0;
    float wayShare = 0;  // of the final way's capacity, 1 or more loses at the gate
};

Run PlayOne(app::AppSession& session, int level, int pilotIndex, int seed) {
    Run run{level, pilotIndex, seed};
    engine::Engine& engine = session.Engine();
    engine::Random::Seed(static_cast<std::uint64_t>(seed) * 1000 +
                         static_cast<std::uint64_t>(level));
    // Every run plays the level as a player who has just reached it: the levels before it won
    // and this one not, so a story level opens with its chapter each time, whatever the runs
    // before it in this session won.
    PlayerData::SetInt("SelectedLevel", level - 1);
    PlayerData::SetInt("Level", level - 1);
    engine.Prefs().DeleteKey("levelStars" + std::to_string(level - 1));
    engine.LoadScene("Game");
    session.Context().AdvanceFrame();  // the load happens at the end of the frame
    auto pilot = std::make_shared<app::Autopilot>(engine);
    pilot->SetAverageSeed(static_cast<std::uint64_t>(seed) * 7919 +
                          static_cast<std::uint64_t>(level));
    pilot->SetMode(kPilots[static_cast<std::size_t>(pilotIndex)]);
    const double start = engine.GetTime().Now();
    run.startingMoney = WealthTier::StartingMoney(GameManager::WinningThreshHold);
    // A story chapter holds the HUD inactive until its Play button: look among inactive objects.
    CanvasController* hud = engine.FindObjectOfType<CanvasController>(/*includeInactive=*/true);
    if (!hud) throw std::runtime_error(fmt::format("level {}: the Game scene has no HUD", level));
    const auto panelShown = [&] {
        if (!run.reachedGate && GameManager::finalPatchRuning) {
            run.reachedGate = true;
            run.moneyAtGate = GameManager::CurrentMoney;
            if (auto* finale = engine.FindObjectOfType<FinalPatch>())
                run.wayShare = static_cast<float>(run.moneyAtGate) / finale->totalWayMoneyCount;
        }
        // The HUD finds its result panel on its first frame.
        return hud->gameCompleteUIPanel() &&
               hud->gameCompleteUIPanel()->Object().ActiveInHierarchy();
    };
    run.stuck = !session.Context().AdvanceUntil(panelShown, kLongestRun);
    run.seconds = engine.GetTime().Now() - start;
    pilot->SetMode(app::AutopilotMode::Off);
    if (run.stuck) return run;
    const GameCompleteUIPanel& panel = *hud->gameCompleteUIPanel();
    run.won = !panel.isLose;
    if (run.won) {
        run.stars = PlayerData::GetInt("levelStars" + std::to_string(level - 1), 0);
        run.score = hud->score;
        run.reward = panel.reward;
    }
    return run;
}

std::string RowText(const Run& r) {
    return fmt::format("{} {} {} {:d} {:d} {} {} {} {:.2f} {:d} {} {} {:.3f}", r.level, r.pilot,
                       r.seed, r.won, r.stuck, r.stars, r.score, r.reward, r.seconds, r.reachedGate,
                       r.startingMoney, r.moneyAtGate, r.wayShare);
}

Run RowFrom(const std::string& line) {
    Run r;
    std::istringstream in(line);
    in >> r.level >> r.pilot >> r.seed >> r.won >> r.stuck >> r.stars >> r.score >> r.reward >>
        r.seconds >> r.reachedGate >> r.startingMoney >> r.moneyAtGate >> r.wayShare;
    return r;
}

// One worker: its share of the levels, every pilot and seed, one row per run on `out`.
void Work(int first, int last, int seeds, int worker, int workers, std::FILE* out) {
    std::ostringstream quiet;
    app::Options options;
    options.headless = true;
    options.quiet = true;
    app::AppSession session(options, quiet);
    session.Launch(app::ScenarioScript::Parse(""));
    for (int level = first; level <= last; ++level) {
        if ((level - first) % workers != worker) continue;
        for (int pilot = 0; pilot < static_cast<int>(kPilots.size()); ++pilot)
            for (int seed = 1; seed <= seeds; ++seed) {
                const std::string row = RowText(PlayOne(session, level, pilot, seed));
                std::fprintf(out, "%s\n", row.c_str());
                std::fflush(out);
                quiet.str("");
            }
    }
}

struct Totals {
    int runs = 0, wins = 0, stuck = 0, gates = 0;
    std::array<int, 3> stars{};
    long score = 0, reward = 0, money = 0;
    double seconds = 0, share = 0;
};

void PrintTable(const std::vector<Run>& runs, int seeds) {
    std::map<std::pair<int, int>, Totals> totals;
    for (const Run& r : runs) {
        Totals& t = totals[{r.level, r.pilot}];
        ++t.runs;
        t.stuck += r.stuck;
        t.seconds += r.seconds;
        if (r.reachedGate) {
            ++t.gates;
            t.money += r.moneyAtGate;
            t.share += r.wayShare;
        }
        if (!r.won) continue;
        ++t.wins;
        ++t.stars[static_cast<std::size_t>(std::clamp(r.stars, 0, 2))];
        t.score += r.score;
        t.reward += r.reward;
    }
    std::cout << fmt::format(
        "{} seeds per cell; score and reward are means over wins, money at the gate and way over "
        "runs that reached the finale (way: share of the final way's capacity walked).\n\n",
        seeds);
    std::cout << "| level | autopilot | wins | stars 0/1/2 | score | reward | s to panel | "
                 "money at gate | way |\n";
    std::cout << "|---:|---|---:|---|---:|---:|---:|---:|---:|\n";
    for (const auto& [key, t] : totals) {
        const auto mean = [](double sum, int n) { return n ? sum / n : 0.0; };
        std::cout << fmt::format(
            "| {} | {} | {}/{}{} | {}/{}/{} | {:.0f} | {:.0f} | {:.1f} | {} | {} |\n", key.first,
            app::AutopilotModeName(kPilots[static_cast<std::size_t>(key.second)]), t.wins, t.runs,
            t.stuck ? fmt::format(" ({} stuck)", t.stuck) : "", t.stars[0], t.stars[1], t.stars[2],
            mean(static_cast<double>(t.score), t.wins), mean(static_cast<double>(t.reward), t.wins),
            mean(t.seconds, t.runs),
            t.gates ? fmt::format("{:.0f}", mean(static_cast<double>(t.money), t.gates)) : "-",
            t.gates ? fmt::format("{:.0f} %", 100 * mean(t.share, t.gates)) : "-");
    }
}

// What the wins pay over the levels, for the careful and the average player: the mean reward of
// a level's wins summed from level 1 on (a lost level is played again until won, and its wins are
// what it pays; a video's doubling, the wheel and the daily gift come on top), and the level at
// which the sum first buys the cheapest skin.
void PrintSavings(const std::vector<Run>& runs) {
    constexpr int kCheapestSkin = 500;
    constexpr std::array kSavers = {0, 1};                     // rich, average in kPilots
    std::map<std::pair<int, int>, std::pair<long, int>> paid;  // (level, pilot) -> (sum, wins)
    for (const Run& r : runs)
        if (r.won) {
            auto& [sum, wins] = paid[{r.level, r.pilot}];
            sum += r.reward;
            ++wins;
        }
    std::map<int, std::array<double, kSavers.size()>> saved;
    std::array<double, kSavers.size()> total{};
    std::array<int, kSavers.size()> skinAt{};
    for (const Run& r : runs) saved[r.level];
    for (auto& [level, row] : saved) {
        for (std::size_t i = 0; i < kSavers.size(); ++i) {
            const auto it = paid.find({level, kSavers[i]});
            if (it != paid.end())
                total[i] += static_cast<double>(it->second.first) / it->second.second;
            row[i] = total[i];
            if (!skinAt[i] && total[i] >= kCheapestSkin) skinAt[i] = level;
        }
    }
    const auto when = [](int level) {
        return level ? fmt::format("after level {}", level)
                     : std::string("not within these levels");
    };
    std::cout << fmt::format(
        "\nCoins the wins have paid by the end of each level (mean reward of the level's wins, "
        "summed; no videos, wheel or gifts). The cheapest skin ({} coins): the careful player "
        "{}, the average player {}.\n\n",
        kCheapestSkin, when(skinAt[0]), when(skinAt[1]));
    std::cout << "| level | rich: coins so far | average: coins so far |\n|---:|---:|---:|\n";
    for (const auto& [level, row] : saved)
        std::cout << fmt::format("| {} | {:.0f} | {:.0f} |\n", level, row[0], row[1]);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, last = 30, seeds = 5, jobs = 4;
    bool rows = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--levels" && hasValue) {
            if (std::sscanf(argv[++i], "%d-%d", &first, &last) == 1) last = first;
        } else if (arg == "--seeds" && hasValue) {
            seeds = std::stoi(argv[++i]);
        } else if (arg == "--jobs" && hasValue) {
            jobs = std::stoi(argv[++i]);
        } else if (arg == "--rows") {
            rows = true;
        } else {
            std::cerr << "usage: tr_level_table [--levels A-B] [--seeds N] [--jobs J] [--rows]\n";
            return 2;
        }
    }
    if (first < 1 || last < first || seeds < 1 || jobs < 1) {
        std::cerr << "tr_level_table: levels from 1 upwards, at least one seed and one job\n";
        return 2;
    }
    std::vector<std::FILE*> pipes;
    std::vector<pid_t> children;
    for (int worker = 0; worker < jobs; ++worker) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            close(fds[0]);
            std::FILE* out = fdopen(fds[1], "w");
            int code = 0;
            try {
                Work(first, last, seeds, worker, jobs, out);
            } catch (const std::exception& error) {
                std::cerr << "tr_level_table: " << error.what() << "\n";
                code = 1;
            }
            std::fclose(out);
            _exit(code);
        }
        close(fds[1]);
        pipes.push_back(fdopen(fds[0], "r"));
        children.push_back(child);
    }
    std::vector<Run> runs;
    bool failed = false;
    for (std::size_t w = 0; w < pipes.size(); ++w) {
        char line[256];
        while (std::fgets(line, sizeof line, pipes[w])) {
            if (rows) std::cout << line;
            runs.push_back(RowFrom(line));
        }
        std::fclose(pipes[w]);
        int status = 0;
        waitpid(children[w], &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) {
        std::cerr << "tr_level_table: a worker failed\n";
        return 1;
    }
    if (!rows) {
        PrintTable(runs, seeds);
        PrintSavings(runs);
    }
    return 0;
}

// Replays the review logs of a table through the game's scheduler and prints,
// for every case, the state after each review as one JSON line; the oracle
// test compares them with the reference scheduler's.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/memory/fsrs.h"

using game::fsrs::Grade;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fsrs_replay REVIEW_LOGS.json\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded()) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    const std::map<std::string, Grade> grades = {{"Again", Grade::Again},
                                                 {"Hard", Grade::Hard},
                                                 {"Good", Grade::Good},
                                                 {"Easy", Grade::Easy}};
    for (const auto& c : table["cases"]) {
        game::fsrs::Card card;
        int day = 0;
        nlohmann::json steps = nlohmann::json::array();
        for (const auto& r : c["reviews"]) {
            day = r[1].is_string() ? card.due : day + r[1].get<int>();
            card = game::fsrs::review(card, grades.at(r[0].get<std::string>()), day);
            steps.push_back({{"day", day},
                             {"stability", card.stability},
                             {"difficulty", card.difficulty},
                             {"interval", card.due - day},
                             {"reps", card.reps},
                             {"lapses", card.lapses}});
        }
        std::cout << nlohmann::json{{"name", c["name"]}, {"steps", steps}}.dump() << "\n";
    }
}

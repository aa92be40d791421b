#include "game/SlipChances.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace mesk {

namespace {

// When the chances against a plain player cannot all be counted within the budget, they are
// counted again with only player's best few claims at each later turn: a lower bound, but one
// that finishes far more often and still finds most slips worth playing for.
constexpr size_t SlipWidth = 3;

} // namespace

SlipChances::SlipChances(ExpertBoard& board, SearchBudget& budget, int16_t player)
    : board_(board), budget_(budget), player_(player) {}

double SlipChances::Outcome() const {
    const int margin = board_.Counts().Margin(player_);
    return margin > 0 ? 1.0 : margin == 0 ? 0.5 : 0.0;
}

// The claims Hard's choice may fall on: those of the top score, in node order.
std::vector<int16_t> SlipChances::PlainPlayerClaims(int16_t who) {
    std::vector<int16_t> top;
    int32_t best = -1;
    for (int n = 1; n <= board_.NodeCount(); ++n) {
        const auto node = static_cast<int16_t>(n);
        if (!board_.IsLegal(node, who)) {
            continue;
        }
        const int32_t score = board_.HardScore(node, who);
        if (score > best) {
            best = score;
            top.clear();
        }
        if (score == best) {
            top.push_back(node);
        }
    }
    return top;
}

double SlipChances::ChancesAfter(int16_t node, int16_t who) {
    return AfterClaim(board_, budget_, node, who, [&] {
        return board_.Over() ? Outcome() : Chances(static_cast<int16_t>(3 - who));
    });
}

// player's chances from here, who to move; 0 once out of budget.
double SlipChances::Chances(int16_t who) {
    const uint64_t key = board_.Key() ^ (who == player_ ? 0x5851F42D4C957F2DULL : 0);
    if (const auto it = chances_.find(key); it != chances_.end()) {
        return it->second;
    }
    std::vector<int16_t> claims = who == player_ ? board_.Claims(who) : PlainPlayerClaims(who);
    if (who == player_ && width_ > 0 && claims.size() > width_) {
        claims.resize(width_);
    }
    // The plain player's top claims are all alike to it: each as likely as the next, rather than
    // weighed by any one level's way of breaking ties.
    const double likely = claims.empty() ? 0.0 : 1.0 / static_cast<double>(claims.size());
    double best = 0;
    double sum = 0;
    for (size_t i = 0; i < claims.size(); ++i) {
        const double v = ChancesAfter(claims[i], who);
        if (budget_.Spent) {
            return 0;
        }
        best = std::max(best, v);
        sum += who == player_ ? 0.0 : likely * v;
        if (who == player_ && best >= 1.0) {
            break; // a sure win: no claim does better
        }
    }
    const double value = who == player_ ? best : sum;
    chances_.emplace(key, value);
    return value;
}

std::vector<size_t> SlipChances::BestClaims(const std::vector<ScoredClaim>& claims,
                                            const std::vector<int32_t>& values,
                                            const std::vector<int>& outcomes, int floor) {
    std::vector<std::pair<double, int32_t>> worth(claims.size(),
                                                  {-1.0, std::numeric_limits<int32_t>::min()});
    for (const size_t width : {size_t{0}, SlipWidth}) {
        budget_.Renew();
        width_ = width;
        chances_.clear();
        for (size_t i = 0; i < claims.size() && !budget_.Spent; ++i) {
            if (outcomes[i] >= floor) {
                worth[i] = {ChancesAfter(claims[i].Node, player_), values[i]};
            }
        }
        if (!budget_.Spent || budget_.Stopped()) {
            break;
        }
        budget_.Spent = false;
    }
    if (budget_.Spent) {
        budget_.Spent = budget_.Stopped();
        return {};
    }
    const auto best = *std::max_element(worth.begin(), worth.end());
    if (best.first <= (floor < 0 ? 0.0 : 0.5)) {
        return {};
    }
    std::vector<size_t> ties;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (worth[i] == best) {
            ties.push_back(i);
        }
    }
    return ties;
}

} // namespace mesk
